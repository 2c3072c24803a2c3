#!/usr/bin/env bash
# Compares the results of this tree's library with another build's, byte for
# byte, on a few million varied calls (tests/compare/compare_builds.c):
# natively, and for the 32-bit and 64-bit DLLs under Wine.
#
#   scripts/compare-builds.sh REVISION [CALLS]    e.g. 2d4a1dd: that revision,
#                                                 unpacked and built here
#   scripts/compare-builds.sh OTHER-TREE [CALLS]  a tree already built with the
#                                                 presets native, win32, win64
#
# Both libraries are built with the same three presets first (only the
# library: cmake --build --preset P --target letrado). CALLS defaults to
# 3000000 a build. Exit status 0 when no result differs in any byte.
set -euo pipefail
cd "$(dirname "$0")/.."
calls=${2:-3000000}
presets=(native win32 win64)

build_library() {  # source tree, configure options
  local tree=$1
  shift
  for preset in "${presets[@]}"; do
    (cd "$tree" && cmake --preset "$preset" "$@" >/dev/null &&
      cmake --build --preset "$preset" --target letrado >/dev/null)
  done
}

if [ -d "$1" ]; then
  other=$(cd "$1" && pwd)
else
  other=$PWD/build/compare/tree-$1
  if [ ! -f "$other/build/native/libletrado.so" ]; then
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
