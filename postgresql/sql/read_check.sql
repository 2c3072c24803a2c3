-- The words read back: lines as people write them, read to the exact
-- amount; the check of words against figures; the refusals with where
-- the words stop; the try twins; and the library's own texts read back.
CREATE EXTENSION IF NOT EXISTS letrado;
SET client_encoding = 'UTF8';
\i sql/refusal.psql

SELECT words, currency, got, want
FROM (VALUES
  ('MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', 'MXN', 1234.56),
  ('un millón de pesos', 'MXN', 1000000.00),
  ('VEINTE Y 50/100 SOLES', 'PEN', 20.50),
  ('veintiun mil pesos', 'MXN', 21000.00),
  ('mil pesos', 'CLP', 1000),
  ('menos cinco euros', 'EUR', -5.00),
  ('veintiuno', '', 21)
) AS t(words, currency, want),
LATERAL letrado_read_money(words, currency) AS got
WHERE got::text IS DISTINCT FROM want::text;
SELECT letrado_read_money('ciento dieciocho 50 / 100', '', core => true) AS core,
       letrado_read_money('un millón de pesos', 'MXN') AS with_places,
       pg_typeof(letrado_read_money('mil pesos', 'CLP')) AS type;

SELECT label, r.*
FROM (VALUES
  ('ends too soon', $$SELECT letrado_read_money('veinte y', 'MXN')$$),
  ('ciento cien', $$SELECT letrado_read_money('ciento cien pesos', 'MXN')$$),
  ('accented, in characters', $$SELECT letrado_read_money('veintiún pesos cinco', 'MXN')$$),
  ('wrong currency', $$SELECT letrado_read_money('cinco dólares', 'MXN')$$),
  ('empty', $$SELECT letrado_read_money('', 'MXN')$$),
  ('unknown currency', $$SELECT letrado_read_money('cinco pesos', 'XXX')$$),
  ('check unreadable', $$SELECT letrado_check_money(1500, 'MXN', 'mil quinientos pesos cinco')$$)
) AS t(label, query), LATERAL refusal(query) AS r;

SELECT letrado_check_money(1234.56, 'MXN', 'MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.') AS agrees,
       letrado_check_money(1234.50, 'MXN', 'MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.') AS differs,
       letrado_check_money(118.505, 'PEN', 'CIENTO DIECIOCHO CON 51/100 SOLES') AS rounded,
       letrado_try_check_money(1500, 'MXN', 'mil quinientos pesos cinco') IS NULL AS try_unreadable,
       letrado_try_read_money('veinte y', 'MXN') IS NULL AS try_read;

-- Every text the functions write for a thousand amounts, in three forms
-- and laid on cheque lines, reads back to its amount.
SELECT count(*) AS texts,
       count(*) FILTER (WHERE letrado_read_money(words, 'PEN') = amount) AS read_back,
       count(*) FILTER (WHERE letrado_check_money(amount, 'PEN', laid)) AS laid_agree
FROM (SELECT n * 1234.57 AS amount FROM generate_series(0, 999) AS n) AS a,
     LATERAL (VALUES (NULL), ('sunat'), ('con')) AS f(form),
     LATERAL letrado_spell_money(amount, 'PEN', upper => form IS NOT NULL, form => form) AS words,
     LATERAL array_to_string(letrado_cheque_lines(words, 40, 4), ' ') AS laid;

-- A check is IMMUTABLE and PARALLEL SAFE, as an index or a report needs.
SELECT p.oid::regprocedure AS function, p.provolatile AS volatility, p.proparallel AS parallel
FROM pg_proc AS p
WHERE p.proname ~ '^letrado_(try_)?(read|check)_money$'
ORDER BY p.proname;
