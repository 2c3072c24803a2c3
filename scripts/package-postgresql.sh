#!/usr/bin/env bash
# Builds the PostgreSQL extension and stages what `make install` installs
# into build/package/postgresql/, as the paths of the server's own
# directories (pg_config --pkglibdir and --sharedir): letrado.so (the
# library linked in), letrado.control and letrado--1.0.sql. Copying that
# tree over / installs it. Then checks the module needs no libletrado*.so
# and exports none of the library's symbols.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package/postgresql"
"$root/scripts/build-static-library.sh" >/dev/null
make -s -C "$root/postgresql"
rm -rf "$out"
make -s -C "$root/postgresql" install DESTDIR="$out"

module="$out$(pg_config --pkglibdir)/letrado.so"
if ldd "$module" | grep -q letrado; then
  echo "letrado.so needs a letrado library:" >&2
  ldd "$module" >&2
  exit 1
fi
if nm -D --defined-only "$module" | grep -E ' (SpellMoney|TranslateNumberToWords|Global[A-Z]|Letrado[A-Z])'; then
  echo "letrado.so exports the library's symbols" >&2
  exit 1
fi
(cd "$out" && find . -type f | sort)
