# Runs a program and compares what it writes on standard output with a file
# of expected bytes, and its exit status with the expected one. CRs are
# dropped first, since a Windows program's standard output in text mode ends
# its lines with CR LF.
#
#   -DCOMMAND=program (or wine;program, env;...;program) -DARGS=a;b;c -DOUTPUT=
#   -DEXPECTED=file     the expected output; none (empty) for no output
#   [-DEXIT=1]          the expected exit status, 0 when not given
#   [-DERRORS=regex]    what standard error must match (it is not checked
#                       otherwise)
cmake_minimum_required(VERSION 3.16)
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()
string(REPLACE ";" " " PROGRAM "${COMMAND}")
execute_process(COMMAND ${COMMAND} ${ARGS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result STREQUAL EXIT)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${result}, not ${EXIT}: ${errors}")
endif()
if(DEFINED ERRORS AND NOT errors MATCHES "${ERRORS}")
  message(FATAL_ERROR
    "${PROGRAM} ${ARGS} wrote on standard error\n${errors}\nwhich does not match '${ERRORS}'")
endif()
string(REPLACE "\r" "" output "${output}")
file(WRITE ${OUTPUT} "${output}")
set(expected "")
if(EXPECTED)
  file(READ ${EXPECTED} expected)
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote\n${output}\nnot\n${expected}")
endif()
