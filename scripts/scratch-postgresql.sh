# Sourced by scripts/test-postgresql.sh and bench/postgresql_bench.sh:
# start_scratch_postgresql starts a PostgreSQL server of the script's own,
# stopped when the script ends however it ends, and exports PGHOST and
# PGUSER for psql and pg_regress.
#
# initdb runs in a scratch directory as an unprivileged user (runuser: CI
# runs as root, which PostgreSQL refuses; the user is postgres, which
# Debian's package creates, or LETRADO_PG_USER), and the server listens only on a
# Unix socket in that directory, never on TCP. The cluster is UTF-8 with
# the C.UTF-8 locale: without -E and --locale initdb takes SQL_ASCII when
# LANG is unset. Other encodings are made per database.

start_scratch_postgresql() {
  local bindir user
  bindir=$(pg_config --bindir)
  user=${LETRADO_PG_USER:-postgres}
  id "$user" >/dev/null
  scratch_postgresql=$(mktemp -d /tmp/letrado-pg.XXXXXX)
  chown "$user" "$scratch_postgresql"
  scratch_postgresql_ctl=(runuser -u "$user" -- "$bindir/pg_ctl" -D "$scratch_postgresql/data")
  trap stop_scratch_postgresql EXIT
  runuser -u "$user" -- "$bindir/initdb" -D "$scratch_postgresql/data" -U postgres --auth=trust \
    -E UTF8 --locale=C.UTF-8 >"$scratch_postgresql/initdb.log"
  "${scratch_postgresql_ctl[@]}" -l "$scratch_postgresql/server.log" -w \
    -o "-c listen_addresses='' -c unix_socket_directories='$scratch_postgresql' -c max_worker_processes=16 -c max_parallel_workers=8" \
    start >/dev/null
  export PGHOST="$scratch_postgresql" PGUSER=postgres
}

stop_scratch_postgresql() {
  if [ -f "$scratch_postgresql/data/postmaster.pid" ]; then
    "${scratch_postgresql_ctl[@]}" -m immediate stop >/dev/null || true
  fi
  rm -rf "$scratch_postgresql"
}
