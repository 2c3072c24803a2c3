# Runs the cross-built programs under Wine: every test, and GoogleTest's
# discovery step at build time, go through CMAKE_CROSSCOMPILING_EMULATOR.
#
# Each build folder gets its own Wine prefix (build/<preset>/wineprefix), so
# no test depends on the user's ~/.wine, and it is initialised once, here at
# configure time, so that no test meets Wine's first-run set-up (which takes
# seconds and may offer to install Mono or Gecko). The prefix is 64-bit,
# which runs the 32-bit programs as well.
find_program(LETRADO_WINE wine REQUIRED)
find_program(LETRADO_WINESERVER wineserver
  PATHS /usr/lib/wine /usr/lib/i386-linux-gnu/wine /usr/lib/x86_64-linux-gnu/wine
  REQUIRED)

# wine-run.sh sets the rest of Wine's environment, and starts each Wine
# session detached from the tests' pipes.
set(LETRADO_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_COMMAND} -E env WINEPREFIX=${LETRADO_WINEPREFIX}
    LETRADO_WINE=${LETRADO_WINE} LETRADO_WINESERVER=${LETRADO_WINESERVER}
    /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

get_property(LETRADO_IN_TRY_COMPILE GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT LETRADO_IN_TRY_COMPILE AND NOT EXISTS ${LETRADO_WINEPREFIX}/system.reg)
  message(STATUS "Initialising the Wine prefix ${LETRADO_WINEPREFIX}")
  execute_process(
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --init
    RESULT_VARIABLE LETRADO_WINEBOOT_RESULT
    OUTPUT_QUIET ERROR_QUIET
    TIMEOUT 300)
  if(NOT LETRADO_WINEBOOT_RESULT EQUAL 0 OR NOT EXISTS ${LETRADO_WINEPREFIX}/system.reg)
    message(FATAL_ERROR "wineboot could not initialise ${LETRADO_WINEPREFIX}: ${LETRADO_WINEBOOT_RESULT}")
  endif()
endif()
