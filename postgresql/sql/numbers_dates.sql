-- Numbers, ordinals and dates in words: the rules' examples, each option
-- as a named argument, the letter cases of the money line, the refusals
-- and the letrado_try_ twins. A row is printed only when it differs.
CREATE EXTENSION IF NOT EXISTS letrado;
SET client_encoding = 'UTF8';
\i sql/refusal.psql

SELECT number, got, want
FROM (VALUES
  (3.05, letrado_spell_number(3.05), 'tres coma cero cinco'),
  (3.50, letrado_spell_number(3.50), 'tres coma cincuenta'),
  (0.001, letrado_spell_number(0.001), 'cero coma cero cero uno'),
  (3.0, letrado_spell_number(3.0), 'tres coma cero'),
  (0.1000, letrado_spell_number(0.1000), 'cero coma mil'),
  (21.21, letrado_spell_number(21.21, feminine => true), 'veintiuna coma veintiuno'),
  (201000, letrado_spell_number(201000, feminine => true), 'doscientas una mil'),
  (21, letrado_spell_number(21, apocope => true), 'veintiún'),
  (1001000, letrado_spell_number(1001000, un_mil => true), 'un millón un mil'),
  (-0.5, letrado_spell_number(-0.5), 'menos cero coma cinco'),
  (3.5, letrado_spell_number(3.5, decimal_point => true), 'tres punto cinco'),
  (12.5, letrado_spell_number(12.5, capitalize => true), 'Doce coma cinco'),
  (21, letrado_spell_number(21, upper => true, ascii => true), 'VEINTIUNO'),
  (1.5, letrado_spell_number(1.5::numeric(10, 4)), 'uno coma cinco mil')
) AS t(number, got, want)
WHERE got IS DISTINCT FROM want;

SELECT number, got, want
FROM (VALUES
  (21, letrado_spell_ordinal(21), 'vigesimoprimero'),
  (21, letrado_spell_ordinal(21, feminine => true), 'vigesimoprimera'),
  (31, letrado_spell_ordinal(31, feminine => true), 'trigésima primera'),
  (1, letrado_spell_ordinal(1, apocope => true), 'primer'),
  (13, letrado_spell_ordinal(13, apocope => true), 'decimotercer'),
  (121, letrado_spell_ordinal(121), 'centésimo vigesimoprimero'),
  (2345, letrado_spell_ordinal(2345), 'dosmilésimo tricentésimo cuadragésimo quinto'),
  (2000, letrado_spell_ordinal(2000, upper => true, feminine => true), 'DOSMILÉSIMA')
) AS t(number, got, want)
WHERE got IS DISTINCT FROM want;

SELECT day, got, want
FROM (VALUES
  (date '2025-03-15', letrado_spell_date('2025-03-15'), 'quince de marzo de dos mil veinticinco'),
  (date '2001-01-01', letrado_spell_date('2001-01-01'), 'uno de enero de dos mil uno'),
  (date '2025-05-01', letrado_spell_date('2025-05-01', day_first => true), 'primero de mayo de dos mil veinticinco'),
  (date '2025-03-21', letrado_spell_date('2025-03-21', notarial => true), 'a los veintiún días del mes de marzo del año dos mil veinticinco'),
  (date '2025-03-01', letrado_spell_date('2025-03-01', notarial => true), 'al primer día del mes de marzo del año dos mil veinticinco'),
  (date '1990-01-02', letrado_spell_date('1990-01-02', un_mil => true), 'dos de enero de un mil novecientos noventa'),
  (date '2025-03-15', letrado_spell_date('2025-03-15', title => true), 'Quince de Marzo de Dos Mil Veinticinco'),
  (date '0001-01-01', letrado_spell_date('0001-01-01'), 'uno de enero de uno')
) AS t(day, got, want)
WHERE got IS DISTINCT FROM want;

-- The money line's letter cases, which 1.0's function takes now too.
SELECT letrado_spell_money(1500, 'MXN', title => true) AS title,
       letrado_spell_money(1500, 'MXN', un_mil => true, capitalize => true,
                           form => '({words} {noun} {cents}/100 M.N.)') AS capitalize,
       letrado_try_spell_money(1500, 'MXN', title => true) AS try_title;

SELECT label, r.*
FROM (VALUES
  ('number 10^39', $$SELECT letrado_spell_number(1e39)$$),
  ('number 39 decimals', $$SELECT letrado_spell_number(('0.' || repeat('1', 39))::numeric)$$),
  ('number NaN', $$SELECT letrado_spell_number('NaN')$$),
  ('number upper and title', $$SELECT letrado_spell_number(12, upper => true, title => true)$$),
  ('ordinal 0', $$SELECT letrado_spell_ordinal(0)$$),
  ('ordinal 10000', $$SELECT letrado_spell_ordinal(10000)$$),
  ('ordinal -5', $$SELECT letrado_spell_ordinal(-5)$$),
  ('date year 10000', $$SELECT letrado_spell_date('10000-01-01')$$),
  ('date BC', $$SELECT letrado_spell_date('0001-12-31 BC')$$),
  ('date infinity', $$SELECT letrado_spell_date('infinity')$$),
  ('date day first and notarial', $$SELECT letrado_spell_date('2025-03-15', day_first => true, notarial => true)$$),
  ('money capitalize and upper', $$SELECT letrado_spell_money(5, 'MXN', upper => true, capitalize => true)$$)
) AS t(label, query), LATERAL refusal(query) AS r;

SELECT letrado_try_spell_number(1e39) IS NULL AS number_null,
       letrado_try_spell_ordinal(0) IS NULL AS ordinal_null,
       letrado_try_spell_date('10000-01-01') IS NULL AS date_null,
       letrado_try_spell_number(2.5) AS number_good,
       letrado_try_spell_ordinal(3, apocope => true) AS ordinal_good,
       letrado_try_spell_date('2025-03-15', notarial => true) AS date_good;

-- The volatility and parallel safety of the new functions.
SELECT p.oid::regprocedure AS function, p.provolatile AS volatility, p.proparallel AS parallel
FROM pg_proc AS p
WHERE p.proname ~ '^letrado_(try_)?spell_(number|ordinal|date)$'
ORDER BY p.proname;
