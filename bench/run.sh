#!/bin/sh
# Builds the benchmarks, runs every speller on every corpus in one process
# each, and writes its sections of docs/benchmark.md with the machine it ran
# on (each section between its <!-- NAME: begin --> and <!-- NAME: end -->
# markers; the page's other sections, which other scripts write, such as
# the npm package's and PostgreSQL's, are kept as they are):
#   - natively (preset bench): ours, ICU, the block floor, the allocations
#     a call makes and the practical limit, with Google Benchmark;
#   - the 32-bit DLL under Wine (preset bench-win32, in
#     build/bench-win32): ours, the block floor and the allocations, timed
#     by a Windows host of its own (bench/wine_bench.cc);
#   - the .NET wrapper against its bare P/Invoke and Humanizer
#     (bench/dotnet/run.sh), where there is a .NET SDK;
#   - the Python package against a bare ctypes call (bench/python_bench.py);
#   - the numbers, ordinals and dates against SpellMoney and strftime
#     (bench/numbers_table.sh).
#
#   bench/run.sh              the library as it is in the working tree
#   bench/run.sh 2f38b40      also the library of that revision, timed by the
#                             same benchmarks, as the "before" columns
#
# REPETITIONS (default 5) and MIN_TIME (seconds per repetition, default 0.2)
# trade run time for steadier medians natively, ROUNDS (default 15) under
# Wine. Both benchmarks run pinned to processor BENCH_CPU (default 2).
# RUNS (default 1) repeats the whole run, each against the same revision;
# the page's tables are the last run's, and a table of runs shows the guard
# rails and the machine's load in each.
set -eu
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-5}
min_time=${MIN_TIME:-0.2}
rounds=${ROUNDS:-15}
cpu=${BENCH_CPU:-2}
runs=${RUNS:-1}

earlier=""
if [ "$runs" -gt 1 ]; then
  mkdir -p build/bench
  k=1
  while [ "$k" -lt "$runs" ]; do
    RUNS=1 bench/run.sh "$@"
    for file in results.json wine.tsv load.txt; do
      cp "build/bench/$file" "build/bench/run-$k-$file"
    done
    earlier="$earlier --earlier build/bench/run-$k-results.json build/bench/run-$k-wine.tsv build/bench/run-$k-load.txt"
    k=$((k + 1))
  done
fi

run() {  # binary, json
  taskset -c "$cpu" "$1" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_min_time="$min_time" \
    --benchmark_out="$2" --benchmark_out_format=json >/dev/null
}

load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
cmake --preset bench >/dev/null
cmake --build --preset bench
cmake --preset bench-win32 >/dev/null
cmake --build --preset bench-win32

baseline=""
before_dll=""
if [ $# -gt 0 ]; then
  # The old library with today's benchmark, in a folder of its own.
  # Kept from the last run of the same revision, so that RUNS rebuild only
  # the benchmark there.
  tree=build/bench-baseline
  revision=$(git rev-parse "$1")
  if [ "$(cat "$tree/.revision" 2>/dev/null || true)" != "$revision" ]; then
    rm -rf "$tree"
    mkdir -p "$tree"
    git archive "$1" | tar -x -C "$tree"
    echo "$revision" > "$tree/.revision"
  fi
  rm -rf "$tree/bench"
  cp -R bench "$tree/bench"
  cmake -S "$tree" --preset bench >/dev/null
  cmake --build "$tree/build/bench"
  run "$tree/build/bench/letrado_bench" build/bench/baseline.json
  baseline="--baseline build/bench/baseline.json --baseline-name $1"
  cmake -S "$tree" --preset win32 -B "$tree/build/win32" -DLETRADO_TESTS=OFF >/dev/null
  cmake --build "$tree/build/win32" --target letrado
  cp "$tree/build/win32/letrado.dll" build/bench-win32/letrado-before.dll
  before_dll=letrado-before.dll
fi

run build/bench/letrado_bench build/bench/results.json
# shellcheck disable=SC2086
(cd build/bench-win32 &&
  WINEPREFIX="$PWD/wineprefix" taskset -c "$cpu" ../../cmake/wine-run.sh \
    letrado_wine_bench.exe letrado.dll "$rounds" $before_dll) \
  > build/bench/wine.tsv

echo "$load_before when the run started, $(cut -d ' ' -f 1-3 /proc/loadavg) when it ended" > build/bench/load.txt
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/bench/CMakeCache.txt)
mingw=i686-w64-mingw32-g++-posix  # named by cmake/toolchain-i686-w64-mingw32.cmake
mkdir -p docs
section() {  # name, writer: the writer's text as that section of the page
  name=$1
  shift
  {
    echo "<!-- $name: begin (bench/run.sh writes this section) -->"
    "$@"
    echo "<!-- $name: end -->"
  } > "build/bench/$name.md"
  first=""
  [ "$name" = bench-run ] && first=--first
  # shellcheck disable=SC2086
  python3 bench/page_section.py docs/benchmark.md "$name" $first < "build/bench/$name.md"
}
core_tables() {  # the page's title, its corpora's tables and the Wine run
  # shellcheck disable=SC2086
  python3 bench/benchmark_table.py build/bench/results.json $baseline $earlier --repetitions "$repetitions" \
    --wine build/bench/wine.tsv --rounds "$rounds" \
    --cpu "$(lscpu | sed -n 's/^Model name: *//p' | head -n 1)" \
    --cores "$(nproc) logical CPUs, $(lscpu | sed -n 's/^Core(s) per socket: *//p' | head -n 1) cores per socket" \
    --compiler "$("$compiler" --version | head -n 1), CMake build type Release" \
    --mingw "$("$mingw" --version | head -n 1), preset win32 (RelWithDebInfo, -O2), $(wine --version)" \
    --libraries "ICU $(pkg-config --modversion icu-i18n), Google Benchmark $(dpkg-query -W -f '${Version}' libbenchmark-dev 2>/dev/null || echo '?'), $(ldd --version | head -n 1)" \
    --load "$(cat build/bench/load.txt)"
}
section bench-run core_tables
section money-bench bench/money_table.sh "$rounds" "$cpu"
section numbers-bench bench/numbers_table.sh "$rounds" "$cpu"
# The command against a plain reader: its own section of the page.
bench/command_bench.sh >/dev/null
# The .NET wrapper against its bare calls and Humanizer, where there is a
# .NET SDK: its own section too.
if command -v dotnet >/dev/null 2>&1; then
  bench/dotnet/run.sh >/dev/null
fi
# The Python package against a bare ctypes call: its own section too.
taskset -c "$cpu" python3 bench/python_bench.py --libraries build/bench --write docs/benchmark.md >/dev/null
echo "wrote docs/benchmark.md"
