# Builds tests/package/subdirectory_host, a host project that takes letrado
# in with add_subdirectory, runs its program and compares the output with
# the expected bytes. Inside a host letrado builds the library alone (no
# command, tests or install rules unless asked for), keeps its files in its
# own build folders, and leaves the host's language standard and output
# folders alone.
#
#   -DSOURCE_DIR=   letrado's source tree
#   -DWORK_DIR=     a folder of the test's own, emptied first
#   -DEXPECTED=     the consumer's expected output
#   -DC_COMPILER= -DCXX_COMPILER= -DGENERATOR=
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
endfunction()

set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/subdirectory_host -B ${build}
  -G ${GENERATOR} -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DLETRADO_SOURCE_DIR=${SOURCE_DIR})
run(${CMAKE_COMMAND} --build ${build})

include(${build}/letrado-seen.cmake)
set(failures "")
foreach(option tests cli install)
  if(seen_${option})
    string(APPEND failures "  LETRADO_${option} is '${seen_${option}}' inside a host, not OFF\n")
  endif()
endforeach()
if(seen_cli_target)
  string(APPEND failures "  the command is built inside a host\n")
endif()
if(NOT seen_host_standard STREQUAL "20")
  string(APPEND failures "  the host's CMAKE_CXX_STANDARD became '${seen_host_standard}'\n")
endif()
# Nothing of letrado's in the host's own top folder or output folder.
file(GLOB strays ${build}/libletrado* ${build}/letrado ${build}/letrado.exe
  ${build}/*.a ${build}/host-bin/libletrado*)
if(strays)
  string(APPEND failures "  letrado's files in the host's folders: ${strays}\n")
endif()
cmake_path(IS_PREFIX build "${seen_library}" in_build)
if(NOT in_build OR NOT EXISTS "${seen_library}")
  string(APPEND failures "  the library is not in the build tree: ${seen_library}\n")
endif()

execute_process(COMMAND ${build}/host-bin/letrado_consumer
  RESULT_VARIABLE result OUTPUT_FILE ${WORK_DIR}/output.txt ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  string(APPEND failures "  the consumer failed (${result}): ${errors}\n")
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/output.txt ${EXPECTED}
    RESULT_VARIABLE different)
  if(different)
    string(APPEND failures "  the consumer wrote other bytes than ${EXPECTED}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "letrado inside a host project (${build}):\n${failures}")
endif()
