# Checks that libletrado_money.so exports its functions and nothing
# else, and that it takes the memory calls from libletrado.so (undefined
# here, so a host's GlobalFree is the one that frees both libraries'
# blocks).
#   cmake -DNM=nm -DLIBRARY=libletrado_money.so -P CheckMoneyExports.cmake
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
set(expected ChequeLines LetradoChequeLinesCause LetradoChequeLinesInto SpellMoney SpellMoneyDouble)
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
