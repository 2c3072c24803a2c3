-- The functions in a UTF-8 database: the money forms' examples, the exact
-- numeric, the core's text, every cause the SQL can reach, NULLs, the
-- cheque lines and the currency list.
CREATE EXTENSION letrado;
SET client_encoding = 'UTF8';

\i sql/refusal.psql

-- The forms' examples: a row is printed only when the text differs.
SELECT amount, currency, form, got, want
FROM (VALUES
  (118.50, 'PEN', true, false, 'sunat', 'CIENTO DIECIOCHO CON 50/100 SOLES'),
  (1, 'PEN', true, false, 'SON {words} CON {cents}/100 {noun}', 'SON UNO CON 00/100 SOLES'),
  (21000, 'PEN', true, false, 'sunat', 'VEINTIÚN MIL CON 00/100 SOLES'),
  (1000000, 'PEN', true, false, 'sunat', 'UN MILLÓN CON 00/100 SOLES'),
  (2500000.05, 'PEN', true, false, 'sunat', 'DOS MILLONES QUINIENTOS MIL CON 05/100 SOLES'),
  (116, 'VES', true, false, 'con', 'CIENTO DIECISÉIS BOLÍVARES CON 00/100'),
  (2000000, 'COP', true, false, 'm-cte', 'DOS MILLONES DE PESOS M/CTE'),
  (2000000.50, 'COP', false, false, 'm-cte', 'dos millones de pesos con 50/100 M/CTE'),
  (1500, 'MXN', true, true, '({words} {noun} {cents}/100 M.N.)', '(UN MIL QUINIENTOS PESOS 00/100 M.N.)'),
  (1001000000, 'MXN', false, true, NULL, 'un mil un millones de pesos 00/100 M.N.'),
  (12, 'CRC', false, false, '{words} {noun} con {cents words}', 'doce colones con cero céntimos'),
  (12, 'EUR', false, false, 'cents-words', 'doce euros'),
  (31.21, 'GBP', false, false, 'sunat', 'treinta y una con 21/100 libras'),
  (21, '', false, false, 'SON {words}', 'SON veintiuno'),
  (-12.5, 'EUR', false, false, 'con', 'menos doce euros con 50/100'),
  (-0.5, 'EUR', false, false, 'con', 'menos cero euros con 50/100'),
  (1000, 'GBP', false, true, 'sunat', 'un mil con 00/100 libras'),
  (5, 'MXN', false, false, '{{{words}}} [[{noun}]]', '{cinco} [pesos]'),
  (123456.78, 'MXN', false, false, NULL, 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'),
  (1000000, 'MXN', false, false, NULL, 'un millón de pesos 00/100 M.N.'),
  (1234.56, 'MXN', false, false, 'mx', 'mil doscientos treinta y cuatro pesos 56/100 M.N.'),
  (1234.56, 'USD', false, false, 'me', 'mil doscientos treinta y cuatro dólares 56/100 M.E.'),
  (1234.56, 'USD', false, false, 'fraction', 'mil doscientos treinta y cuatro dólares 56/100')
) AS t(amount, currency, upper, un_mil, form, want),
LATERAL letrado_spell_money(amount, currency, upper => upper, form => form, un_mil => un_mil) AS got
WHERE got IS DISTINCT FROM want;

-- The options as arguments: cents in words, ASCII letters, and a named
-- form's name giving exactly its template's text.
SELECT letrado_spell_money(31.21, 'GBP', cents_in_words => true) AS cents_words,
       letrado_spell_money(21000, 'PEN', true, form => 'sunat', ascii => true) AS ascii,
       letrado_spell_money(118.50, 'PEN', true, form => 'sunat')
         = letrado_spell_money(118.50, 'PEN', true, form => '{words} con {cents}/100 {noun}')
         AS name_is_template;

-- A form's name in any case is the library's to match, an unknown one
-- refused with the names; '' and NULL are SpellMoney's own line.
SELECT form, letrado_try_spell_money(118.50, 'PEN', true, form => form) AS words
FROM (VALUES ('SUNAT'), ('Sunat'), ('M-CTE'), ('sunta'), (''), (NULL)) AS t(form);
SELECT r.* FROM refusal($$SELECT letrado_spell_money(118.50, 'PEN', form => 'sunta')$$) AS r;

-- The numeric's own digits: 0.285 rounds up (a double would hold
-- 0.28499...), 2^53 + 1 and 39 digits are exact, and the zeros of a wide
-- scale change nothing.
SELECT amount, letrado_spell_money(amount, currency)
FROM (VALUES
  (0.285, 'MXN'),
  (0.005, 'EUR'),
  (0.004999999999999999999999, 'EUR'),
  (9007199254740993, ''),
  (999999999999999999999999999999999999999, ''),
  (-0.004, 'EUR'),
  (1.50000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000, 'CLP')
) AS t(amount, currency);

