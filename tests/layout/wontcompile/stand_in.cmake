# Builds a test's stand-in for a window operation three times: for
# Event_Open, which the window runs once it is built, it must compile; for
# Layout and CreateControls, which only the constructor runs, where a
# stand-in would never be called, it must not, and the compiler must say
# that it overrides nothing.
include(${CMAKE_CURRENT_LIST_DIR}/build_target.cmake)

build(layout_stand_in_Event_Open)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A stand-in for Event_Open does not compile:\n${out}")
endif()
foreach(_operation Layout CreateControls)
  build(layout_stand_in_${_operation})
  if(result EQUAL 0)
    message(FATAL_ERROR "A stand-in for ${_operation}, which only the constructor runs, compiled")
  endif()
  if(NOT out MATCHES "${_operation}[^\n]*marked [^ ]*override[^ ]*, but does not override|only virtual member functions can be marked")
    message(FATAL_ERROR "The stand-in for ${_operation} failed to compile for another reason:\n${out}")
  endif()
endforeach()
message(STATUS "A stand-in for an operation of the constructor does not compile")
