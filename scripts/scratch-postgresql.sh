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
#
# The server is a private copy of the system's (its programs copied, its
# modules linked, its share files copied) in scratch_postgresql_tree, laid
# out as the system's paths below it, so that `make install
# DESTDIR="$scratch_postgresql_tree"` installs an extension for this server
# alone: the system's directories are never written, and two runs at once
# (two source trees on one machine) never load each other's files. The
# copy finds its share and module directories from where its programs are,
# as every PostgreSQL build does.

start_scratch_postgresql() {
  local bindir pkglibdir sharedir user
  bindir=$(pg_config --bindir) pkglibdir=$(pg_config --pkglibdir) sharedir=$(pg_config --sharedir)
  user=${LETRADO_PG_USER:-postgres}
  id "$user" >/dev/null
  scratch_postgresql=$(mktemp -d /tmp/letrado-pg.XXXXXX)
  chown "$user" "$scratch_postgresql"
  scratch_postgresql_tree=$scratch_postgresql/tree
  mkdir -p "$scratch_postgresql_tree$bindir" "$scratch_postgresql_tree$pkglibdir" \
    "$scratch_postgresql_tree$sharedir"
  cp -a "$bindir/." "$scratch_postgresql_tree$bindir/"
  cp -as "$pkglibdir/." "$scratch_postgresql_tree$pkglibdir/"
  cp -a "$sharedir/." "$scratch_postgresql_tree$sharedir/"
  # Nothing of letrado's from the system's directories.
  rm -f "$scratch_postgresql_tree$pkglibdir"/letrado* "$scratch_postgresql_tree$sharedir"/extension/letrado*
  bindir=$scratch_postgresql_tree$bindir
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
