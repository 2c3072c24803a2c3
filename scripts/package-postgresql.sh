#!/usr/bin/env bash
# Builds the PostgreSQL extension and stages what `make install` installs
# into build/package/postgresql/, as the paths of the server's own
# directories (pg_config --pkglibdir and --sharedir): letrado.so (the
# library linked in), letrado.control and the SQL scripts (1.0's and the
# updates from it, which CREATE EXTENSION runs in turn). Copying that tree
# over / installs it. Then checks the module needs no libletrado*.so
# and exports none of the library's symbols.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package/postgresql"
make -s -C "$root/postgresql" LETRADO_WERROR=-Werror
rm -rf "$out"
make -s -C "$root/postgresql" install DESTDIR="$out"

module="$out$(pg_config --pkglibdir)/letrado.so"
"$root/scripts/check-extension-module.sh" "$module"
(cd "$out" && find . -type f | sort)
