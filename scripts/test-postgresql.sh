#!/usr/bin/env bash
# Builds and installs the PostgreSQL extension, starts a server of its own
# and runs the pg_regress suites (make installcheck) against it: in a UTF-8
# database, in a LATIN1 one and in an SQL_ASCII one. Prints
# "postgresql: N passed, N failed" at the end; exits 1 when any failed.
#
# The server runs initdb in a scratch directory as an unprivileged user
# (runuser: CI runs as root, and PostgreSQL refuses root), listens only on a
# Unix socket in that directory (no TCP), and is stopped however the script
# ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/postgresql"

bindir=$(pg_config --bindir)
user=${LETRADO_PG_USER:-postgres}
id "$user" >/dev/null

"$root/scripts/build-static-library.sh" >/dev/null
make -s ${LETRADO_ARCHIVE:+LETRADO_ARCHIVE="$LETRADO_ARCHIVE"}
make -s install

scratch=$(mktemp -d /tmp/letrado-pg.XXXXXX)
chown "$user" "$scratch"
as_user() { runuser -u "$user" -- "$@"; }
stop_server() {
  if [ -f "$scratch/data/postmaster.pid" ]; then
    as_user "$bindir/pg_ctl" -D "$scratch/data" -m immediate stop >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT

# Without -E and --locale initdb would take SQL_ASCII when LANG is unset.
as_user "$bindir/initdb" -D "$scratch/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 \
  >"$scratch/initdb.log"
as_user "$bindir/pg_ctl" -D "$scratch/data" -l "$scratch/server.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories='$scratch' -c max_worker_processes=16 -c max_parallel_workers=8" \
  start >/dev/null

export PGHOST="$scratch" PGUSER=postgres
passed=0 failed=0
# suite name, pg_regress tests, pg_regress options
run_suite() {
  local name=$1 tests=$2 options=$3
  echo "--- $name: $tests"
  rm -f regression.diffs regression.out
  local status=0
  make -s installcheck REGRESS="$tests" REGRESS_OPTS="--inputdir=. $options" || status=$?
  # pg_regress writes "ok" or "FAILED" per test to regression.out (and its
  # summary line only on success).
  local ok bad
  ok=$(grep -cE '^(ok|test) .*\.\.\. ok|^ok ' regression.out 2>/dev/null || true)
  bad=$(grep -cE 'FAILED|failed \(ignored\)' regression.out 2>/dev/null || true)
  passed=$((passed + ok)) failed=$((failed + bad))
  if [ "$status" -ne 0 ]; then
    [ "$bad" -gt 0 ] || failed=$((failed + 1))
    [ ! -f regression.diffs ] || cat regression.diffs
  fi
}
run_suite utf8 "letrado parallel view_index" "--dbname=letrado_utf8"
run_suite latin1 "latin1" "--dbname=letrado_latin1 --encoding=LATIN1 --no-locale"
run_suite sql_ascii "sql_ascii" "--dbname=letrado_sql_ascii --encoding=SQL_ASCII --no-locale"

echo "postgresql: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
