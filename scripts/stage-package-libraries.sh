#!/usr/bin/env bash
# Builds the native libraries the Python and NuGet packages carry: the
# presets native, win32 and win64, without tests, in build/package/PRESET
# (the folders scripts/package-windows.sh builds the Windows ones in), each
# installed stripped into build/package/stage/PRESET. Prints nothing else
# but the build's own lines.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/package
for preset in native win32 win64; do
  echo "=== $preset libraries ==="
  cmake --preset "$preset" -B "$out/$preset" -DLETRADO_TESTS=OFF >/dev/null
  cmake --build "$out/$preset"
  rm -rf "$out/stage/$preset"
  cmake --install "$out/$preset" --prefix "$out/stage/$preset" --strip >/dev/null
done
