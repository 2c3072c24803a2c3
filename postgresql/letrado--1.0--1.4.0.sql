-- letrado 1.4.0: what 1.0 lacked. CREATE EXTENSION letrado runs
-- letrado--1.0.sql and then this script, and ALTER EXTENSION letrado UPDATE
-- runs this one alone, so a new database and an updated one hold the same
-- functions.
\echo Use "ALTER EXTENSION letrado UPDATE" to load this file. \quit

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
                                        ascii boolean DEFAULT false)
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
COMMENT ON FUNCTION letrado_spell_money(numeric, text, boolean, boolean, text, boolean, boolean) IS
  'The amount of money in words from the numeric''s exact digits, rounded half up to the '
  'currency''s places; currency an ISO code of letrado_currencies() or '''' for the bare number; '
  'form a template or a named form''s name (''sunat'', ''mx'', ...), NULL for the currency''s own '
  'line. A double precision amount must be cast: amount::text::numeric keeps its shortest '
  'digits. Raises an error for a refused row.';
COMMENT ON FUNCTION letrado_try_spell_money(numeric, text, boolean, boolean, text, boolean, boolean) IS
  'letrado_spell_money, with NULL instead of an error for a refused row.';
COMMENT ON FUNCTION letrado_cheque_lines(text, integer, integer, integer, text) IS
  'The words laid on a cheque''s lines of width characters (the first of first_width), never '
  'broken, the rest of each line filled with fill ('''' for none), one element a line. Raises an '
  'error when the words do not fit.';
COMMENT ON FUNCTION letrado_try_cheque_lines(text, integer, integer, integer, text) IS
  'letrado_cheque_lines, with NULL instead of an error when the words do not fit.';
COMMENT ON FUNCTION letrado_currencies() IS
  'The currency codes the library knows, in its order.';
COMMENT ON FUNCTION letrado_version() IS
  'The letrado library''s version, which is the extension''s.';
