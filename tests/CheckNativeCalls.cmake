# Checks from the disassembly that the native shared library takes no call
# through its PLT: it calls its own functions (the stand-in's GlobalAlloc
# and the rest) directly, bound when it was linked, and the C library's
# through the GOT. Only the toolchain's unloading code, which runs once, may
# call through the PLT (__cxa_finalize).
#   cmake -DOBJDUMP=objdump -DLIBRARY=libletrado.so -P CheckNativeCalls.cmake
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY}
  OUTPUT_VARIABLE disassembly RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}")
endif()
string(REPLACE ";" "," disassembly "${disassembly}")
string(REPLACE "\n" ";" lines "${disassembly}")

set(function "")
set(calls 0)
set(plt_calls "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <([^>]+)>:$")
    set(function "${CMAKE_MATCH_1}")
  elseif(line MATCHES "\t(call|jmp)[a-z]* +[0-9a-f]+ <([^>]+)@plt>")
    set(call "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}@plt")
    if(NOT function MATCHES "@plt$" AND NOT function STREQUAL "__do_global_dtors_aux")
      list(APPEND plt_calls "  ${function}: ${call}")
    endif()
  elseif(line MATCHES "\tcall")
    math(EXPR calls "${calls} + 1")
  endif()
endforeach()

if(calls LESS 10)
  message(FATAL_ERROR "${LIBRARY}: only ${calls} calls in the disassembly")
endif()
if(plt_calls)
  string(REPLACE ";" "\n" plt_calls "${plt_calls}")
  message(FATAL_ERROR "${LIBRARY} calls through its PLT:\n${plt_calls}")
endif()
message(STATUS "${LIBRARY}: ${calls} calls, none through the PLT")
