#!/bin/sh
# Runs a Windows program under Wine, in the prefix WINEPREFIX names: the
# tests' CMAKE_CROSSCOMPILING_EMULATOR (Wine.cmake), the scripts and the
# benchmark all run Wine through here, so its environment is written once.
#
#   WINEPREFIX=DIR cmake/wine-run.sh PROGRAM.exe [ARGUMENT...]
#   WINEPREFIX=DIR cmake/wine-run.sh --init    makes the prefix and returns
#                                              once it is written out
#
# Wine's own messages stay out of the programs' output (WINEDEBUG=-all), and
# nothing here needs .NET or HTML, so Mono and Gecko are never offered (which
# would stall the prefix's set-up).
#
# The first Wine program of a session starts wineserver and Wine's service
# processes, which outlive it holding the standard handles they inherited;
# a test runner reading the program's output through a pipe would wait
# seconds for them to go. So the session is started here first, with its
# handles on /dev/null, under a lock so that tests started together make
# one session between them.
set -e
: "${WINEPREFIX:?names the Wine prefix to run in}"
: "${LETRADO_WINE:=wine}"
: "${LETRADO_WINESERVER:=wineserver}"
WINEDEBUG=-all
WINEDLLOVERRIDES=mscoree,mshtml=
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

if [ "$1" = --init ]; then
  "$LETRADO_WINE" wineboot --init </dev/null >/dev/null 2>&1
  # wineboot returns before the prefix is written out; the prefix's
  # wineserver exits only once the registry files are complete.
  exec "$LETRADO_WINESERVER" --wait
fi

mkdir -p "$WINEPREFIX"
exec 9>>"$WINEPREFIX/letrado-session.lock"
flock 9
if "$LETRADO_WINESERVER" -p10 </dev/null >/dev/null 2>&1 9>&-; then
  "$LETRADO_WINE" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
exec 9>&-

exec "$LETRADO_WINE" "$@"
