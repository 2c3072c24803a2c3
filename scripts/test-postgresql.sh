#!/usr/bin/env bash
# Builds and installs the PostgreSQL extension, starts a server of its own
# and runs the pg_regress suites (make installcheck) against it: in a UTF-8
# database, in a LATIN1 one and in an SQL_ASCII one, and the update from
# 1.0 in one of its own; then the guide's SQL (postgresql/check_guide.py). Prints
# "postgresql: N passed, N failed" at the end; exits 1 when any failed.
#
# The server is one of the script's own (scripts/scratch-postgresql.sh):
# a private copy of the system's, initdb in a scratch directory as an
# unprivileged user, a Unix socket there and no TCP, stopped however the
# script ends. The extension is installed into that copy alone (make
# install DESTDIR=...), never into the system's directories. Run as root,
# as CI does: runuser needs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/postgresql"

# Warnings are errors in the project's own build (not in the Makefile a
# user builds with).
make -s LETRADO_WERROR=-Werror ${LETRADO_ARCHIVE:+LETRADO_ARCHIVE="$LETRADO_ARCHIVE"}

. "$root/scripts/scratch-postgresql.sh"
start_scratch_postgresql
make -s install DESTDIR="$scratch_postgresql_tree"

passed=0 failed=0
# suite name, pg_regress tests, pg_regress options
run_suite() {
  local name=$1 tests=$2 options=$3 log="$scratch_postgresql/$1.log"
  echo "--- $name: $tests"
  local status=0
  make -s installcheck REGRESS="$tests" REGRESS_OPTS="--inputdir=. $options" 2>&1 | tee "$log" ||
    status=$?
  # pg_regress prints "... ok" per test that passed (and keeps
  # regression.out only when one failed); its closing line is not one to
  # count by. Every test of the suite that did not say ok failed, those
  # it never reached when it stopped early (a missing expected file) too.
  local ok count
  ok=$(grep -cE '\.\.\. ok( |$)' "$log" || true)
  count=$(wc -w <<<"$tests")
  passed=$((passed + ok)) failed=$((failed + count - ok))
  if [ "$status" -ne 0 ]; then
    [ "$ok" -lt "$count" ] || failed=$((failed + 1))
    [ ! -f regression.diffs ] || cat regression.diffs
  fi
}
run_suite utf8 "letrado numbers_dates read_check shared_tables parallel view_index" "--dbname=letrado_utf8"
run_suite update "update" "--dbname=letrado_update"
run_suite latin1 "latin1" "--dbname=letrado_latin1 --encoding=LATIN1 --no-locale"
run_suite sql_ascii "sql_ascii" "--dbname=letrado_sql_ascii --encoding=SQL_ASCII --no-locale"
# The guide's SQL as a reader pastes it.
echo "--- guide: docs/postgresql.md"
if "$root/postgresql/check_guide.py"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "postgresql: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
