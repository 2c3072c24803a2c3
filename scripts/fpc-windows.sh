#!/usr/bin/env bash
# Makes Free Pascal able to compile for Windows here. Debian ships its
# compiler for Linux only, and the rest as sources (package fpc-source):
# this builds from them the i386 compiler (ppcross386, which `fpc -Pi386`
# runs) and the run-time units for win32 and win64, into DIR
# (build/fpc-windows unless given). It takes about fifteen seconds, and
# nothing when DIR is complete.
#
#   scripts/fpc-windows.sh [DIR]
#   PATH=DIR/bin:$PATH fpc -Pi386 -Twin32 -FuDIR/units/i386-win32 ...
#   fpc -Px86_64 -Twin64 -FuDIR/units/x86_64-win64 ...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/fpc-windows}")

if [ -x "$out/bin/ppcross386" ] && [ -f "$out/units/i386-win32/sysutils.ppu" ] \
    && [ -f "$out/units/x86_64-win64/sysutils.ppu" ]; then
  exit 0
fi

version=$(fpc -iV)
source=/usr/share/fpcsrc/$version
native=$(readlink -f "$(command -v ppcx64)")
messages=$(dirname "$native")/msg/errore.msg
for needed in "$source/rtl/win/sysutils.pp" "$source/compiler/pp.pas" "$messages"; do
  [ -f "$needed" ] || { echo "no $needed: install fpc-source and fp-compiler" >&2; exit 1; }
done

# Runs a compiler step, showing what it said only when it fails.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

rm -rf "$out"
mkdir -p "$out/bin" "$out/work"
cp -r "$source/rtl" "$source/compiler" "$out/work/"
work=$out/work

# The compiler for i386, its message texts generated first as its own
# build would.
(
  cd "$work/compiler"
  mkdir -p msg units utils-bin
  cp "$messages" msg/
  quietly ppcx64 -FEutils-bin -FUutils-bin utils/msg2inc.pp
  quietly utils-bin/msg2inc msg/errore.msg msg msg
  quietly ppcx64 -Fui386 -Fusystems -Fux86 -Fii386 -Fix86 -di386 -FUunits \
    -o"$out/bin/ppcross386" pp.pas
)

# The run-time units, compiled in the order the RTL's makefiles use: the
# system unit, then objpas, then everything else through buildrtl.
build_rtl() {
  local compiler=$1 cpu=$2 os=$3 units=$out/units/$2-$3
  mkdir -p "$units"
  local flags=(-T"$os" -Xr -Fi../inc -Fi../"$cpu" -Fi../win -FE. -FU"$units" -d"$cpu")
  (
    cd "$work/rtl/$os"
    quietly "$compiler" "${flags[@]}" -Us -Sg system.pp
    quietly "$compiler" "${flags[@]}" ../inc/uuchar.pp
    quietly "$compiler" "${flags[@]}" -I../objpas ../objpas/objpas.pp
    quietly "$compiler" "${flags[@]}" -Fi../objpas/sysutils -Fi../objpas/classes \
      -Fu../"$cpu" -I../objpas -I../win/wininc -Fu../win/wininc -Fu../win -I../inc -Fu../inc \
      -Fu../objpas buildrtl
  )
}
build_rtl "$out/bin/ppcross386" i386 win32
build_rtl ppcx64 x86_64 win64

rm -rf "$work"
echo "Free Pascal for win32 and win64 in $out"
