-- letrado 1.0: amounts of money in Spanish words (letrado.c implements them).
\echo Use "CREATE EXTENSION letrado" to load this file. \quit

-- The core's text: the integral part in words, the fraction over a power
-- of ten. letrado_spell(0.25) is 'cero 25 / 100'.
CREATE FUNCTION letrado_spell(amount double precision, places integer DEFAULT 2)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The money forms from the numeric's exact digits. form is a template or a
-- named form's name ('sunat', 'mx', 'con', ...); NULL (the default) is the
-- currency's own form, so this one is not STRICT: any other NULL argument
-- gives NULL, as STRICT would.
CREATE FUNCTION letrado_spell_money(amount numeric, currency text,
                                    upper boolean DEFAULT false,
                                    cents_in_words boolean DEFAULT false,
                                    form text DEFAULT NULL,
                                    un_mil boolean DEFAULT false,
                                    ascii boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'letrado_spell_money'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

-- The words laid on a cheque's lines, the rest of each line filled. A NULL
-- first_width (the default) is width, so this one is not STRICT either:
-- any other NULL argument gives NULL.
CREATE FUNCTION letrado_cheque_lines(words text, width integer,
                                     lines integer DEFAULT 1,
                                     first_width integer DEFAULT NULL,
                                     fill text DEFAULT '*')
RETURNS text[]
AS 'MODULE_PATHNAME', 'letrado_cheque_lines'
LANGUAGE C IMMUTABLE CALLED ON NULL INPUT PARALLEL SAFE;

-- The currency codes the library knows.
CREATE FUNCTION letrado_currencies()
RETURNS SETOF text
AS 'MODULE_PATHNAME', 'letrado_currencies'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE ROWS 20;
