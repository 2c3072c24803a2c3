-- letrado 1.4.0: what 1.0 lacked. CREATE EXTENSION letrado runs
-- letrado--1.0.sql and then this script, and ALTER EXTENSION letrado UPDATE
-- runs this one alone, so a new database and an updated one hold the same
-- functions.
\echo Use "ALTER EXTENSION letrado UPDATE" to load this file. \quit

-- The named forms' names, as the library lists them.
CREATE FUNCTION letrado_form_names()
RETURNS SETOF text
AS 'MODULE_PATHNAME', 'letrado_form_names'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 10;

CREATE FUNCTION letrado_version()
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_version'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The core form of a numeric's exact digits. A numeric literal (118.5)
-- comes here; an integer one goes to the double precision function, which
-- PostgreSQL prefers for it and which holds every integer exactly.
CREATE FUNCTION letrado_spell(amount numeric, places integer DEFAULT 2)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_numeric'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The letrado_try_ twins: the same texts, and NULL where their namesakes
-- raise an error for a refused row, so that one bad row does not abort a
-- report or a cheque run.
CREATE FUNCTION letrado_try_spell(amount double precision, places integer DEFAULT 2)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION letrado_try_spell(amount numeric, places integer DEFAULT 2)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell_numeric'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION letrado_try_spell_money(amount numeric, currency text,
                                        upper boolean DEFAULT false,
                                        cents_in_words boolean DEFAULT false,
                                        form text DEFAULT NULL,
                                        un_mil boolean DEFAULT false,
                                        ascii boolean DEFAULT false,
                                        capitalize boolean DEFAULT false,
                                        title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell_money'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

CREATE FUNCTION letrado_try_cheque_lines(words text, width integer,
                                         lines integer DEFAULT 1,
                                         first_width integer DEFAULT NULL,
                                         fill text DEFAULT '*')
RETURNS text[]
AS 'MODULE_PATHNAME', 'letrado_try_cheque_lines'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

