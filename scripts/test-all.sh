#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test suite: the
# native library and command, and the 32-bit and 64-bit DLLs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in native win32 win64; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset" --fresh
done
