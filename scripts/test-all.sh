#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test suite: the
# native library and command, the same under the address, undefined-
# behaviour and thread sanitizers, the library's unit tests computing as the
# 32-bit DLL does (under the first two), a minute of fuzzing, and the 32-bit and
# 64-bit DLLs under Wine (whose command is compared with the native one, so
# native comes first), then the Windows ZIP and the Debian package, each
# checked from its contents alone, and the WebAssembly module, npm package
# and page under Node and headless Chromium (compared with the native library);
# the Python wheels and the NuGet package, the PHP and PostgreSQL extensions
# (against the real PHP and a PostgreSQL server of their own) and the
# MariaDB/MySQL loadable functions (a MariaDB server of their own) and the
# JAR (JUnit 5 on Debian's OpenJDK 17), after which
# the guides' commands that make and use the packages are run as written;
# last, the layout of the C and C++ files in git (clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in native sanitize narrow tsan fuzz win32 win64 wasm; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset" --fresh
done

echo "=== windows package ==="
scripts/package-windows.sh

echo "=== Debian package ==="
scripts/package-deb.sh

echo "=== Python wheels and sdist ==="
scripts/package-python.sh --windows

echo "=== NuGet package ==="
scripts/package-nuget.sh

# run-tests.php and pg_regress end with no line CI reads: each script
# prints "php: N passed, N failed" or "postgresql: ...".
echo "=== PHP extension ==="
scripts/test-php.sh
scripts/package-php.sh

echo "=== PostgreSQL extension ==="
scripts/test-postgresql.sh
scripts/package-postgresql.sh

# run_tests.py prints "mariadb: N passed, N failed" (the server is the
# script's own).
echo "=== MariaDB/MySQL loadable functions ==="
scripts/test-mariadb.sh
scripts/package-mariadb.sh

# The JUnit console launcher's summary is not a line CI reads: the script
# prints "java: N passed, N failed". It builds the JAR with the natives for
# linux-x86_64, windows-x86 and windows-x86_64 (scripts/package-java.sh),
# and checks the DLLs' exports.
echo "=== the JAR ==="
scripts/test-java.sh

echo "=== the package guides' commands, as written, with the packages just made ==="
tests/docs/run-package-guides.sh

echo "=== benchmark builds and runs ==="
cmake --preset bench --fresh
cmake --build --preset bench
build/bench/letrado_bench --benchmark_filter='corpus/cheque_2/' --benchmark_min_time=0.01

# A timing, not a result: a busy machine can push it over its target, so a
# miss is reported here and not counted as a failed test.
echo "=== the command against a plain reader (at most 2.0 times) ==="
bench/command_bench.sh --check || echo "warning: the command took more than 2.0 times the plain reader in this run"

if command -v dotnet >/dev/null 2>&1; then
  echo "=== the .NET wrapper against its bare calls (at most 1.5 times) and Humanizer ==="
  ROUNDS=3 CALLS=50000 bench/dotnet/run.sh --check >build/bench-dotnet-check.txt ||
    echo "warning: the .NET wrapper missed a target in this run (build/bench-dotnet-check.txt)"
  grep -E ': (met|NOT MET)$' build/bench-dotnet-check.txt || true
fi

# A timing too: reported, not counted.
echo "=== the Python package against a bare ctypes call (at most 1.5 times) ==="
python3 bench/python_bench.py --libraries build/native --count 5000 --rounds 5 --check |
  grep 'times the bare call' || echo "warning: the Python package took more than 1.5 times a bare ctypes call in this run"

echo "=== Windows benchmark builds and runs under Wine ==="
cmake --preset bench-win32 --fresh
cmake --build --preset bench-win32
(cd build/bench-win32 &&
  WINEPREFIX="$PWD/wineprefix" ../../cmake/wine-run.sh letrado_wine_bench.exe letrado.dll 1) |
  grep "^corpus/cheque_2"

echo "=== the PostgreSQL extension against to_char (at most 3 times) ==="
bench/postgresql_bench.sh --check || echo "warning: letrado_spell_money took more than 3 times to_char in this run"

echo "=== the MariaDB functions against FORMAT (at most 2 times) ==="
bench/mariadb_bench.sh --check || echo "warning: letrado_spell_money took more than 2 times FORMAT in this run"

echo "=== the JAR against the native SpellMoney (at most 2 times) and ICU4J ==="
bench/java/run.sh --check || echo "warning: the JAR missed a target in this run"

echo "=== money forms' benchmark runs, natively and under Wine ==="
build/bench/letrado_money_bench 1
(cd build/bench-win32 &&
  WINEPREFIX="$PWD/wineprefix" ../../cmake/wine-run.sh letrado_money_wine_bench.exe 1 letrado_money.dll)

echo "=== the C and C++ files as clang-format writes them ==="
scripts/check-format.sh
