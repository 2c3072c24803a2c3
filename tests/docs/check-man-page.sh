#!/usr/bin/env bash
# Checks the command's manual page: man renders it with no warning from man
# or groff (every groff warning on), in UTF-8 with its accents
# ("veintitrés"), with the sections a manual page of a command has, the
# version `letrado --version` gives, and every option that `letrado --help`
# lists, so that an option added to the command without its paragraph here
# fails.
#
#   tests/docs/check-man-page.sh cli/letrado.1 build/native/letrado
set -euo pipefail
page=$1
command=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

export LC_ALL=C.UTF-8 MANWIDTH=80
if ! man --warnings=w -l "$page" > "$work/page.txt" 2> "$work/warnings.txt"; then
  fail "man -l $page failed"
fi
[ -s "$work/warnings.txt" ] && fail "man -l $page warns: $(cat "$work/warnings.txt")"
if ! groff -man -ww -z -Tutf8 "$page" 2> "$work/groff.txt" || [ -s "$work/groff.txt" ]; then
  fail "groff warns: $(cat "$work/groff.txt")"
fi
# man emboldens by overstriking when it writes to a file; read the letters.
sed 's/.\x08//g' "$work/page.txt" > "$work/text.txt"

grep -q 'ciento veintitrés mil cuatrocientos cincuenta y seis' "$work/text.txt" \
  || fail "the rendered page has no example with «veintitrés» in UTF-8"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'BATCH MODE' ENCODINGS 'EXIT STATUS' EXAMPLES; do
  grep -qx "$section" "$work/text.txt" || fail "the page has no section $section"
done

# The page names the version of the command it describes.
version=$("$command" --version)
grep -q "^\.TH LETRADO 1 [0-9-]* \"$version\" " "$page" \
  || fail "the page's .TH line does not name \"$version\": $(grep '^\.TH' "$page")"

options=$("$command" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)
[ -n "$options" ] || fail "$command --help lists no option"
for option in $options; do
  grep -q -- "$option" "$work/text.txt" || fail "the page does not describe $option, which --help lists"
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "the manual page renders without warnings and names: $(echo $options)"
