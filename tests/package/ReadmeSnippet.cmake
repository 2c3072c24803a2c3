# Builds the C snippet of the README's "Calling it" section exactly as it
# stands there, with one compiler, and then either runs the program and
# compares what it writes with the expected bytes, or (for a compiler whose
# target cannot run here) checks the name under which the object imports
# the export.
#
#   -DREADME=README.md -DSOURCE=work/snippet.c|.cpp (written here)
#   -DCOMPILE=compiler;flags;...   the source is appended, then LINK
#   -DLINK=...                     what follows the source: output and libraries
#   -DPROGRAM= -DEXPECTED= [-DEMULATOR=wine;...] [-DWORKING_DIRECTORY=]
#   or -DOBJECT= -DNM= -DIMPORT=   for a compile-only check
cmake_minimum_required(VERSION 3.16)

file(READ ${README} readme)
string(FIND "${readme}" "\n## Calling it\n" section)
if(section EQUAL -1)
  message(FATAL_ERROR "${README} has no \"## Calling it\" section")
endif()
string(SUBSTRING "${readme}" ${section} -1 readme)
string(FIND "${readme}" "\n```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "no ```c block under \"## Calling it\" in ${README}")
endif()
math(EXPR start "${start} + 6")
string(SUBSTRING "${readme}" ${start} -1 readme)
string(FIND "${readme}" "\n```\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "the ```c block under \"## Calling it\" in ${README} has no end")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${readme}" 0 ${end} snippet)
file(WRITE ${SOURCE} "${snippet}")

file(REMOVE ${PROGRAM} ${OBJECT})
execute_process(COMMAND ${COMPILE} ${SOURCE} ${LINK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  string(REPLACE ";" " " command "${COMPILE} ${SOURCE} ${LINK}")
  message(FATAL_ERROR "the README's snippet does not build (${result}): ${command}\n${output}")
endif()

if(OBJECT)
  execute_process(COMMAND ${NM} ${OBJECT} RESULT_VARIABLE result OUTPUT_VARIABLE symbols)
  string(REGEX MATCHALL "[^ \n]*TranslateNumberToWords[^ \n]*" names "${symbols}")
  if(NOT result EQUAL 0 OR NOT "${IMPORT}" IN_LIST names)
    message(FATAL_ERROR "the snippet's object refers to '${names}', not ${IMPORT}")
  endif()
  return()
endif()

if(NOT WORKING_DIRECTORY)
  get_filename_component(WORKING_DIRECTORY ${PROGRAM} DIRECTORY)
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the README's snippet exited with ${result}: ${errors}")
endif()
# A Windows program's standard output in text mode ends lines with CR LF.
string(REPLACE "\r\n" "\n" output "${output}")
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the README's snippet wrote\n${output}\nnot\n${expected}")
endif()
