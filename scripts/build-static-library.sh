#!/usr/bin/env bash
# Builds build/static/libletrado_static.a, the core and the money forms in
# one position-independent archive, which the PHP and PostgreSQL extensions
# link into their modules (php/config.m4, postgresql/Makefile). The build
# stays outside php/ and postgresql/: phpize's `make clean` deletes every
# .a below its folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/static"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLETRADO_WERROR=ON -DLETRADO_CLI=OFF -DLETRADO_TESTS=OFF -DLETRADO_INSTALL=OFF \
  -DLETRADO_STATIC_ARCHIVE=ON >/dev/null
cmake --build "$out" --target letrado_static -j6 >/dev/null
echo "$out/libletrado_static.a"