-- letrado_spell_money takes the letter cases, capitalize and title, as
-- two more arguments after 1.0's seven. A second function of that name
-- would make every call that leaves them out ambiguous, and dropping 1.0's
-- would fail where a view or an index uses it; so 1.0's function takes
-- the new arguments in place, from a function declared as it is now, and
-- keeps its identity (the C code reads the cases when they are given).
CREATE FUNCTION letrado_spell_money_1_4(amount numeric, currency text,
                                        upper boolean DEFAULT false,
                                        cents_in_words boolean DEFAULT false,
                                        form text DEFAULT NULL,
                                        un_mil boolean DEFAULT false,
                                        ascii boolean DEFAULT false,
                                        capitalize boolean DEFAULT false,
                                        title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_money'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;
UPDATE pg_catalog.pg_proc AS old
SET pronargs = new.pronargs, pronargdefaults = new.pronargdefaults,
    proargtypes = new.proargtypes, proargnames = new.proargnames,
    proargdefaults = new.proargdefaults
FROM pg_catalog.pg_proc AS new
WHERE old.oid = 'letrado_spell_money(numeric, text, boolean, boolean, text, boolean, boolean)'::regprocedure
  AND new.oid = 'letrado_spell_money_1_4(numeric, text, boolean, boolean, text, boolean, boolean, boolean, boolean)'::regprocedure;
DROP FUNCTION letrado_spell_money_1_4(numeric, text, boolean, boolean, text, boolean, boolean, boolean, boolean);

-- Numbers, ordinals and dates in words, each option a named argument.
CREATE FUNCTION letrado_spell_number(number numeric, upper boolean DEFAULT false,
                                     feminine boolean DEFAULT false,
                                     apocope boolean DEFAULT false,
                                     decimal_point boolean DEFAULT false,
                                     un_mil boolean DEFAULT false, ascii boolean DEFAULT false,
                                     capitalize boolean DEFAULT false,
                                     title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_number'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_try_spell_number(number numeric, upper boolean DEFAULT false,
                                         feminine boolean DEFAULT false,
                                         apocope boolean DEFAULT false,
                                         decimal_point boolean DEFAULT false,
                                         un_mil boolean DEFAULT false, ascii boolean DEFAULT false,
                                         capitalize boolean DEFAULT false,
                                         title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell_number'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION letrado_spell_ordinal(number integer, upper boolean DEFAULT false,
                                      feminine boolean DEFAULT false,
                                      apocope boolean DEFAULT false, ascii boolean DEFAULT false,
                                      capitalize boolean DEFAULT false,
                                      title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_ordinal'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_try_spell_ordinal(number integer, upper boolean DEFAULT false,
                                          feminine boolean DEFAULT false,
                                          apocope boolean DEFAULT false, ascii boolean DEFAULT false,
                                          capitalize boolean DEFAULT false,
                                          title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell_ordinal'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION letrado_spell_date(day date, upper boolean DEFAULT false,
                                   day_first boolean DEFAULT false,
                                   notarial boolean DEFAULT false, un_mil boolean DEFAULT false,
                                   ascii boolean DEFAULT false, capitalize boolean DEFAULT false,
                                   title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_date'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_try_spell_date(day date, upper boolean DEFAULT false,
                                       day_first boolean DEFAULT false,
                                       notarial boolean DEFAULT false, un_mil boolean DEFAULT false,
                                       ascii boolean DEFAULT false, capitalize boolean DEFAULT false,
                                       title boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_try_spell_date'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The words read back: the exact amount a line of words says, and whether
-- it says the figures' amount. core reads the core form (currency '').
CREATE FUNCTION letrado_read_money(words text, currency text, core boolean DEFAULT false)
RETURNS numeric
AS 'MODULE_PATHNAME', 'letrado_read_money'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_try_read_money(words text, currency text, core boolean DEFAULT false)
RETURNS numeric
AS 'MODULE_PATHNAME', 'letrado_try_read_money'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_check_money(amount numeric, currency text, words text,
                                    core boolean DEFAULT false)
RETURNS boolean
AS 'MODULE_PATHNAME', 'letrado_check_money'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION letrado_try_check_money(amount numeric, currency text, words text,
                                        core boolean DEFAULT false)
RETURNS boolean
AS 'MODULE_PATHNAME', 'letrado_try_check_money'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- What \df+ shows of each.
COMMENT ON FUNCTION letrado_spell(double precision, integer) IS
  'The core form of a double by the core''s own double steps: the integral part in words and the '
  'fraction over a power of ten, places 0..20 (letrado_spell(0.25::float8) is ''cero 25 / 100''). '
  'Raises an error for a refused amount.';
COMMENT ON FUNCTION letrado_try_spell(double precision, integer) IS
  'letrado_spell, with NULL instead of an error for a refused amount.';
COMMENT ON FUNCTION letrado_spell(numeric, integer) IS
  'The core form of the numeric''s exact digits, rounded half up to places 0..20 '
  '(letrado_spell(0.285, 2) is ''cero 29 / 100''). Raises an error for a refused amount.';
COMMENT ON FUNCTION letrado_try_spell(numeric, integer) IS
  'letrado_spell, with NULL instead of an error for a refused amount.';
COMMENT ON FUNCTION letrado_spell_money(numeric, text, boolean, boolean, text, boolean, boolean, boolean, boolean) IS
  'The amount of money in words from the numeric''s exact digits, rounded half up to the '
  'currency''s places; currency an ISO code of letrado_currencies() or '''' for the bare number; '
  'form a template or a named form''s name (''sunat'', ''mx'', ...), NULL for the currency''s own '
  'line; capitalize and title raise the first letter of the text or of each word. A double '
  'precision amount must be cast: amount::text::numeric keeps its shortest digits. Raises an '
  'error for a refused row.';
COMMENT ON FUNCTION letrado_try_spell_money(numeric, text, boolean, boolean, text, boolean, boolean, boolean, boolean) IS
  'letrado_spell_money, with NULL instead of an error for a refused row.';
COMMENT ON FUNCTION letrado_cheque_lines(text, integer, integer, integer, text) IS
  'The words laid on a cheque''s lines of width characters (the first of first_width), never '
  'broken, the rest of each line filled with fill ('''' for none), one element a line. Raises an '
  'error when the words do not fit.';
COMMENT ON FUNCTION letrado_try_cheque_lines(text, integer, integer, integer, text) IS
  'letrado_cheque_lines, with NULL instead of an error when the words do not fit.';
COMMENT ON FUNCTION letrado_spell_number(numeric, boolean, boolean, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'A number as it is said, from the numeric as written (3.50 is ''tres coma cincuenta''): '
  'feminine and apocope for the integral part before a noun, decimal_point for ''punto''. '
  'Raises an error for a refused number.';
COMMENT ON FUNCTION letrado_try_spell_number(numeric, boolean, boolean, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'letrado_spell_number, with NULL instead of an error for a refused number.';
COMMENT ON FUNCTION letrado_spell_ordinal(integer, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'An ordinal from 1 to 9999 in words (21 is ''vigesimoprimero''), feminine or in its form '
  'before a noun (apocope: ''primer''). Raises an error outside 1..9999.';
COMMENT ON FUNCTION letrado_try_spell_ordinal(integer, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'letrado_spell_ordinal, with NULL instead of an error outside 1..9999.';
COMMENT ON FUNCTION letrado_spell_date(date, boolean, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'A day in words (''quince de marzo de dos mil veinticinco''), day 1 as ''primero'' with '
  'day_first, the notarial ''a los ... días del mes de ... del año ...'' with notarial. Raises '
  'an error for a year outside 1..9999.';
COMMENT ON FUNCTION letrado_try_spell_date(date, boolean, boolean, boolean, boolean, boolean, boolean, boolean) IS
  'letrado_spell_date, with NULL instead of an error for a year outside 1..9999.';
COMMENT ON FUNCTION letrado_read_money(text, text, boolean) IS
  'The exact amount a line of words says, with the currency''s places '
  '(''MIL PESOS 00/100 M.N.'' is 1000.00 for MXN); core reads the core form''s words with the '
  'currency ''''. Raises an error for words that are not an amount, never guessing one.';
COMMENT ON FUNCTION letrado_try_read_money(text, text, boolean) IS
  'letrado_read_money, with NULL instead of an error for words that are not an amount.';
COMMENT ON FUNCTION letrado_check_money(numeric, text, text, boolean) IS
  'Whether a line of words says exactly the amount, rounded as letrado_spell_money rounds it: '
  'false when it says another amount. Raises an error for words that are not an amount.';
COMMENT ON FUNCTION letrado_try_check_money(numeric, text, text, boolean) IS
  'letrado_check_money, with NULL instead of an error for words that are not an amount.';
COMMENT ON FUNCTION letrado_currencies() IS
  'The currency codes the library knows, in its order.';
COMMENT ON FUNCTION letrado_form_names() IS
  'The named forms'' names, in the library''s order: each a form letrado_spell_money takes.';
COMMENT ON FUNCTION letrado_version() IS
  'The letrado library''s version, which is the extension''s.';
