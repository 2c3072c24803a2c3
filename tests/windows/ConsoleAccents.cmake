# Runs the Windows command (under EMULATOR, i.e. Wine) on a terminal, where
# Wine gives it a console for standard output, and checks that "millón"
# reaches the terminal as written, in both output encodings, and the money
# form's upper-case "VEINTITRÉS" too. Bytes written
# to a console as they are would be read through its code page (437 in a
# fresh prefix) and come out as other letters; the command writes to a
# console in UTF-16 instead. Wine turns the console's text into the
# terminal's UTF-8. `script` (util-linux) provides the terminal.
# Usage: cmake "-DEMULATOR=..." -DWINDOWS_COMMAND=... -P ConsoleAccents.cmake
find_program(SCRIPT_PROGRAM script)
if(NOT SCRIPT_PROGRAM)
  message("SKIPPED: no script program to give the command a terminal")
  return()
endif()

string(JOIN " " emulator ${EMULATOR})
set(failures "")
foreach(encoding IN ITEMS utf-8 cp1252)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 LC_ALL=C.UTF-8
      ${SCRIPT_PROGRAM} -qec "${emulator} ${WINDOWS_COMMAND} --encoding ${encoding} 1000000 0" /dev/null
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE output RESULT_VARIABLE status
    TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT output MATCHES "un millón")
    string(REGEX REPLACE "[^ -~\n]" "?" shown "${output}")
    string(APPEND failures "  --encoding ${encoding}: exit ${status}, terminal got \"${shown}\"\n")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 LC_ALL=C.UTF-8
      ${SCRIPT_PROGRAM} -qec "${emulator} ${WINDOWS_COMMAND} --encoding ${encoding} --currency MXN --upper 123456.78" /dev/null
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE output RESULT_VARIABLE status
    TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT output MATCHES "CIENTO VEINTITRÉS MIL")
    string(REGEX REPLACE "[^ -~\n]" "?" shown "${output}")
    string(APPEND failures
      "  --currency MXN --upper, --encoding ${encoding}: exit ${status}, terminal got \"${shown}\"\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Accents do not reach a console as written:\n${failures}")
endif()
message(STATUS "\"un millón\" and \"VEINTITRÉS\" on the console in both encodings")
