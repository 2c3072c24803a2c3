#!/usr/bin/env bash
# Builds the MariaDB/MySQL loadable functions and stages them in
# build/package/mariadb/: letrado_udf.so (the library linked in), to copy
# into the server's plugin_dir, and letrado.sql, the CREATE FUNCTION
# statements. Then checks the module needs no libletrado*.so and exports
# none of the library's symbols.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package/mariadb"
"$root/scripts/build-static-library.sh" >/dev/null
rm -rf "$out"
make -s -C "$root/mariadb" OUT="$out"
cp "$root/mariadb/letrado.sql" "$out/"
"$root/scripts/check-extension-module.sh" "$out/letrado_udf.so"
(cd "$out" && find . -type f | sort)
