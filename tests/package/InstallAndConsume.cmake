# Installs the build into a fresh prefix and builds the consumer against
# what was installed there, the way a user of the package would, then runs
# it and compares its output with the expected bytes.
#
#   -DBUILD_DIR=    the configured and built letrado tree to install
#   -DWORK_DIR=     a folder of the test's own, emptied first
#   -DWITH=cmake    find_package(letrado) in the consumer's CMake project
#   -DWITH=pkg-config  compile the consumer by hand with pkg-config's flags
#   -DCONSUMER_DIR= tests/package/consumer
#   -DEXPECTED=     the consumer's expected output
#   -DMONEY_EXPECTED=  the money consumer's (tests/package/money_consumer.c)
#   -DVERSION=      the project's version, which every installed file carries
#   -DC_COMPILER= -DGENERATOR= -DPKG_CONFIG=
cmake_minimum_required(VERSION 3.16)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(installed
    include/letrado.h
    include/letrado_conf.h
    lib/libletrado.so
    lib/cmake/letrado/letradoConfig.cmake
    lib/cmake/letrado/letradoConfigVersion.cmake
    lib/pkgconfig/letrado.pc
    include/letrado_money.h
    lib/libletrado_money.so
    lib/pkgconfig/letrado_money.pc
    bin/letrado)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# The installed command finds the installed library on its own and reports
# the project's version.
run(${prefix}/bin/letrado --version)
if(NOT run_output MATCHES "(^|[^0-9.])${VERSION}([^0-9.]|$)")
  message(FATAL_ERROR "installed letrado --version says '${run_output}', not ${VERSION}")
endif()

set(consumer ${WORK_DIR}/consumer/letrado_consumer)
set(money_consumer ${WORK_DIR}/consumer/letrado_money_consumer)
if(WITH STREQUAL "cmake")
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer
    -G ${GENERATOR} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  # The package must have come from the prefix, not from the build tree.
  file(STRINGS ${WORK_DIR}/consumer/CMakeCache.txt found_dir REGEX "^letrado_DIR:")
  if(NOT found_dir STREQUAL "letrado_DIR:PATH=${prefix}/lib/cmake/letrado")
    message(FATAL_ERROR "the consumer found the package elsewhere: ${found_dir}")
  endif()
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
  set(launcher)
elseif(WITH STREQUAL "pkg-config")
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  run(${PKG_CONFIG} --modversion letrado)
  string(STRIP "${run_output}" pc_version)
  if(NOT pc_version STREQUAL VERSION)
    message(FATAL_ERROR "letrado.pc says version ${pc_version}, not ${VERSION}")
  endif()
  run(${PKG_CONFIG} --cflags --libs letrado)
  separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
  file(MAKE_DIRECTORY ${WORK_DIR}/consumer)
  run(${C_COMPILER} -std=c89 -pedantic -Wall -Wextra -Werror
    ${CONSUMER_DIR}/consumer.c ${pc_flags} -o ${consumer})
  run(${PKG_CONFIG} --modversion letrado_money)
  string(STRIP "${run_output}" pc_version)
  if(NOT pc_version STREQUAL VERSION)
    message(FATAL_ERROR "letrado_money.pc says version ${pc_version}, not ${VERSION}")
  endif()
  run(${PKG_CONFIG} --cflags --libs letrado_money)
  separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
  run(${C_COMPILER} -std=c89 -pedantic -Wall -Wextra -Werror
    ${CONSUMER_DIR}/../money_consumer.c ${pc_flags} -o ${money_consumer})
  set(launcher ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib)
else()
  message(FATAL_ERROR "WITH must be cmake or pkg-config, not '${WITH}'")
endif()

function(compare program expected output)
  execute_process(COMMAND ${launcher} ${program}
    RESULT_VARIABLE result
    OUTPUT_FILE ${output}
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} failed (${result}): ${errors}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output} ${expected}
    RESULT_VARIABLE different)
  if(different)
    file(READ ${output} got HEX)
    file(READ ${expected} want HEX)
    message(FATAL_ERROR "${program} wrote other bytes than ${expected}\n"
      "got:  ${got}\nwant: ${want}")
  endif()
endfunction()

compare(${consumer} ${EXPECTED} ${WORK_DIR}/output.txt)
compare(${money_consumer} ${MONEY_EXPECTED} ${WORK_DIR}/money_output.txt)
