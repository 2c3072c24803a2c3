#!/bin/sh
# Builds the benchmark (preset bench), runs every speller on every corpus in
# one process, and writes docs/benchmark.md with the machine it ran on.
#
#   bench/run.sh              the library as it is in the working tree
#   bench/run.sh 2f38b40      also the library of that revision, timed by the
#                             same benchmark, as the "before" column
#
# REPETITIONS (default 5) and MIN_TIME (seconds per repetition, default 0.2)
# trade run time for steadier medians.
set -eu
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-5}
min_time=${MIN_TIME:-0.2}

run() {  # binary, json
  "$1" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_min_time="$min_time" \
    --benchmark_out="$2" --benchmark_out_format=json >/dev/null
}

cmake --preset bench >/dev/null
cmake --build --preset bench
run build/bench/letrado_bench build/bench/results.json

baseline=""
if [ $# -gt 0 ]; then
  # The old library with today's benchmark, in a folder of its own.
  tree=build/bench-baseline
  rm -rf "$tree"
  mkdir -p "$tree"
  git archive "$1" | tar -x -C "$tree"
  rm -rf "$tree/bench"
  cp -R bench "$tree/bench"
  cmake -S "$tree" --preset bench >/dev/null
  cmake --build "$tree/build/bench"
  run "$tree/build/bench/letrado_bench" build/bench/baseline.json
  baseline="--baseline build/bench/baseline.json --baseline-name $1"
fi

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/bench/CMakeCache.txt)
mkdir -p docs
# shellcheck disable=SC2086
python3 bench/benchmark_table.py build/bench/results.json $baseline --repetitions "$repetitions" \
  --cpu "$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)" \
  --cores "$(nproc) logical CPUs, $(lscpu | sed -n 's/^Core(s) per socket: *//p' | head -n 1) cores per socket" \
  --compiler "$("$compiler" --version | head -n 1), CMake build type Release" \
  --libraries "ICU $(pkg-config --modversion icu-i18n), Google Benchmark $(dpkg-query -W -f '${Version}' libbenchmark-dev 2>/dev/null || echo '?'), $(ldd --version | head -n 1)" \
  --load "$(cut -d ' ' -f 1-3 /proc/loadavg)" \
  > docs/benchmark.md
echo "wrote docs/benchmark.md"
