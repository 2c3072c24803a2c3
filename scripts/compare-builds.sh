#!/usr/bin/env bash
# Compares the results of this tree's library with another tree's, byte for
# byte, on a few million varied calls (tests/compare/compare_builds.c):
# natively, and for the 32-bit and 64-bit DLLs under Wine.
#
#   scripts/compare-builds.sh OTHER-TREE [CALLS]
#
# Both trees must have been built with the presets native, win32 and win64
# (their build/native/libletrado.so, build/win32/letrado.dll and
# build/win64/letrado.dll); CALLS defaults to 3000000 a build. To compare with
# an earlier revision:
#   git worktree add ../old REVISION
#   (cd ../old && for p in native win32 win64; do
#      cmake --preset $p -DLETRADO_TESTS=OFF && cmake --build --preset $p --target letrado; done)
#   scripts/compare-builds.sh ../old
set -euo pipefail
cd "$(dirname "$0")/.."
other=$(cd "$1" && pwd)
calls=${2:-3000000}
work=build/compare
mkdir -p "$work"
source=tests/compare/compare_builds.c
flags=(-std=c99 -O2 -Wall -Wextra -Werror)

status=0
echo "=== native"
cc "${flags[@]}" -D_GNU_SOURCE -o "$work/compare_builds" "$source" -ldl -lm
"$work/compare_builds" "$other/build/native/libletrado.so" "$PWD/build/native/libletrado.so" "$calls" ||
  status=1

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
done
exit $status
