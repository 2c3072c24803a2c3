# Feeds endless lines to the Windows command (under EMULATOR, i.e. Wine) and
# to the native one, each writing into a pipe whose reader takes one line
# and exits. Windows has no SIGPIPE: the command must notice the broken pipe
# at its next write and stop, quietly, with the same exit status as the
# native command (1), instead of reading on. A command that never stops is
# killed at the time limit and fails the test.
# Usage: cmake "-DEMULATOR=..." -DWINDOWS_COMMAND=... -DNATIVE_COMMAND=...
#              -P StopsWhenReaderGoes.cmake
if(NOT NATIVE_COMMAND OR NOT EXISTS "${NATIVE_COMMAND}")
  message("SKIPPED: no native command at \"${NATIVE_COMMAND}\"; build the native preset first")
  return()
endif()

set(failures "")
foreach(side IN ITEMS native windows)
  if(side STREQUAL "native")
    set(command ${NATIVE_COMMAND})
  else()
    set(command ${EMULATOR} ${WINDOWS_COMMAND})
  endif()
  execute_process(
    COMMAND /bin/sh -c "yes '21 0' 2>/dev/null"
    COMMAND ${command}
    COMMAND head -n 1
    OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULTS_VARIABLE statuses
    TIMEOUT 120)
  list(LENGTH statuses count)
  set(status "<none>")
  if(count EQUAL 3)
    list(GET statuses 1 status)
  endif()
  if(NOT status STREQUAL "1")
    string(APPEND failures "  ${side}: exit status \"${status}\" (all: ${statuses}), want 1\n")
  endif()
  if(NOT output STREQUAL "veintiuno\n")
    string(APPEND failures "  ${side}: the reader got \"${output}\"\n")
  endif()
  if(NOT errors STREQUAL "")
    string(APPEND failures "  ${side}: said \"${errors}\"\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The command does not stop quietly when its reader goes:\n${failures}")
endif()
message(STATUS "both commands stopped with exit status 1 and no message")
