#!/usr/bin/env bash
# Fails when a C or C++ file in git is not as clang-format (the repository's
# .clang-format) writes it, naming each file and line. Checks the files git
# tracks, so build output is never looked at; php/letrado_arginfo.h is left
# as PHP's gen_stub.php writes it, since it is regenerated from the stub.
#
#   scripts/check-format.sh          every tracked .c, .cc, .cpp and .h file
#   scripts/check-format.sh FILE...  only those
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$clang_format" ]; then
  echo "clang-format is not installed (Debian package clang-format)" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.h' ':!:php/letrado_arginfo.h')
fi
if "$clang_format" --dry-run --Werror "${files[@]}"; then
  echo "format: ${#files[@]} C/C++ files as clang-format writes them"
else
  echo "format: files above differ from clang-format's layout (run clang-format -i on them)" >&2
  exit 1
fi