-- The core's text, from a double by the core's own steps, and from a
-- numeric's exact digits: 0.285 is 28 as a double (which lies below it)
-- and 29 as typed; 118.5 at 20 places is its typed digits. A numeric
-- literal is a numeric; an integer one goes to the double, which holds it.
SELECT amount, places, letrado_spell(amount, places)
FROM (VALUES (123456.78::float8, 2), (0.25, 2), (-0.4, 0), (1e39, 0), (0.285, 2))
  AS t(amount, places);
SELECT amount, places, letrado_spell(amount, places)
FROM (VALUES (123456.78::numeric, 2), (0.285, 2), (118.5, 20), (9007199254740993, 0),
             (-0.004, 2), (-0.4, 0), (118.50000000000000000000000000000000000000, 1))
  AS t(amount, places);
SELECT letrado_spell(0.25) AS default_places, letrado_spell(21, 0) AS integer_literal,
       pg_typeof(0.25) AS literal_type;

-- Every cause the SQL can reach, the library's as it is: SQLSTATE 22003
-- for too-large and scaled-overflow, 22023 for the rest, the cause's name
-- first in the message, the input as given in DETAIL (118.50, not 118.5).
SELECT label, r.*
FROM (VALUES
  ('10^39', $$SELECT letrado_spell_money(1e39, 'MXN')$$),
  ('scale kept in detail', $$SELECT letrado_spell_money(118.50, 'XXX')$$),
  ('wide scale in detail', $$SELECT letrado_spell_money(1.5::numeric(300, 200), 'XXX')$$),
  ('rounds to 10^39', $$SELECT letrado_spell_money(999999999999999999999999999999999999999.995, 'MXN')$$),
  ('120 digits', $$SELECT letrado_spell_money(1e120, 'MXN')$$),
  ('numeric infinity', $$SELECT letrado_spell_money('-Infinity'::numeric, 'MXN')$$),
  ('numeric NaN', $$SELECT letrado_spell_money('NaN'::numeric, 'MXN')$$),
  ('too long', $$SELECT letrado_spell_money(('0.' || repeat('1', 120))::numeric, 'MXN')$$),
  ('unknown currency', $$SELECT letrado_spell_money(1, 'XXX')$$),
  ('lower-case currency', $$SELECT letrado_spell_money(1, 'mxn')$$),
  ('fraction, bare number', $$SELECT letrado_spell_money(1.5, '')$$),
  ('form too long', $$SELECT letrado_spell_money(1, 'MXN', form => '{words}' || repeat('x', 194))$$),
  ('form control byte', $$SELECT letrado_spell_money(1, 'MXN', form => E'{words}\t{noun}')$$),
  ('form unknown field', $$SELECT letrado_spell_money(1, 'MXN', form => '{words} {nope}')$$),
  ('form repeated field', $$SELECT letrado_spell_money(1, 'MXN', form => '{words} {noun} {noun}')$$),
  ('form words in brackets', $$SELECT letrado_spell_money(5, 'MXN', form => '[{words}] {noun}')$$),
  ('form no words', $$SELECT letrado_spell_money(5, 'MXN', form => 'sin palabras {noun}')$$),
  ('form stray bracket', $$SELECT letrado_spell_money(5, 'MXN', form => '{words} ]')$$),
  ('form cents, 0 places', $$SELECT letrado_spell_money(5, 'CLP', form => 'fraction')$$),
  ('form noun, bare number', $$SELECT letrado_spell_money(5, '', form => '{words} {noun}')$$),
  ('form with cents words', $$SELECT letrado_spell_money(5, 'MXN', cents_in_words => true, form => 'con')$$),
  ('ascii, other letter', $$SELECT letrado_spell_money(5, 'MXN', form => '{words} à', ascii => true)$$),
  ('core NaN', $$SELECT letrado_spell('NaN'::float8, 2)$$),
  ('core infinity', $$SELECT letrado_spell('Infinity'::float8, 2)$$),
  ('core too large', $$SELECT letrado_spell(1e40, 2)$$),
  ('core scaled overflow', $$SELECT letrado_spell(1e300::float8, 10)$$),
  ('core places 21', $$SELECT letrado_spell(2.5::float8, 21)$$),
  ('core places -1', $$SELECT letrado_spell(2.5::float8, -1)$$),
  ('numeric places 21', $$SELECT letrado_spell(2.5, 21)$$),
  ('numeric too large', $$SELECT letrado_spell(1e39, 0)$$),
  ('numeric NaN', $$SELECT letrado_spell('NaN'::numeric, 2)$$),
  ('numeric NaN, places 21', $$SELECT letrado_spell('NaN'::numeric, 21)$$),
  ('numeric infinity', $$SELECT letrado_spell('Infinity'::numeric, 2)$$),
  ('money NaN, unknown currency', $$SELECT letrado_spell_money('NaN'::numeric, 'XXX')$$)
) AS t(label, query), LATERAL refusal(query) AS r;

-- NULL: any argument but form gives NULL; a NULL form is the currency's own.
SELECT letrado_spell_money(NULL, 'MXN') IS NULL AS null_amount,
       letrado_spell_money(1, NULL) IS NULL AS null_currency,
       letrado_spell_money(1, 'MXN', NULL) IS NULL AS null_upper,
       letrado_spell_money(1, 'MXN', ascii => NULL) IS NULL AS null_ascii,
       letrado_spell_money(1, 'MXN', form => NULL) AS null_form,
       letrado_spell(NULL, 2) IS NULL AS null_core,
       letrado_cheque_lines(NULL, 10) IS NULL AS null_words,
       letrado_cheque_lines('UNO', 10, fill => NULL) IS NULL AS null_fill;

