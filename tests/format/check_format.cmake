# Runs clang-format over the sources without changing them and fails,
# naming each file and line, if any would change.
set(_files)
foreach(_dir src tests bench tools)
  file(GLOB_RECURSE _found ${ROOT}/${_dir}/*.cpp ${ROOT}/${_dir}/*.h)
  list(APPEND _files ${_found})
endforeach()
list(SORT _files)
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${_files}
                WORKING_DIRECTORY ${ROOT}
                RESULT_VARIABLE _rc ERROR_VARIABLE _err OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Not in the house style (run clang-format -i on these files):\n${_err}")
endif()
list(LENGTH _files _n)
message(STATUS "${_n} files in the house style")
