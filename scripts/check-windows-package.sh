#!/usr/bin/env bash
# Checks a Windows ZIP of letrado the way a new user would meet it: unpacks
# it into an empty folder, checks the list of files, and for each of x86 and
# x64 builds a host program from the ZIP's header and import libraries alone
# (libletrado.dll.a, then letrado.lib) with mingw-w64, runs it under Wine
# beside the ZIP's DLL and compares its bytes with the expected ones; runs
# the ZIP's command too.
#
#   scripts/check-windows-package.sh build/package/letrado-1.0.0-windows.zip
#
# LETRADO_WINEPREFIX names an initialised Wine prefix to run in (the Windows
# build folders have one); without it a fresh one is made.
set -euo pipefail
zip=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
consumer=$root/tests/package/consumer/consumer.c
expected=$root/tests/package/consumer_expected.cp1252.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpacked=$work/zip
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")

export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
if [ -n "${LETRADO_WINEPREFIX:-}" ]; then
  export WINEPREFIX=$LETRADO_WINEPREFIX
else
  export WINEPREFIX=$work/wineprefix
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The files a user is promised, and nothing unexpected at the top.
for file in include/letrado.h letrado.def README.md CHANGELOG.md \
    x86/letrado.dll x86/letrado.lib x86/libletrado.dll.a x86/letrado.exe \
    x64/letrado.dll x64/letrado.lib x64/libletrado.dll.a x64/letrado.exe; do
  [ -f "$unpacked/$file" ] || fail "the ZIP has no $file"
done
top=$(cd "$unpacked" && ls -1 | tr '\n' ' ')
[ "$top" = "CHANGELOG.md README.md docs include letrado.def x64 x86 " ] \
  || fail "the ZIP's top level is: $top"

for arch in x86 x64; do
  case $arch in
    x86) triplet=i686-w64-mingw32; format=pei-i386 ;;
    x64) triplet=x86_64-w64-mingw32; format=pei-x86-64 ;;
  esac
  dir=$unpacked/$arch
  objdump -f "$dir/letrado.dll" 2>/dev/null | grep -q "file format $format" \
    || $triplet-objdump -f "$dir/letrado.dll" | grep -q "file format $format" \
    || fail "$arch/letrado.dll is not $format"

  for import in libletrado.dll.a letrado.lib; do
    program=$dir/consumer-${import%%.*}.exe
    if ! $triplet-gcc -std=c89 -pedantic -Wall -Wextra -Werror -static-libgcc \
        -I "$unpacked/include" "$consumer" "$dir/$import" -o "$program"; then
      fail "$arch: the consumer does not build with $import"
      continue
    fi
    if ! (cd "$dir" && wine "$program" > "$work/out.txt"); then
      fail "$arch: the consumer linked with $import failed under Wine"
    elif cmp -s "$work/out.txt" "$expected"; then
      echo "ok: $arch consumer linked with $import writes the expected bytes"
    else
      fail "$arch: the consumer linked with $import wrote other bytes:"
      od -c "$work/out.txt" | head -20 >&2
    fi
    rm -f "$program"
  done

  first=$(head -n 1 "$expected")
  if ! got=$(cd "$dir" && wine ./letrado.exe --encoding cp1252 123456.78 2 | tr -d '\r'); then
    fail "$arch/letrado.exe failed under Wine"
  elif [ "$got" = "$first" ]; then
    echo "ok: $arch/letrado.exe spells 123456.78"
  else
    fail "$arch/letrado.exe 123456.78 2 wrote '$got'"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $zip failed" >&2
  exit 1
fi
echo "all checks of $zip passed"
