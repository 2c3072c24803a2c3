#!/usr/bin/env bash
# A long fuzzing run of every fuzz target, for before a release or after a
# change to the arithmetic or the wording; CI runs each target for a minute
# only (ctest --preset fuzz).
#
#   scripts/soak.sh [MINUTES] [WORKERS]     default 10 minutes, 4 workers
#   scripts/soak.sh 60 8                    an hour on 8 processors
#
# The targets are the fuzz build's tests that run a fuzzer (a -DFUZZER=
# argument, as fuzz/CMakeLists.txt adds them), so a new target is soaked as
# soon as it has its bounded run there. Every target runs for MINUTES at the
# same time as the others, the WORKERS shared out among them (at least one
# each), in libFuzzer's fork mode: the workers fuzz parts of one corpus and
# their new inputs are merged into it as they go. A worker that crashes,
# hangs or runs out of memory has its input saved and is replaced, so one
# finding does not end the soak.
#
# SOAK_DIR (default build/soak) keeps, per target, the merged corpus in
# TARGET/corpus, grown from one soak to the next and never written into
# the committed seeds, and per run, runs/DATE/ with each target's log, its
# findings and report.md: executions, coverage, corpus, crashes, hangs and
# memory faults, and the inputs saved. Exits 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
workers=${2:-4}
case "$minutes$workers" in
  *[!0-9]* | "") echo "usage: scripts/soak.sh [MINUTES] [WORKERS] (whole numbers)" >&2; exit 2 ;;
esac
if [ "$minutes" -lt 1 ] || [ "$workers" -lt 1 ]; then
  echo "scripts/soak.sh: MINUTES and WORKERS must be at least 1" >&2
  exit 2
fi
soak=${SOAK_DIR:-build/soak}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

cmake --preset fuzz >/dev/null
cmake --build build/fuzz  # every target of the build, not only the preset's

# One line a target, split by |: name, fuzzer, seeds (or nothing), and the input length its bounded
# run uses (a -DMAX_LEN= of the test, or the -max_len= its runner script
# passes; 0 lets libFuzzer choose).
targets=$(ctest --test-dir build/fuzz --show-only=json-v1 | python3 -c '
import json, re, sys
for test in json.load(sys.stdin)["tests"]:
    args = dict(a[2:].split("=", 1) for a in test["command"] if a.startswith("-D") and "=" in a)
    if "FUZZER" not in args:
        continue
    max_len = args.get("MAX_LEN", "")
    command = test["command"]
    if not max_len and "-P" in command:
        found = re.search(r"-max_len=(\d+)", open(command[command.index("-P") + 1]).read())
        max_len = found.group(1) if found else ""
    print("|".join([test["name"], args["FUZZER"], args.get("SEEDS", ""), max_len or "0"]))
')
if [ -z "$targets" ]; then
  echo "scripts/soak.sh: the fuzz build has no fuzz targets" >&2
  exit 1
fi
count=$(printf '%s\n' "$targets" | wc -l)
if [ "$workers" -lt "$count" ]; then
  echo "scripts/soak.sh: $count targets need at least $count workers" >&2
  exit 2
fi

run="$soak/runs/$(date -u +%Y%m%dT%H%M%SZ)"
mkdir -p "$run"
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap 'stop; exit 130' INT TERM

echo "soaking $count target(s) for $minutes minute(s) with $workers worker(s); logs in $run"
index=0
while IFS='|' read -r name fuzzer seeds max_len; do
  share=$((workers / count + (index < workers % count ? 1 : 0)))
  index=$((index + 1))
  mkdir -p "$soak/$name/corpus" "$run/$name/findings"
  ls "$soak/$name/corpus" | wc -l > "$run/$name/corpus-before"
  echo "$share" > "$run/$name/workers"
  "$fuzzer" -fork="$share" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time=$((minutes * 60)) -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$run/$name/findings/" "$soak/$name/corpus" ${seeds:+"$seeds"} \
    > "$run/$name/log" 2>&1 &
  pids+=($!)
done <<< "$targets"

failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
trap - INT TERM

# The report, from each fork-mode log's last status line:
#   #EXECS: cov: C ft: F corp: N exec/s R oom/timeout/crash: O/T/X time: Ss ...
found=0
{
  echo "# Soak of $(date -u +%Y-%m-%d) at $(git rev-parse --short HEAD)"
  echo
  echo "$minutes minute(s), $workers worker(s), load average at the end $(cut -d ' ' -f 1-3 /proc/loadavg)."
  echo
  echo "| target | workers | executions | a second | coverage | features | corpus before | corpus after | crashes | hangs | out of memory | inputs saved |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  while IFS='|' read -r name _ _ _; do
    status=$(grep -E '^#[0-9]+: cov:' "$run/$name/log" | tail -n 1 || true)
    saved=$(find "$run/$name/findings" -type f | wc -l)
    if [ -z "$status" ]; then
      echo "| $name | $(cat "$run/$name/workers") | no status line: see $run/$name/log | | | | | | | | | $saved |"
      found=1
      continue
    fi
    read -r execs cov ft corp rate oom timeout crash seconds < <(echo "$status" | sed -E \
      's/^#([0-9]+): cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+) exec\/s ([0-9]+) oom\/timeout\/crash: ([0-9]+)\/([0-9]+)\/([0-9]+) time: ([0-9]+)s.*/\1 \2 \3 \4 \5 \6 \7 \8 \9/')
    echo "| $name | $(cat "$run/$name/workers") | $execs | $((execs / (seconds > 0 ? seconds : 1))) | $cov | $ft" \
      "| $(cat "$run/$name/corpus-before") | $(ls "$soak/$name/corpus" | wc -l) | $crash | $timeout | $oom | $saved |"
    if [ "$((crash + timeout + oom + saved))" -gt 0 ]; then found=1; fi
  done <<< "$targets"
  echo
  if [ "$found" -eq 0 ] && [ "$failed" -eq 0 ]; then
    echo "Nothing found."
  else
    echo "Inputs saved, the first ten a target (rerun one with the target and the file's path):"
    echo
    while IFS='|' read -r name _ _ _; do
      find "$run/$name/findings" -type f | sort | head -n 10 | sed 's/^/    /'
    done <<< "$targets"
  fi
} > "$run/report.md"
cat "$run/report.md"
[ "$found" -eq 0 ] && [ "$failed" -eq 0 ]
