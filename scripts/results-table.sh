#!/usr/bin/env bash
# Writes the table of result texts for the amounts a reader tries first,
# each produced by running the letrado command (build/native/letrado unless
# another is given), so the table shows what the library gives: into
# docs/results.md, and into README.md between its results-table markers.
# With --check it writes nothing and fails when either file differs from
# what the command gives now.
#
#   scripts/results-table.sh [--check] [path/to/letrado]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
command=${1:-build/native/letrado}

# amount as written in the table | amount for the command | places
rows=(
  "123 456.78|123456.78|2"
  "1 500|1500|2"
  "2 500.50|2500.50|2"
  "0|0|2"
  "0.25|0.25|2"
  "-0.4|-0.4|0"
  "-0.4|-0.4|2"
  "-1 234.56|-1234.56|2"
  "1|1|0"
  "21 021|21021|0"
  "1 000|1000|0"
  "1 000 000|1000000|0"
  "1 001 000 000|1001000000|0"
  "10^12|1e12|0"
  "10^15|1e15|0"
  "0.1|0.1|20"
)

table() {
  echo "| amount | places | text |"
  echo "|---|---|---|"
  for row in "${rows[@]}"; do
    IFS='|' read -r shown amount places <<<"$row"
    text=$("$command" "$amount" "$places")
    echo "| $shown | $places | $text |"
  done
}

rows_table=$(table)

results=$(
  echo "# Results"
  echo
  echo "What \`TranslateNumberToWords\` returns for the amounts a reader tries"
  echo "first, shown in UTF-8 (the block itself holds Windows-1252: é is 0xE9,"
  echo "ó is 0xF3). Made by \`scripts/results-table.sh\`, which runs the"
  echo "\`letrado\` command on each row."
  echo
  echo "$rows_table"
)

# README.md with the lines between the markers replaced by the table.
readme=$(awk -v table="$rows_table" '
  /^<!-- results-table: begin/ { print; print table; skipping = 1; next }
  /^<!-- results-table: end/ { skipping = 0 }
  !skipping { print }
' README.md)

if $check; then
  status=0
  [ "$results" = "$(cat docs/results.md)" ] || { echo "docs/results.md is not what $command gives"; status=1; }
  [ "$readme" = "$(cat README.md)" ] || { echo "README.md's results table is not what $command gives"; status=1; }
  [ $status -eq 0 ] && echo "docs/results.md and README.md match $command"
  exit $status
fi
printf '%s\n' "$results" > docs/results.md
printf '%s\n' "$readme" > README.md
echo "wrote docs/results.md and the table in README.md"
