# quorel_library(NAME <target> DEPS <libs...> [RECURSE])
# Every .cpp/.h in the calling folder belongs to the library. A folder with no
# sources yet gives an interface library so that dependants still link.
function(quorel_library)
  cmake_parse_arguments(QL "RECURSE" "NAME" "DEPS" ${ARGN})
  if(QL_RECURSE)
    file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(_src)
    add_library(${QL_NAME} STATIC ${_src} ${_hdr})
    target_include_directories(${QL_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${QL_NAME} PUBLIC ${QL_DEPS})
  else()
    add_library(${QL_NAME} INTERFACE)
    target_include_directories(${QL_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${QL_NAME} INTERFACE ${QL_DEPS})
  endif()
endfunction()

# quorel_gtest(NAME <exe> DEPS <libs...>): one GoogleTest executable from every
# .cpp in the calling folder.
# Tests never see the learner's real home folder: settings written by a
# window under test land in the build tree.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home)

function(quorel_gtest)
  cmake_parse_arguments(QT "" "NAME" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${QT_NAME} ${_src})
  target_link_libraries(${QT_NAME} PRIVATE ${QT_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${QT_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${QT_NAME}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${CMAKE_BINARY_DIR}/test-home"
    DISCOVERY_TIMEOUT ${QUOREL_DISCOVERY_TIMEOUT})
endfunction()

# Every test's time limit is multiplied by QUOREL_TEST_TIME_SCALE: an
# instrumented build (scripts/asan-check) runs the tests several times slower.
set(QUOREL_TEST_TIME_SCALE 1 CACHE STRING "Factor on every test's time limit")
math(EXPR QUOREL_QTEST_TIMEOUT "300 * ${QUOREL_TEST_TIME_SCALE}")
# How long CTest waits for a GoogleTest program to list its tests.
math(EXPR QUOREL_DISCOVERY_TIMEOUT "60 * ${QUOREL_TEST_TIME_SCALE}")

# quorel_qtests(DEPS <libs...>): one Qt Test executable per .cpp in the calling
# folder (files named *_test.cpp); helper sources (*.cpp without _test) are
# compiled into each.
function(quorel_qtests)
  cmake_parse_arguments(QQ "" "PREFIX" "DEPS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(_support ${_all})
  if(_tests)
    list(REMOVE_ITEM _support ${_tests})
  endif()
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_exe ${QQ_PREFIX}${_n})
    add_executable(${_exe} ${_t} ${_support})
    target_link_libraries(${_exe} PRIVATE ${QQ_DEPS} Qt6::Test)
    target_include_directories(${_exe} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${_exe} COMMAND ${_exe})
    set_tests_properties(${_exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${CMAKE_BINARY_DIR}/test-home" TIMEOUT ${QUOREL_QTEST_TIMEOUT})
  endforeach()
endfunction()

# quorel_find_xcb(): the X protocol client library (XCB_FOUND, PkgConfig::XCB)
# for the tests and benchmarks that run the program on a private X server.
macro(quorel_find_xcb)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(XCB IMPORTED_TARGET xcb)
  endif()
endmacro()
