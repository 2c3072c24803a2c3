-- A database on letrado 1.0, with a view and an index on its functions,
-- updated in place: ALTER EXTENSION letrado UPDATE keeps them working and
-- brings every function a new database gets (a new one runs 1.0's script
-- and then the same update scripts).
CREATE EXTENSION letrado VERSION '1.0';
CREATE TABLE invoices (id integer PRIMARY KEY, total numeric(14, 2), currency text);
INSERT INTO invoices VALUES (1, 118.50, 'PEN'), (2, 1234.56, 'MXN');
CREATE VIEW invoice_words AS
SELECT id, letrado_spell_money(total, currency, upper => true,
                               form => CASE currency WHEN 'PEN' THEN 'sunat' END) AS words
FROM invoices;
CREATE INDEX invoices_by_words ON invoices (letrado_spell_money(total, currency));
SELECT extversion FROM pg_extension WHERE extname = 'letrado';

ALTER EXTENSION letrado UPDATE;
SELECT extversion = (SELECT default_version FROM pg_available_extensions WHERE name = 'letrado')
         AS at_default_version,
       extversion = letrado_version() AS version_is_the_librarys
FROM pg_extension WHERE extname = 'letrado';
SELECT * FROM invoice_words ORDER BY id;
-- 1.0's function, kept by the view and the index, takes 1.4.0's arguments.
SELECT letrado_spell_money(total, currency, title => true) AS title,
       letrado_spell_money(total, currency, true, form => 'sunat') AS positional
FROM invoices ORDER BY id;
-- The index is used by the queries written after the update, in a new
-- session as in this one.
SET enable_seqscan = off;
EXPLAIN (COSTS OFF)
SELECT id FROM invoices WHERE letrado_spell_money(total, currency) = 'mil doscientos treinta y cuatro pesos 56/100 M.N.';
\c
SET enable_seqscan = off;
EXPLAIN (COSTS OFF)
SELECT id FROM invoices WHERE letrado_spell_money(total, currency) = 'mil doscientos treinta y cuatro pesos 56/100 M.N.';
SELECT id FROM invoices WHERE letrado_spell_money(total, currency) = 'mil doscientos treinta y cuatro pesos 56/100 M.N.';
RESET enable_seqscan;

-- The functions after the update, as \df lists them.
SELECT p.oid::regprocedure AS function, pg_get_function_result(p.oid) AS result,
       p.provolatile AS volatility, p.proparallel AS parallel, p.proisstrict AS strict
FROM pg_proc AS p
JOIN pg_depend AS d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
JOIN pg_extension AS e ON e.oid = d.refobjid AND e.extname = 'letrado'
ORDER BY p.proname, p.oid::regprocedure::text;
SELECT letrado_try_spell_money(1e39, 'MXN') IS NULL AS try_after_update;
