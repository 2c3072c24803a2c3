-- The functions in parallel workers: a million rows summed with parallel
-- costs lowered must run under a Gather whose workers really started, and
-- give the serial result.
CREATE EXTENSION IF NOT EXISTS letrado;
CREATE TABLE amounts AS SELECT n FROM generate_series(1, 1000000) AS n;
ANALYZE amounts;

CREATE FUNCTION workers_launched(query text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  plan jsonb;
BEGIN
  EXECUTE 'EXPLAIN (ANALYZE, FORMAT JSON) ' || query INTO plan;
  RETURN (SELECT max(w::integer)
          FROM jsonb_path_query(plan, 'strict $.**?(@."Node Type" == "Gather")."Workers Launched"') AS w);
END $$;

SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
SET max_parallel_workers_per_gather = 4;

SELECT workers_launched($$SELECT sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))) FROM amounts$$) > 0
  AS money_in_workers;
SELECT workers_launched($$SELECT sum(length(letrado_spell(n / 100.0, 2))) FROM amounts$$) > 0
  AS core_in_workers;

CREATE TEMP TABLE sums AS
SELECT 'parallel' AS run,
       sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))) AS money,
       sum(length(letrado_spell(n / 100.0, 2))) AS core
FROM amounts;

SET max_parallel_workers_per_gather = 0;
SELECT workers_launched($$SELECT sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))) FROM amounts$$)
  IS NULL AS serial_has_no_gather;
INSERT INTO sums
SELECT 'serial', sum(length(letrado_spell_money(n::numeric / 100, 'MXN'))),
       sum(length(letrado_spell(n / 100.0, 2)))
FROM amounts;

SELECT count(DISTINCT (money, core)) = 1 AS same_result, min(money) AS money, min(core) AS core
FROM sums;
