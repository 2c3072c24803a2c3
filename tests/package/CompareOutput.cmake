# Runs a program and compares what it writes on standard output with a file
# of expected bytes. CRs are dropped first, since a Windows program's
# standard output in text mode ends its lines with CR LF.
#
#   -DPROGRAM= -DARGS=a;b;c -DEXPECTED= -DOUTPUT= [-DEMULATOR=wine;...]
cmake_minimum_required(VERSION 3.16)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${result}): ${errors}")
endif()
string(REPLACE "\r" "" output "${output}")
file(WRITE ${OUTPUT} "${output}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
  RESULT_VARIABLE different)
if(different)
  file(READ ${EXPECTED} expected)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote\n${output}\nnot\n${expected}")
endif()
