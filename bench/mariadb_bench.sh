#!/usr/bin/env bash
# The MariaDB loadable functions' speed, a benchmark and not a test: rows
# per second of SUM(LENGTH(letrado_spell_money(x, 'MXN'))) over a million
# DECIMAL(65,2) rows (x = n * 0.01, 0.01 to 10 000.00), against the same
# query with FORMAT(x, 2), in one run on a server of the script's own
# (scripts/scratch-mariadb.sh), the table in the buffer pool, the best of
# five runs of each. Prints the rates and the ratio; with --check, exits 1
# when the function costs more than 2 times FORMAT.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-static-library.sh" >/dev/null
make -s -C "$root/mariadb" OUT="$root/build/mariadb"
. "$root/scripts/scratch-mariadb.sh"
start_scratch_mariadb "$root/build/mariadb"

"${scratch_mariadb_client[@]}" --batch --skip-column-names <<SQL | tee "$scratch_mariadb/rates"
$(cat "$root/mariadb/letrado.sql")
CREATE DATABASE bench;
USE bench;
CREATE TABLE amounts (x DECIMAL(65,2) NOT NULL) ENGINE=InnoDB;
INSERT INTO amounts SELECT seq / 100 FROM seq_1_to_1000000;
DELIMITER //
CREATE PROCEDURE rows_per_second(label VARCHAR(60), query TEXT)
BEGIN
  DECLARE run INT DEFAULT 0;
  DECLARE started DATETIME(6);
  DECLARE best BIGINT DEFAULT NULL;
  SET @query = query;
  PREPARE timed FROM @query;
  EXECUTE timed;  -- warm: the table in the buffer pool
  WHILE run < 5 DO
    SET started = SYSDATE(6);
    EXECUTE timed;
    SET best = LEAST(COALESCE(best, ~0 >> 1), TIMESTAMPDIFF(MICROSECOND, started, SYSDATE(6)));
    SET run = run + 1;
  END WHILE;
  DEALLOCATE PREPARE timed;
  SELECT label, ROUND(1000000 * 1000000 / best);
END //
DELIMITER ;
CALL rows_per_second('FORMAT', 'SELECT SUM(LENGTH(FORMAT(x, 2))) INTO @sum FROM amounts');
CALL rows_per_second('letrado_spell_money', 'SELECT SUM(LENGTH(letrado_spell_money(x, ''MXN''))) INTO @sum FROM amounts');
CALL rows_per_second('letrado_spell_money_sunat', 'SELECT SUM(LENGTH(letrado_spell_money(x, ''PEN'', 1, ''{words} con {cents}/100 {noun}''))) INTO @sum FROM amounts');
CALL rows_per_second('letrado_spell', 'SELECT SUM(LENGTH(letrado_spell(x, 2))) INTO @sum FROM amounts');
SQL
format=$(awk '$1 == "FORMAT" { print $2 }' "$scratch_mariadb/rates")
money=$(awk '$1 == "letrado_spell_money" { print $2 }' "$scratch_mariadb/rates")
ratio=$(awk -v a="$format" -v b="$money" 'BEGIN { printf "%.2f", a / b }')
echo "letrado_spell_money costs $ratio times FORMAT (target: at most 2); $(mariadbd --version | cut -d' ' -f2-4)"
if [ "${1:-}" = "--check" ]; then
  awk -v r="$ratio" 'BEGIN { exit !(r <= 2) }'
fi
