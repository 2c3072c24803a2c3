# Sourced by scripts/test-mariadb.sh and bench/mariadb_bench.sh:
# start_scratch_mariadb PLUGIN_DIR starts a MariaDB server of the script's
# own that loads functions from PLUGIN_DIR (an absolute path: a relative one
# resolves under the server's base directory, and SONAME takes no path), and
# stops it when the script ends however it ends. It sets
# scratch_mariadb_socket, and scratch_mariadb_client (the mariadb command
# line connected to it as root over that socket), and scratch_mariadb_log.
#
# mariadb-install-db and mariadbd run as an unprivileged user (runuser; CI
# runs as root; the user is LETRADO_MARIADB_USER, or nobody) in a scratch
# directory that holds the data, the log and the socket, with
# --no-defaults (no /etc/mysql configuration is read) and
# --skip-networking: nothing listens on TCP.

start_scratch_mariadb() {
  local plugin_dir user
  plugin_dir=$(cd "$1" && pwd)
  user=${LETRADO_MARIADB_USER:-nobody}
  id "$user" >/dev/null
  scratch_mariadb=$(mktemp -d /tmp/letrado-mariadb.XXXXXX)
  chmod 755 "$scratch_mariadb"
  chown "$user" "$scratch_mariadb"
  scratch_mariadb_socket="$scratch_mariadb/mariadb.sock"
  scratch_mariadb_log="$scratch_mariadb/server.log"
  trap stop_scratch_mariadb EXIT
  runuser -u "$user" -- mariadb-install-db --no-defaults --datadir="$scratch_mariadb/data" \
    --auth-root-authentication-method=normal --skip-test-db >"$scratch_mariadb/install.log" 2>&1 ||
    { cat "$scratch_mariadb/install.log" >&2; return 1; }
  runuser -u "$user" -- mariadbd --no-defaults --datadir="$scratch_mariadb/data" \
    --socket="$scratch_mariadb_socket" --skip-networking --plugin-dir="$plugin_dir" \
    --pid-file="$scratch_mariadb/mariadbd.pid" --log-error="$scratch_mariadb_log" \
    --innodb-buffer-pool-size=256M --max-connections=64 --skip-log-bin \
    >"$scratch_mariadb/mariadbd.out" 2>&1 &
  scratch_mariadb_pid=$!
  scratch_mariadb_client=(mariadb --no-defaults --socket="$scratch_mariadb_socket" -u root)
  local tries=0
  until "${scratch_mariadb_client[@]}" -e 'SELECT 1' >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$scratch_mariadb_pid" 2>/dev/null; then
      echo "the scratch MariaDB server did not start:" >&2
      cat "$scratch_mariadb_log" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_scratch_mariadb() {
  # The server itself is signalled (runuser would say it was killed).
  if [ -s "$scratch_mariadb/mariadbd.pid" ]; then
    kill "$(cat "$scratch_mariadb/mariadbd.pid")" 2>/dev/null || true
  fi
  if [ -n "${scratch_mariadb_pid:-}" ]; then
    wait "$scratch_mariadb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch_mariadb"
}
