#!/usr/bin/env bash
# Builds the native libraries the Python and NuGet packages carry: the
# presets native, win32 and win64, without tests, in build/package/PRESET
# (the folders scripts/package-windows.sh builds the Windows ones in), each
# installed stripped into build/package/stage/PRESET. Prints nothing else
# but the build's own lines.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
stage_libraries "$PWD/build/package" native win32 win64
