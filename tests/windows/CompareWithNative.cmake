# Runs the Windows command (under EMULATOR, i.e. Wine) and the native one on
# the same batch of input lines (INPUT, then UTF16_INPUT: a file as a Windows
# editor saves it, UTF-16LE with its byte order mark and CRLF line ends), in
# each output encoding, and fails unless
# standard output and the exit status are the same to the byte: the parser
# must round decimal text as natively, and line ends must stay "\n". So
# must the money form's batch (MONEY_INPUT) in several currencies and
# options, the numbers', ordinals' and dates' (TEXT_INPUT), a few
# invocations with the amount as an argument, and --version.
# Standard error is not compared: the C runtime writes it in text mode on
# Windows, with "\r\n" line ends.
# Usage: cmake "-DEMULATOR=..." -DWINDOWS_COMMAND=... -DNATIVE_COMMAND=...
#              -DINPUT=... -DUTF16_INPUT=... -DMONEY_INPUT=... -DTEXT_INPUT=...
#              -DWORK_DIR=...
#              -P CompareWithNative.cmake
if(NOT NATIVE_COMMAND OR NOT EXISTS "${NATIVE_COMMAND}")
  message("SKIPPED: no native command at \"${NATIVE_COMMAND}\"; build the native preset first")
  return()
endif()

set(failures "")
# Runs both commands with `arguments` on the lines of `input`; `label`
# names the run in the messages and the output files.
function(compare_batch label input arguments)
  set(native_output ${WORK_DIR}/native-${label}.out)
  set(windows_output ${WORK_DIR}/windows-${label}.out)
  execute_process(COMMAND ${NATIVE_COMMAND} ${arguments}
    INPUT_FILE ${input} OUTPUT_FILE ${native_output} ERROR_VARIABLE native_errors
    RESULT_VARIABLE native_status)
  execute_process(COMMAND ${EMULATOR} ${WINDOWS_COMMAND} ${arguments}
    INPUT_FILE ${input} OUTPUT_FILE ${windows_output} ERROR_VARIABLE windows_errors
    RESULT_VARIABLE windows_status)
  if(NOT native_status STREQUAL windows_status)
    string(APPEND failures
      "  ${label}: exit status ${windows_status} under Wine, ${native_status} natively\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${native_output} ${windows_output}
    RESULT_VARIABLE different)
  if(different)
    file(STRINGS ${native_output} native_lines)
    file(STRINGS ${windows_output} windows_lines)
    file(SIZE ${native_output} native_size)
    file(SIZE ${windows_output} windows_size)
    string(APPEND failures
      "  ${label}: outputs differ (${native_size} bytes natively, ${windows_size} under Wine)\n")
    list(LENGTH native_lines count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(GET native_lines ${i} native_line)
      list(LENGTH windows_lines windows_count)
      set(windows_line "<missing>")
      if(i LESS windows_count)
        list(GET windows_lines ${i} windows_line)
      endif()
      if(NOT native_line STREQUAL windows_line)
        math(EXPR number "${i} + 1")
        string(APPEND failures
          "    line ${number}: native \"${native_line}\"\n"
          "    line ${number}: Wine   \"${windows_line}\"\n")
      endif()
    endforeach()
  else()
    file(SIZE ${native_output} size)
    message(STATUS "${label}: ${size} bytes, identical, exit status ${native_status}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(input IN ITEMS ${INPUT} ${UTF16_INPUT})
  get_filename_component(input_name ${input} NAME_WE)
  foreach(encoding IN ITEMS utf-8 cp1252)
    compare_batch(${input_name}-${encoding} ${input} "--encoding;${encoding}")
  endforeach()
endforeach()

# The money form: each set of options is one batch of MONEY_INPUT, in each
# encoding ("--currency=" is the bare number).
foreach(options IN ITEMS
    "--currency|MXN" "--currency|EUR|--cents|words" "--currency|GBP|--upper"
    "--currency|CLP|--upper|--cents|words" "--currency|PYG" "--currency=")
  string(REPLACE "|" ";" arguments "${options}")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "-" label "money${options}")
  foreach(encoding IN ITEMS utf-8 cp1252)
    compare_batch(${label}-${encoding} ${MONEY_INPUT} "${arguments};--encoding;${encoding}")
  endforeach()
endforeach()

# Numbers, ordinals and dates: one batch of TEXT_INPUT for each, with some
# of their calls' options, in each encoding.
foreach(options IN ITEMS "--number" "--number|--feminine|--title" "--ordinal|--apocope"
    "--ordinal|--feminine|--upper" "--date" "--date|--notarial|--capitalize")
  string(REPLACE "|" ";" arguments "${options}")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "-" label "text${options}")
  foreach(encoding IN ITEMS utf-8 cp1252)
    compare_batch(${label}-${encoding} ${TEXT_INPUT} "${arguments};--encoding;${encoding}")
  endforeach()
