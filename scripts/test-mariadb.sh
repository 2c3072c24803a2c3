#!/usr/bin/env bash
# Builds the MariaDB/MySQL loadable functions (mariadb/), starts a MariaDB
# server of its own that loads them from the build's folder
# (scripts/scratch-mariadb.sh: an unprivileged user, a Unix socket in a
# scratch folder, no TCP, stopped however the script ends), and runs
# mariadb/tests/run_tests.py against it, which prints
# "mariadb: N passed, N failed". Needs the native preset's command and
# library (cmake --workflow --preset native), which the corpus is compared
# with. Run as root, as CI does: runuser needs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
native="$root/build/native"
for file in "$native/letrado" "$native/libletrado_money.so"; do
  [ -e "$file" ] || { echo "$file is missing: build the native preset first" >&2; exit 1; }
done

"$root/scripts/build-static-library.sh" >/dev/null
make -s -C "$root/mariadb" OUT="$root/build/mariadb"
"$root/scripts/check-extension-module.sh" "$root/build/mariadb/letrado_udf.so"

. "$root/scripts/scratch-mariadb.sh"
start_scratch_mariadb "$root/build/mariadb"

python3 "$root/mariadb/tests/run_tests.py" --socket "$scratch_mariadb_socket" \
  --log "$scratch_mariadb_log" --source "$root" --command "$native/letrado" \
  --library "$native/libletrado_money.so"
