# Reads the disassembly of a built letrado.dll's code sections (objdump -d)
# and fails on any x87 instruction in the library's own code: the library
# computes in SSE2 alone, which is why its floating-point guard leaves the
# caller's x87 as it is (src/platform/fp_guard.h). An x87 instruction is one
# whose mnemonic begins with "f" (fld, fistp, fnstcw, fldcw, ...), a wait,
# or one that names an x87 or MMX register (%st, %mm0..%mm7).
#
# The runtime linked statically into the DLL is not the library's code and
# is left out of the check, by the names of its functions below; any other
# function with an x87 instruction fails the check, so a new runtime piece
# that has one must be named here before it passes.
# Usage: cmake -DOBJDUMP=... -DFILE=letrado.dll -DFORMAT=pei-i386 -P CheckNoX87.cmake
#   [-DEXPORT=SpellMoney], the export whose code must be seen, for another DLL
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED EXPORT)
  set(EXPORT TranslateNumberToWords)
endif()

# mingw-w64's C runtime: _fpreset resets the x87 with fninit; the runtime's
# thread-attach callback calls it for every thread the host starts.
set(runtime_functions _fpreset)

execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${FILE}
  OUTPUT_VARIABLE disassembly RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -d ${FILE} failed: ${errors}")
endif()
if(NOT disassembly MATCHES "file format ${FORMAT}\n")
  message(FATAL_ERROR "${FILE} is not a ${FORMAT} file")
endif()
string(REPLACE ";" "," disassembly "${disassembly}")
string(REPLACE "\n" ";" lines "${disassembly}")

set(function "")
set(functions 0)
set(instructions 0)
set(library_x87 "")
set(runtime_x87 "")
set(exported OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <([^>]+)>:$")
    set(function "${CMAKE_MATCH_1}")
    # 32-bit C names carry a leading underscore in the object files.
    if(FORMAT STREQUAL "pei-i386" AND function MATCHES "^_")
      string(SUBSTRING "${function}" 1 -1 function)
    endif()
    if(function MATCHES "^${EXPORT}(@[0-9]+)?$")
      set(exported ON)
    endif()
    math(EXPR functions "${functions} + 1")
  elseif(line MATCHES "^ *[0-9a-f]+:\t([a-z][^\t]*)$")
    set(instruction "${CMAKE_MATCH_1}")
    math(EXPR instructions "${instructions} + 1")
    if(instruction MATCHES "^(f[a-z0-9]*|wait)( |$)" OR instruction MATCHES "%st|%mm[0-7]")
      string(STRIP "${instruction}" instruction)
      if(function IN_LIST runtime_functions)
        list(APPEND runtime_x87 "${function}: ${instruction}")
      else()
        list(APPEND library_x87 "  ${function}: ${instruction}")
      endif()
    endif()
  endif()
endforeach()

# Without its symbols the disassembly cannot tell the library from the
# runtime, and the check would see nothing.
if(NOT exported OR functions LESS 10 OR instructions LESS 1000)
  message(FATAL_ERROR "${FILE}: ${functions} functions and ${instructions} instructions, "
    "${EXPORT} among them: ${exported}; is the DLL stripped?")
endif()
if(library_x87)
  list(LENGTH library_x87 count)
  string(REPLACE ";" "\n" library_x87 "${library_x87}")
  message(FATAL_ERROR "${FILE}: ${count} x87 instructions outside the runtime "
    "(${runtime_functions}):\n${library_x87}")
endif()
string(REPLACE ";" ", " runtime_x87 "${runtime_x87}")
message(STATUS "${FILE}: no x87 in ${instructions} instructions of ${functions} functions; "
  "in the runtime: ${runtime_x87}")
