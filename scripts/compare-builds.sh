#!/usr/bin/env bash
# Compares the results of this tree's libraries with another build's, byte
# for byte, on a few million varied calls: the core's export
# (tests/compare/compare_builds.c), and every call of letrado_money the other
# build has, counting apart the differences the changelog documents
# (tests/compare/compare_money_builds.c); natively, and for the 32-bit and
# 64-bit DLLs under Wine.
#
#   scripts/compare-builds.sh REVISION [CALLS]    e.g. 2d4a1dd: that revision,
#                                                 unpacked and built here
#   scripts/compare-builds.sh OTHER-TREE [CALLS]  a tree already built with the
#                                                 presets native, win32, win64
#
# Both trees' libraries are built with the same three presets first (only
# the libraries: cmake --build --preset P --target letrado letrado_money).
# CALLS defaults to 3000000 a build for the core, and a third of it for the
# money calls (each of those draws four kinds of call, two dozen calls in
# all). Exit status 0 when no result differs in any byte but as documented.
set -euo pipefail
cd "$(dirname "$0")/.."
calls=${2:-3000000}
presets=(native win32 win64)

build_library() {  # source tree, configure options
  local tree=$1
  shift
  for preset in "${presets[@]}"; do
    (cd "$tree" && cmake --preset "$preset" "$@" >/dev/null &&
      cmake --build --preset "$preset" --target letrado letrado_money >/dev/null)
  done
}

if [ -d "$1" ]; then
  other=$(cd "$1" && pwd)
else
  other=$PWD/build/compare/tree-$1
  if [ ! -f "$other/build/native/libletrado_money.so" ]; then
    rm -rf "$other"
    mkdir -p "$other"
    git archive "$1" | tar -x -C "$other"
    echo "=== building $1 in $other"
    build_library "$other" -DLETRADO_TESTS=OFF -Wno-dev
  fi
fi
# With its tests configured, so that each Windows build has its Wine prefix.
build_library .

work=build/compare
mkdir -p "$work"
source=tests/compare/compare_builds.c
money=tests/compare/compare_money_builds.c
money_calls=$((calls / 3))
flags=(-std=c99 -O2 -Wall -Wextra -Werror)

status=0
echo "=== native"
cc "${flags[@]}" -D_GNU_SOURCE -o "$work/compare_builds" "$source" -ldl -lm
"$work/compare_builds" "$other/build/native/libletrado.so" "$PWD/build/native/libletrado.so" "$calls" ||
  status=1
echo "=== native, letrado_money"
cc "${flags[@]}" -o "$work/compare_money_builds" "$money" -ldl
"$work/compare_money_builds" "$other/build/native/libletrado_money.so" \
  "$PWD/build/native/libletrado_money.so" "$money_calls" || status=1

for target in win32:i686 win64:x86_64; do
  preset=${target%%:*}
  echo "=== $preset under Wine"
  dir=$work/$preset
  mkdir -p "$dir"
  "${target#*:}-w64-mingw32-gcc" "${flags[@]}" -o "$dir/compare_builds.exe" "$source"
  # Two DLLs of one name would be one module to the loader.
  cp "$other/build/$preset/letrado.dll" "$dir/letrado-old.dll"
  cp "build/$preset/letrado.dll" "$dir/letrado-new.dll"
  (cd "$dir" && WINEPREFIX="$PWD/../../$preset/wineprefix" \
    ../../../cmake/wine-run.sh compare_builds.exe letrado-old.dll letrado-new.dll "$calls") || status=1
  echo "=== $preset under Wine, letrado_money"
  "${target#*:}-w64-mingw32-gcc" "${flags[@]}" -o "$dir/compare_money_builds.exe" "$money"
  cp "$other/build/$preset/letrado_money.dll" "$dir/letrado_money-old.dll"
  cp "build/$preset/letrado_money.dll" "$dir/letrado_money-new.dll"
  (cd "$dir" && WINEPREFIX="$PWD/../../$preset/wineprefix" \
    ../../../cmake/wine-run.sh compare_money_builds.exe letrado_money-old.dll \
    letrado_money-new.dll "$money_calls") || status=1
done
exit $status
