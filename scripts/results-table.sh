#!/usr/bin/env bash
# Writes docs/results.md: the result text for the amounts a reader tries
# first, each produced by running the letrado command (build/native/letrado
# unless another is given), so the table shows what the library gives.
#
#   scripts/results-table.sh [path/to/letrado]
set -euo pipefail
cd "$(dirname "$0")/.."
command=${1:-build/native/letrado}

# amount as written in the table | amount for the command | places
rows=(
  "123 456.78|123456.78|2"
  "1 500|1500|2"
  "2 500.50|2500.50|2"
  "0|0|2"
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

{
  echo "# Results"
  echo
  echo "What \`TranslateNumberToWords\` returns for the amounts a reader tries"
  echo "first, shown in UTF-8 (the block itself holds Windows-1252: é is 0xE9,"
  echo "ó is 0xF3). Made by \`scripts/results-table.sh\`, which runs"
  echo "\`$command\` ($("$command" --version)) on each row."
  echo
  echo "| amount | places | text |"
  echo "|---|---|---|"
  for row in "${rows[@]}"; do
    IFS='|' read -r shown amount places <<<"$row"
    text=$("$command" "$amount" "$places")
    echo "| $shown | $places | $text |"
  done
} > docs/results.md
echo "wrote docs/results.md"
