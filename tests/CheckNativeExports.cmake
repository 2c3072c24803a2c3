# Checks that the native shared library exports what letrado.h declares for
# hosts, the speller and the stand-in's memory calls, and nothing else:
# every other symbol stays hidden.
#   cmake -DNM=nm -DLIBRARY=libletrado.so -P CheckNativeExports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()

set(expected GlobalAlloc GlobalFlags GlobalFree GlobalLock GlobalSize GlobalUnlock
  TranslateNumberToWords)
set(exported)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Code and data the library defines; weak and absolute entries (the
  # toolchain's version nodes, _init and the like) are not its interface.
  if(line MATCHES "^[0-9a-f]+ [TDBR] (.+)$")
    list(APPEND exported ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${exported}\ninstead of\n  ${expected}")
endif()
message(STATUS "exports: ${exported}")
