#!/bin/sh
# Times the `letrado` command in batch mode, with its default UTF-8 output,
# against a plain reader and a minimal host of the library, in the same run
# on the same lines of cheque amounts (0.01 to 10^9, "AMOUNT 2"):
#   - baseline (bench/command_baseline.cc): getline, strtod and a fixed line
#     of 46 bytes written for each line;
#   - minimal host (bench/command_minimal_host.cc): getline, strtod,
#     TranslateNumberToWords and its Windows-1252 bytes written unchanged;
#   - the command, built by the bench preset (Release).
# Each runs ROUNDS times (default 5) over LINES lines (default 1 000 000),
# in turn, pinned to processor BENCH_CPU (default 2, or 0 on a machine of
# two processors or one), standard output to
# /dev/null; the fastest round of each counts, since a shared machine can
# only add time to a round. Fails when the command costs more than LIMIT
# (default 2.0) times the baseline, or when it refuses a line.
#
#   bench/command_bench.sh           measures and writes the table into the
#                                    command's section of docs/benchmark.md
#   bench/command_bench.sh --check   measures and checks only
set -eu
cd "$(dirname "$0")/.."

lines=${LINES:-1000000}
rounds=${ROUNDS:-5}
# Processor 2 as bench/run.sh pins to, or the first on a machine of fewer.
cpu=${BENCH_CPU:-$(if [ "$(nproc)" -gt 2 ]; then echo 2; else echo 0; fi)}
limit=${LIMIT:-2.0}
write_docs=yes
[ "${1:-}" = "--check" ] && write_docs=no

cmake --preset bench >/dev/null
cmake --build --preset bench --target letrado-cli letrado_command_baseline letrado_command_minimal_host >/dev/null
bin=build/bench
work=build/bench/command
mkdir -p "$work"
awk -v n="$lines" 'BEGIN {
  srand(7)
  for (i = 0; i < n; i++) printf "%.2f 2\n", exp(log(0.01) + rand() * (log(1e9) - log(0.01)))
}' >"$work/cheques.txt"

# Every line must be spelled: a refused line would make the command cheap.
"$bin/letrado" <"$work/cheques.txt" >"$work/answers.txt"
[ "$(wc -l <"$work/answers.txt")" -eq "$lines" ]
if grep -qx '' "$work/answers.txt"; then
  echo "the command refused a cheque amount" >&2
  exit 1
fi

now() { date +%s%N; }
best_baseline=0 best_host=0 best_command=0
round=0
while [ "$round" -lt "$rounds" ]; do
  for program in baseline host command; do
    case $program in
      baseline) binary=$bin/letrado_command_baseline ;;
      host) binary=$bin/letrado_command_minimal_host ;;
      command) binary=$bin/letrado ;;
    esac
    start=$(now)
    taskset -c "$cpu" "$binary" <"$work/cheques.txt" >/dev/null
    elapsed=$(($(now) - start))
    eval "best=\$best_$program"
    if [ "$best" -eq 0 ] || [ "$elapsed" -lt "$best" ]; then eval "best_$program=$elapsed"; fi
  done
  round=$((round + 1))
done

per_line() { awk -v t="$1" -v n="$lines" 'BEGIN { printf "%.0f", t / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
command_ratio=$(ratio "$best_command" "$best_baseline")
host_ratio=$(ratio "$best_host" "$best_baseline")
verdict=$(awk -v r="$command_ratio" -v l="$limit" 'BEGIN { print (r <= l ? "met" : "not met") }')

table="| program | ns a line | times the baseline |
|---|---|---|
| baseline: getline, strtod, a fixed 46-byte line | $(per_line "$best_baseline") | 1.00 |
| minimal host: getline, strtod, the library, its bytes | $(per_line "$best_host") | $host_ratio |
| \`letrado\` in batch mode, UTF-8 | $(per_line "$best_command") | $command_ratio |

The command at most $limit times the baseline: $command_ratio times, $verdict."
echo "$table"

if [ "$write_docs" = yes ]; then
  section="<!-- command-bench: begin (bench/command_bench.sh writes this section) -->
## The command against a plain reader

\`bench/command_bench.sh\` times, in one run on the same $lines lines of cheque amounts
(0.01 to 10^9, \`AMOUNT 2\`), each program reading standard input and writing to /dev/null,
pinned to one processor; the fastest of $rounds rounds counts. The command spells each typed
amount exactly as written, through SpellDecimal's buffer call, and writes UTF-8.

$table

- Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $(nproc) logical CPUs; load average $(cut -d ' ' -f 1-3 /proc/loadavg) when the run started
- Compiler: $(c++ --version | head -n 1), CMake build type Release
- Date: $(date -u +%Y-%m-%dT%H:%M:%SZ)
<!-- command-bench: end -->"
  page=docs/benchmark.md
  printf '%s\n' "$section" | python3 bench/page_section.py "$page" command-bench
  echo "wrote the command's section of $page"
fi

[ "$verdict" = met ]
