#!/bin/sh
# CMAKE_CROSSCOMPILING_EMULATOR of the Windows builds: runs a program under
# Wine, in the prefix Wine.cmake names in WINEPREFIX.
#
# The first Wine program of a session starts wineserver and Wine's service
# processes, which outlive it holding the standard handles they inherited;
# a test runner reading the program's output through a pipe would wait
# seconds for them to go. So the session is started here first, with its
# handles on /dev/null, under a lock so that tests started together make
# one session between them.
set -e
: "${LETRADO_WINE:=wine}"
: "${LETRADO_WINESERVER:=wineserver}"

exec 9>>"$WINEPREFIX/letrado-session.lock"
flock 9
if "$LETRADO_WINESERVER" -p10 </dev/null >/dev/null 2>&1 9>&-; then
  "$LETRADO_WINE" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
exec 9>&-

exec "$LETRADO_WINE" "$@"
