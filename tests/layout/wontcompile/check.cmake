# Builds the same row twice: naming the member vt0cbTense it must compile;
# naming vt0cbTnese, which the window lacks, it must not, and the compiler
# must say it is that member that is missing.
include(${CMAKE_CURRENT_LIST_DIR}/build_target.cmake)

build(layout_row_member_spelt)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A row naming the member vt0cbTense does not compile:\n${out}")
endif()
build(layout_row_member_misspelt)
if(result EQUAL 0)
  message(FATAL_ERROR "A row naming the member vt0cbTnese, which the window lacks, compiled")
endif()
if(NOT out MATCHES "vt0cbTnese[^ ]* is not a member of [^ ]*WndMain|no member named [^ ]*vt0cbTnese[^ ]* in [^ ]*WndMain")
  message(FATAL_ERROR "The row failed to compile for another reason:\n${out}")
endif()
message(STATUS "A misspelt member does not compile:\n${out}")
