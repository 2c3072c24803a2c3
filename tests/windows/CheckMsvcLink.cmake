# Builds msvc_caller.c the MSVC way against letrado.h and letrado.lib (clang
# for the MSVC target, lld-link with /SAFESEH on 32-bit), checks that it
# imports the export by its plain name from letrado.dll, and runs it beside
# the DLL under EMULATOR.
# Usage: cmake -DCLANG=... -DLLD_LINK=... -DLLVM_DLLTOOL=... -DOBJDUMP=...
#              -DARCH=i686|x86_64 -DSOURCE=msvc_caller.c -DINCLUDE=...
#              -DIMPORT_LIBRARY=letrado.lib -DDLL_DIR=... -DWORK_DIR=...
#              "-DEMULATOR=..." -P CheckMsvcLink.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\nfailed (${result}):\n${output}")
  endif()
endfunction()

if(ARCH STREQUAL "i686")
  set(machine x86)
  set(dlltool_machine i386)
  set(safeseh /safeseh)
  # __stdcall names carry their argument bytes.
  set(kernel32_exports "ExitProcess@4\nGlobalLock@4\nGlobalUnlock@4\nGlobalFree@4\n")
else()
  set(machine x64)
  set(dlltool_machine i386:x86-64)
  set(safeseh "")
  set(kernel32_exports "ExitProcess\nGlobalLock\nGlobalUnlock\nGlobalFree\n")
endif()

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/kernel32.def "LIBRARY KERNEL32.dll\nEXPORTS\n${kernel32_exports}")
run(${LLVM_DLLTOOL} -m ${dlltool_machine} -d ${WORK_DIR}/kernel32.def -D KERNEL32.dll -k
  -l ${WORK_DIR}/kernel32.lib)
# No Windows SDK here: windows.h is mingw-w64's, which needs the GNU
# extensions and, on 32-bit, gcc's predefined _X86_.
set(windows_h -fgnuc-version=4.2.1 -isystem /usr/${ARCH}-w64-mingw32/include)
if(ARCH STREQUAL "i686")
  list(APPEND windows_h -D_X86_)
endif()
run(${CLANG} --target=${ARCH}-pc-windows-msvc -O2 -fno-builtin ${windows_h} -I${INCLUDE}
  -c ${SOURCE} -o ${WORK_DIR}/msvc_caller.obj)
set(program ${DLL_DIR}/letrado_msvc_caller.exe)
run(${LLD_LINK} /nologo /entry:Start /subsystem:console /nodefaultlib /machine:${machine}
  ${safeseh} /out:${program} ${WORK_DIR}/msvc_caller.obj ${IMPORT_LIBRARY} ${WORK_DIR}/kernel32.lib)

execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump)
if(NOT dump MATCHES "\tDLL Name: letrado\\.dll\n[^\n]*Hint/Ord Member-Name[^\n]*\n\t[0-9a-f]+\t +[0-9]+  TranslateNumberToWords\n\n")
  message(FATAL_ERROR "${program} does not import TranslateNumberToWords by name from letrado.dll:\n${dump}")
endif()

execute_process(COMMAND ${EMULATOR} ${program} WORKING_DIRECTORY ${DLL_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} exited with ${status}: 1 is a wrong text, 2 a null block")
endif()
message(STATUS "${program}: linked with ${IMPORT_LIBRARY}, imports the plain name, right text")
