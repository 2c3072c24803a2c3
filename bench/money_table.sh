#!/bin/sh
# Runs the money forms' benchmark (bench/money_bench.cc) natively
# (build/bench/letrado_money_bench) and for the 32-bit DLL under Wine
# (build/bench-win32/letrado_money_wine_bench.exe), both already built, and
# writes docs/benchmark.md's section on them to standard output.
#
#   bench/money_table.sh [ROUNDS [CPU]] >> docs/benchmark.md
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-15}
cpu=${2:-2}

native=$(taskset -c "$cpu" build/bench/letrado_money_bench "$rounds")
wine=$(cd build/bench-win32 &&
  env WINEPREFIX="$PWD/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
    taskset -c "$cpu" wine letrado_money_wine_bench.exe "$rounds" letrado_money.dll | tr -d '\r')

cat <<TEXT

## Money forms

\`SpellMoney\` on cheque amounts (log-uniform from 1.00 to 10^9, two places, as
text; 20 000 a corpus) against its own floor, in one process each: **ours** is
the call and the \`GlobalFree\` of its block; **floor** is \`GlobalAlloc\`
(\`GMEM_MOVEABLE | GMEM_ZEROINIT\`) of a block of the same size, \`GlobalLock\`,
a copy of the ready text, \`GlobalUnlock\` and \`GlobalFree\`: what any speller
handing back that text must do. A call makes no other heap block. Times are ns
a call, the median of $rounds rounds that alternate the order of the two
(\`bench/money_bench.cc\`, the same source for both builds). **form** is
\`SpellMoneyForm\` with the named form that gives the same text
(\`LETRADO_FORM_MX\`, \`LETRADO_FORM_CENTS_WORDS\` instead of the option,
\`LETRADO_FORM_FRACTION\`), timed in the same rounds; its target is 1.15
times \`SpellMoney\`. **double** is \`SpellMoneyDouble\` with the same amounts
as the doubles a host holds (the nearest to each text), which gives the same
texts: its shortest digits are found by a few 128-bit integer products and
rounded as numbers, the exact big-integer generation being left for the
doubles beyond amounts; its target is 1.3 times \`SpellMoney\`.

Natively (\`libletrado_money.so\`, whose \`GlobalAlloc\` is \`libletrado.so\`'s
stand-in, a \`calloc\` with a header):

| corpus | ours | floor | ours/floor | form | form/ours | double | double/ours |
|---|---:|---:|---:|---:|---:|---:|---:|
$(printf '%s\n' "$native" | awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }')

The 32-bit \`letrado_money.dll\` under Wine, loaded by a Windows host:

| corpus | ours | floor | ours/floor | form | form/ours | double | double/ours |
|---|---:|---:|---:|---:|---:|---:|---:|
$(printf '%s\n' "$wine" | awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }')

A named form's plan is made when compiling, so the form costs the look-up of
its text among the seven and nothing else. The target is 1.3 times the floor. Under Wine the floor is Wine's own
\`GlobalAlloc\` and \`GlobalFree\`; natively it is a bare \`calloc\` and \`free\`, so
the call's own work (reading and rounding the text, the words from tables of
ready rows, the copy into the block) weighs more there, and natively the
target is not met. Counted with callgrind on the MXN corpus before the forms
came, a call and its
\`GlobalFree\` are about 790 instructions, of which the floor's calls are about
380 and the call's own work about 400 (reading and rounding the text in one
pass, the currency's hash slot, some ten table pieces of words, the copy);
1.3 times would leave it about 115.
TEXT
