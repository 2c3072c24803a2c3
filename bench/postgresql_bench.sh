#!/usr/bin/env bash
# The PostgreSQL extension's speed, a benchmark and not a test: rows per
# second of sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))) over
# a million rows, against the same query with to_char(n::numeric / 100,
# 'FM999G999G990D00'), in one run on a server of the script's own
# (scripts/scratch-postgresql.sh), one process (no parallel workers), the
# best of five runs of each; the other functions' rates beside them (the
# words read back from a table of the money lines). Prints the rates and
# the money line's ratio to to_char; with
# --check, exits 1 when the function costs more than 3 times to_char.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/postgresql"
make -s
. "$root/scripts/scratch-postgresql.sh"
start_scratch_postgresql
make -s install DESTDIR="$scratch_postgresql_tree"

psql -X -q -v ON_ERROR_STOP=1 -d postgres -At -F ' ' <<'SQL' | tee "$scratch_postgresql/rates"
CREATE EXTENSION letrado;
CREATE TABLE amounts AS SELECT n FROM generate_series(1, 1000000) AS n;
VACUUM ANALYZE amounts;
CREATE TABLE legends AS SELECT letrado_spell_money(n::numeric / 100, 'MXN') AS words FROM amounts;
VACUUM ANALYZE legends;
SET max_parallel_workers_per_gather = 0;
SET jit = off;
CREATE FUNCTION rows_per_second(query text) RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  started timestamptz;
  best interval;
BEGIN
  EXECUTE query;  -- warm: the table in shared buffers
  FOR run IN 1..5 LOOP
    started := clock_timestamp();
    EXECUTE query;
    best := least(best, clock_timestamp() - started);
  END LOOP;
  RETURN round(1000000 / extract(epoch FROM best));
END $$;
SELECT 'to_char', rows_per_second($$SELECT sum(length(to_char(n::numeric / 100, 'FM999G999G990D00'))) FROM amounts$$);
SELECT 'letrado_spell_money', rows_per_second($$SELECT sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))) FROM amounts$$);
SELECT 'letrado_spell_money_sunat', rows_per_second($$SELECT sum(length(letrado_spell_money(n::numeric / 100, 'PEN', true, form => 'sunat'))) FROM amounts$$);
SELECT 'letrado_spell_numeric', rows_per_second($$SELECT sum(length(letrado_spell(n::numeric / 100, 2))) FROM amounts$$);
SELECT 'letrado_spell_double', rows_per_second($$SELECT sum(length(letrado_spell(n / 100.0::float8, 2))) FROM amounts$$);
SELECT 'letrado_read_money', rows_per_second($$SELECT sum(letrado_read_money(words, 'MXN')) FROM legends$$);
SELECT 'letrado_spell_date', rows_per_second($$SELECT sum(length(letrado_spell_date(date '2000-01-01' + n % 3000000))) FROM amounts$$);
SQL
to_char=$(awk '$1 == "to_char" { print $2 }' "$scratch_postgresql/rates")
money=$(awk '$1 == "letrado_spell_money" { print $2 }' "$scratch_postgresql/rates")
ratio=$(awk -v a="$to_char" -v b="$money" 'BEGIN { printf "%.2f", a / b }')
echo "letrado_spell_money costs $ratio times to_char (target: at most 3)"
if [ "${1:-}" = "--check" ]; then
  awk -v r="$ratio" 'BEGIN { exit !(r <= 3) }'
fi