endforeach()

# Amounts given as arguments go through the C runtime's command-line
# splitting on Windows; each set below is one invocation.
foreach(arguments IN ITEMS
    "123456.78|2" "-0.4|0" "--places|3|1e21" "--encoding|cp1252|1001000000|0"
    "0x1.8p+3" "--|-inf" "12,50" "--places"
    "--currency|MXN|123456.78" "--currency|GBP|--upper|--cents|words|31.21"
    "--currency=|21" "--currency|USD|--encoding|cp1252|2500000000" "--currency|MXN|0x10"
    "--currency|MXN|1|000" "--currency|mxn|1" "--upper|1"
    # A form's own characters come through the wide command line as UTF-8
    # (with Windows-1252's 0x80..0x9F among them), in the words and on
    # cheque lines counted as characters.
    "--currency|MXN|--upper|--form|{words} {noun} € š ÿ|5"
    "--currency|MXN|--upper|--width|20|--form|{words} {noun} €|21"
    "--currency|PEN|--upper|--encoding|cp1252|--form|sunat|21000"
    "--currency|MXN|--form|{words} {nombre}|5"
    "--number|--feminine|21.21" "--date|--notarial|2025-03-21" "--ordinal|--feminine|2"
    # Words read back, accents typed on the wide command line.
    "--read|--currency|MXN|un millón de pesos 00/100 M.N." "--read|mil millones un millón 05 / 100"
    "--read|--currency|MXN|VEINTIÚN PESOS"
    "--check|1234.56|--currency|MXN|mil doscientos treinta y cinco pesos"
    "--read|--currency|MXN|ciento cien pesos")
  string(REPLACE "|" ";" arguments "${arguments}")
  execute_process(COMMAND ${NATIVE_COMMAND} ${arguments}
    OUTPUT_VARIABLE native_output RESULT_VARIABLE native_status ERROR_QUIET)
  execute_process(COMMAND ${EMULATOR} ${WINDOWS_COMMAND} ${arguments}
    OUTPUT_VARIABLE windows_output RESULT_VARIABLE windows_status ERROR_QUIET)
  if(NOT native_output STREQUAL windows_output OR NOT native_status STREQUAL windows_status)
    string(APPEND failures "  letrado ${arguments}: \"${windows_output}\" (exit ${windows_status})"
      " under Wine, \"${native_output}\" (exit ${native_status}) natively\n")
  endif()
endforeach()

# The version the command reports comes from the same CMake number.
execute_process(COMMAND ${NATIVE_COMMAND} --version OUTPUT_VARIABLE native_version)
execute_process(COMMAND ${EMULATOR} ${WINDOWS_COMMAND} --version OUTPUT_VARIABLE windows_version)
if(NOT native_version STREQUAL windows_version)
  string(APPEND failures
    "  --version: \"${windows_version}\" under Wine, \"${native_version}\" natively\n")
endif()

if(failures)
  message(FATAL_ERROR "The Windows command differs from the native one:\n${failures}")
endif()
