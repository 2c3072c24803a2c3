# Checks that libletrado_money.so exports the functions of the DLL's
# export list (letrado_money.def) and nothing else, and that it takes the
# memory calls from libletrado.so (undefined here, so a host's GlobalFree
# is the one that frees both libraries' blocks).
#   cmake -DNM=nm -DLIBRARY=libletrado_money.so -DDEF=letrado_money.def
#     -P CheckMoneyExports.cmake
execute_process(COMMAND ${NM} -D ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
set(exported)
set(memory_calls)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ [TDBR] (.+)$")
    list(APPEND exported ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ +U (Global[A-Za-z]+)$")
    list(APPEND memory_calls ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT exported)
file(STRINGS ${DEF} def_lines REGEX "^    [A-Za-z]+ @[0-9]+$")
set(expected)
foreach(line IN LISTS def_lines)
  string(REGEX REPLACE "^    ([A-Za-z]+) @[0-9]+$" "\\1" name "${line}")
  list(APPEND expected ${name})
endforeach()
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports\n  ${exported}\ninstead of\n  ${expected}")
endif()
list(SORT memory_calls)
if(NOT memory_calls STREQUAL "GlobalAlloc;GlobalFree;GlobalLock;GlobalUnlock")
  message(FATAL_ERROR "${LIBRARY} takes ${memory_calls} from elsewhere instead of "
    "GlobalAlloc, GlobalFree, GlobalLock and GlobalUnlock from libletrado.so")
endif()
message(STATUS "exports: ${exported}; from libletrado.so: ${memory_calls}")
