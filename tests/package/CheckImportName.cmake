# Compiles header_check.c to an object with one compiler and checks the name
# under which the object imports the export: the name the import libraries
# (letrado.lib, libletrado.dll.a) define, __imp__TranslateNumberToWords@12
# for 32-bit __stdcall and __imp_TranslateNumberToWords for 64-bit.
#
#   -DCOMPILE=compiler;flags;...   (the object and source are appended)
#   -DOUTPUT_FLAG=-o or /Fo        -DSOURCE= -DOBJECT= -DNM= -DIMPORT=
cmake_minimum_required(VERSION 3.16)
if(OUTPUT_FLAG STREQUAL "/Fo")
  set(output_args /Fo${OBJECT})
else()
  set(output_args -o ${OBJECT})
endif()
file(REMOVE ${OBJECT})
execute_process(COMMAND ${COMPILE} ${SOURCE} ${output_args}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "does not compile (${result}): ${COMPILE}\n${output}")
endif()
execute_process(COMMAND ${NM} ${OBJECT}
  RESULT_VARIABLE result OUTPUT_VARIABLE symbols ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed: ${errors}")
endif()
string(REGEX MATCHALL "[^ \n]*TranslateNumberToWords[^ \n]*" names "${symbols}")
if(NOT "${IMPORT}" IN_LIST names)
  message(FATAL_ERROR "the object refers to ${names}, not ${IMPORT}")
endif()
