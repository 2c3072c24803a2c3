#!/usr/bin/env bash
# Checks an extension's module (the PHP or the PostgreSQL letrado.so) from
# the file alone: it needs no libletrado*.so, the library being linked in,
# and exports none of the library's symbols, so that it cannot clash with
# another copy of them in the same process.
#
#   scripts/check-extension-module.sh path/to/letrado.so
set -euo pipefail
module=$1
if ldd "$module" | grep -q letrado; then
  echo "$module needs a letrado library:" >&2
  ldd "$module" >&2
  exit 1
fi
if nm -D --defined-only "$module" | grep -E ' (SpellMoney|TranslateNumberToWords|Global[A-Z]|Letrado[A-Z])'; then
  echo "$module exports the library's symbols" >&2
  exit 1
fi
