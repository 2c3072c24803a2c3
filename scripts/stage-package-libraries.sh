#!/usr/bin/env bash
# Builds the native libraries the Python and NuGet packages carry: the
# presets named (native, win32 and win64 when none is), without tests, in
# build/package/PRESET (the folders scripts/package-windows.sh builds the
# Windows ones in), each installed stripped into build/package/stage/PRESET.
# Prints nothing else but the build's own lines.
#
#   scripts/stage-package-libraries.sh               all three
#   scripts/stage-package-libraries.sh native        the Linux one alone (no mingw-w64 needed)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native win32 win64)
stage_libraries "$PWD/build/package" "${presets[@]}"