-- The cheque line's examples, and an accented word counted as characters.
SELECT first_width, width, lines, fill,
       letrado_cheque_lines('MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', width, lines,
                            first_width, fill) AS laid
FROM (VALUES (60, 60, 1, '*'), (30, 40, 2, '*'), (60, 60, 2, '-'), (60, 60, 2, ''))
  AS t(first_width, width, lines, fill);
SELECT letrado_cheque_lines('VEINTIÚN MIL PESOS', 12, 2) AS accented,
       letrado_cheque_lines('UNO', 3) AS exact_width,
       letrado_cheque_lines('UNO', 4) AS gap_of_one;

SELECT label, r.*
FROM (VALUES
  ('three lines needed', $$SELECT letrado_cheque_lines('MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', 20, 2)$$),
  ('word too long', $$SELECT letrado_cheque_lines('DOSCIENTOS', 5)$$),
  ('double blank', $$SELECT letrado_cheque_lines('UNO  DOS', 20)$$),
  ('empty text', $$SELECT letrado_cheque_lines('', 20)$$),
  ('line feed', $$SELECT letrado_cheque_lines(E'UNO\nDOS', 20)$$),
  ('width 0', $$SELECT letrado_cheque_lines('UNO', 0)$$),
  ('width 1001', $$SELECT letrado_cheque_lines('UNO', 1001)$$),
  ('first width 0', $$SELECT letrado_cheque_lines('UNO', 10, 1, 0)$$),
  ('21 lines', $$SELECT letrado_cheque_lines('UNO', 10, 21)$$),
  ('fill blank', $$SELECT letrado_cheque_lines('UNO', 10, fill => ' ')$$),
  ('fill of two', $$SELECT letrado_cheque_lines('UNO', 10, fill => '**')$$),
  ('fill accented', $$SELECT letrado_cheque_lines('UNO', 10, fill => 'é')$$)
) AS t(label, query), LATERAL refusal(query) AS r;

-- The letrado_try_ twins: the same text for a good row, NULL (and no
-- error) for a refused one, so a report over bad rows still runs.
SELECT letrado_try_spell_money(118.50, 'PEN', true, form => 'sunat') AS good_money,
       letrado_try_spell_money(1e39, 'MXN') IS NULL AS too_large,
       letrado_try_spell_money(1, 'XXX') IS NULL AS unknown_currency,
       letrado_try_spell_money(5, 'MXN', form => '{words} {nope}') IS NULL AS bad_form,
       letrado_try_spell_money(1, 'MXN', form => NULL) AS null_form,
       letrado_try_spell_money(NULL, 'MXN') IS NULL AS null_amount;
SELECT letrado_try_spell(0.25::float8) AS good_core,
       letrado_try_spell('NaN'::float8, 2) IS NULL AS core_nan,
       letrado_try_spell(0.285, 2) AS good_numeric,
       letrado_try_spell(2.5, 21) IS NULL AS places_21,
       letrado_try_cheque_lines('UNO DOS', 4, 2) AS good_lines,
       letrado_try_cheque_lines('DOSCIENTOS', 5) IS NULL AS word_too_long,
       letrado_try_cheque_lines('UNO', 0) IS NULL AS width_0;
SELECT count(*) AS rows, count(words) AS spelled
FROM (VALUES ('1.50'), ('1e39'), ('2.25'), ('NaN')) AS t(amount),
     letrado_try_spell_money(amount::numeric, 'EUR') AS words;
-- A database's own error is no refused row: the twins raise it too.
SELECT label, r.*
FROM (VALUES
  ('try, not a numeric', $$SELECT letrado_try_spell_money('1,50', 'EUR')$$)
) AS t(label, query), LATERAL refusal(query) AS r;

-- Every function of the extension is described for \df+, and the
-- extension's version is the library's.
SELECT p.oid::regprocedure AS undescribed
FROM pg_proc AS p
JOIN pg_depend AS d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
JOIN pg_extension AS e ON e.oid = d.refobjid AND e.extname = 'letrado'
WHERE obj_description(p.oid, 'pg_proc') IS NULL;
SELECT extversion = letrado_version() AS version_is_the_librarys, letrado_version() ~ '^[0-9]+\.[0-9]+\.[0-9]+$' AS plain
FROM pg_extension WHERE extname = 'letrado';

-- The named forms by the library's list of names, each in capitals too.
SELECT name, letrado_spell_money(309.51, 'BOB', form => name) AS words,
       letrado_spell_money(309.51, 'BOB', form => upper(name))
         = letrado_spell_money(309.51, 'BOB', form => name) AS any_case
FROM letrado_form_names() AS name;

-- The currencies, each spelling one of its units.
SELECT code, letrado_spell_money(1, code) FROM letrado_currencies() AS code;
