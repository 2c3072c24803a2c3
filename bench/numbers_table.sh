#!/bin/sh
# Runs the numbers, ordinals and dates' benchmark (bench/numbers_bench.cc,
# build/bench/letrado_numbers_bench, already built) natively and writes
# docs/benchmark.md's section on it to standard output.
#
#   bench/numbers_table.sh [ROUNDS [CPU]]
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-15}
cpu=${2:-2}

load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
rows=$(taskset -c "$cpu" build/bench/letrado_numbers_bench "$rounds")
load="$load_before when the run started, $(cut -d ' ' -f 1-3 /proc/loadavg) when it ended"

cat <<TEXT

## Numbers, ordinals and dates

\`SpellNumber\`, \`SpellOrdinal\` and \`SpellDate\` beside \`SpellMoney\` on texts of
about the same length, natively, 20 000 calls a corpus, each block call timed
with the \`GlobalFree\` of its block (\`bench/numbers_bench.cc\`): the numbers on
the cheque amounts of the money table (log-uniform from 1.00 to 10^9, as text)
against \`SpellMoney\` of the same amounts in MXN, and on whole numbers of 1 to
10^9 against \`SpellMoney\`'s bare number (the very same texts); the ordinals
on 1..9999 against the bare number of the same values; the dates on days of
1900..2099 against \`SpellMoney\` on the cheque amounts. The last row is
\`LetradoSpellDateInto\` against \`strftime\` with \`"%d de <month> de %Y"\` from a
table of the twelve Spanish formats, both into a buffer, \`strftime\` from a
\`struct tm\` already filled (it writes figures, «15 de marzo de 2025»; ours
reads the ISO text and writes words). Times are ns a call, the median of
$rounds rounds that alternate the order of each pair; **bytes** is the mean
length of the texts. The targets: each call at most 1.2 times \`SpellMoney\`,
the date at most 1.5 times \`strftime\`.

| pair | ours | ns | bytes | against | ns | bytes | ours/against |
|---|---|---:|---:|---|---:|---:|---:|
$(printf '%s\n' "$rows" | awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }')

The words are the money words' rows (\`src/money/rae_words.cc\`), the ordinals
and the months tables of their own. A plain number costs about what
\`SpellMoney\` costs on the same digits (it finds no currency and reads no
form, but reads its text by the general way and writes the fraction in
words); an ordinal or a date, a few table rows, less. The machine is
shared: the load average in this run was $load.
TEXT
