-- The shared tables every host's tests read (tests/*.tsv, from the
-- postgresql/ folder pg_regress runs psql in). A row of the bad inputs is
-- printed only when its cause is not the library's; a value that is not
-- its SQL type's own text (an amount or a number that is no decimal text
-- for numeric, an ordinal for integer, a day for date; a double's, in C's
-- notation, is a float8) never reaches the extension whole (PostgreSQL's
-- input refuses it, or reads it as the value it writes), and those rows
-- are listed apart, with what PostgreSQL made of them. The functions take
-- only their own options as named arguments, so a row giving a call an
-- option it does not take (undefined-option) cannot be written in SQL.
CREATE EXTENSION IF NOT EXISTS letrado;
SET client_encoding = 'UTF8';
\i sql/refusal.psql

-- A table's rows: the header's fields, then the arguments as name=value.
CREATE TEMP TABLE tsv_lines (file text, n serial, line text);
\copy tsv_lines(line) FROM '../tests/shared_bad_inputs.tsv' WITH (FORMAT csv, DELIMITER E'\x01', QUOTE E'\x02')
UPDATE tsv_lines SET file = 'shared_bad_inputs' WHERE file IS NULL;
\copy tsv_lines(line) FROM '../tests/argument_rules.tsv' WITH (FORMAT csv, DELIMITER E'\x01', QUOTE E'\x02')
UPDATE tsv_lines SET file = 'argument_rules' WHERE file IS NULL;
CREATE TEMP VIEW tsv_rows AS
SELECT file, n, fields[1] AS call, fields[2] AS second, fields[3] AS third,
       (SELECT jsonb_object_agg(split_part(f, '=', 1), substr(f, strpos(f, '=') + 1))
        FROM unnest(fields[(CASE file WHEN 'argument_rules' THEN 4 ELSE 3 END):]) AS f) AS args
FROM (SELECT file, n, string_to_array(line, E'\t') AS fields,
             row_number() OVER (PARTITION BY file ORDER BY n) AS k
      FROM tsv_lines WHERE line IS NOT NULL AND line <> '' AND line NOT LIKE '#%') AS t
WHERE k > 1;

-- The SQL call of a row's library call.
CREATE FUNCTION sql_call(call text, a jsonb) RETURNS text LANGUAGE sql AS $$
  SELECT CASE call
    WHEN 'SpellMoneyForm' THEN format(
      'SELECT letrado_spell_money(%L::numeric, %L, upper => %L, cents_in_words => %L, form => %L, un_mil => %L, ascii => %L, capitalize => %L, title => %L)',
      a->>'amount', a->>'currency', 'UPPER' = ANY(o), 'CENTS_WORDS' = ANY(o), a->>'form',
      'UN_MIL' = ANY(o), 'ASCII' = ANY(o), 'CAPITALIZE' = ANY(o), 'TITLE' = ANY(o))
    WHEN 'ChequeLines' THEN format('SELECT letrado_cheque_lines(%L, %s, %s, %s, %L)',
      a->>'text', a->>'width', a->>'lines', a->>'firstWidth', a->>'fill')
    WHEN 'LetradoSpellInto' THEN format('SELECT letrado_spell(%L::float8, %s)', a->>'amount', a->>'places')
    WHEN 'LetradoSpellDecimalInto' THEN format('SELECT letrado_spell(%L::numeric, %s)', a->>'amount', a->>'places')
    WHEN 'SpellNumber' THEN format(
      'SELECT letrado_spell_number(%L::numeric, upper => %L, feminine => %L, apocope => %L, decimal_point => %L, un_mil => %L, ascii => %L, capitalize => %L, title => %L)',
      a->>'number', 'UPPER' = ANY(o), 'FEMININE' = ANY(o), 'APOCOPE' = ANY(o), 'DECIMAL_POINT' = ANY(o),
      'UN_MIL' = ANY(o), 'ASCII' = ANY(o), 'CAPITALIZE' = ANY(o), 'TITLE' = ANY(o))
    WHEN 'SpellOrdinal' THEN format(
      'SELECT letrado_spell_ordinal(%L::integer, upper => %L, feminine => %L, apocope => %L, ascii => %L, capitalize => %L, title => %L)',
      a->>'number', 'UPPER' = ANY(o), 'FEMININE' = ANY(o), 'APOCOPE' = ANY(o),
      'ASCII' = ANY(o), 'CAPITALIZE' = ANY(o), 'TITLE' = ANY(o))
    WHEN 'SpellDate' THEN format(
      'SELECT letrado_spell_date(%L::date, upper => %L, day_first => %L, notarial => %L, un_mil => %L, ascii => %L, capitalize => %L, title => %L)',
      a->>'date', 'UPPER' = ANY(o), 'DAY_FIRST' = ANY(o), 'NOTARIAL' = ANY(o),
      'UN_MIL' = ANY(o), 'ASCII' = ANY(o), 'CAPITALIZE' = ANY(o), 'TITLE' = ANY(o))
    WHEN 'LetradoReadMoney' THEN format('SELECT letrado_read_money(%L, %L, core => %L)',
      a->>'text', a->>'currency', 'READ_CORE' = ANY(o))
    -- The check's false is its words-differ.
    WHEN 'LetradoCheckMoney' THEN format(
      'SELECT words_differ_unless(letrado_check_money(%L::numeric, %L, %L, core => %L))',
      a->>'amount', a->>'currency', a->>'text', 'READ_CORE' = ANY(o))
  END
  FROM (SELECT string_to_array(coalesce(a->>'options', ''), '|') AS o) AS options
$$;

CREATE FUNCTION words_differ_unless(same boolean) RETURNS boolean LANGUAGE plpgsql AS $$
BEGIN
  IF NOT same THEN
    RAISE EXCEPTION 'letrado: words-differ: letrado_check_money gave false';
  END IF;
  RETURN same;
END $$;

-- A row's argument that PostgreSQL holds in a type of its own, and what it
-- makes of it: the value's text in that type, or its refusal.
CREATE FUNCTION typed(call text, a jsonb, OUT given text, OUT sql_type text) LANGUAGE sql AS $$
  SELECT CASE WHEN call = 'SpellOrdinal' THEN a->>'number' WHEN call = 'SpellNumber' THEN a->>'number'
              WHEN call = 'SpellDate' THEN a->>'date' WHEN call = 'LetradoSpellInto' THEN NULL
              ELSE a->>'amount' END,
         CASE call WHEN 'SpellOrdinal' THEN 'integer' WHEN 'SpellDate' THEN 'date' ELSE 'numeric' END
$$;
CREATE FUNCTION as_typed(given text, sql_type text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  made text;
BEGIN
  EXECUTE format(CASE sql_type WHEN 'date' THEN 'SELECT to_char(%L::date, ''YYYY-MM-DD'')'
                 ELSE 'SELECT %L::' || sql_type || '::text' END, given) INTO made;
  RETURN made;
EXCEPTION WHEN OTHERS THEN
  RETURN SQLERRM;
END $$;

CREATE TEMP TABLE outcomes AS
SELECT r.call, r.second AS want, r.args, q.state, q.message,
       substring(q.message FROM '^letrado: ([a-z-]+):') AS cause,
       t.given, as_typed(t.given, t.sql_type) AS made,
       t.given IS NOT NULL AND as_typed(t.given, t.sql_type) IS DISTINCT FROM t.given AS not_whole
FROM tsv_rows AS r, LATERAL refusal(sql_call(r.call, r.args)) AS q, LATERAL typed(r.call, r.args) AS t
WHERE r.file = 'shared_bad_inputs' AND r.second <> 'undefined-option';

SELECT count(*) AS rows, count(*) FILTER (WHERE cause = want) AS the_librarys_cause FROM outcomes;
-- Any row whose values PostgreSQL passes whole, and whose cause is not
-- the library's: none.
SELECT call, want, args, state, message FROM outcomes WHERE NOT not_whole AND cause IS DISTINCT FROM want;
-- The values that are not their type's text: PostgreSQL's own refusal, or
-- the value its type reads them as.
SELECT call, given, want, state, CASE WHEN state = 'no error' THEN made ELSE message END AS postgresql
FROM outcomes WHERE not_whole ORDER BY 1, 2;

-- What a host cannot pass whole: a text in PostgreSQL holds no NUL and no
-- lone surrogate, so none reaches the extension. Each row's call as given
-- gives its text; the characters themselves are refused by PostgreSQL.
SELECT r.call, r.second AS argument, q.state
FROM tsv_rows AS r, LATERAL refusal(sql_call(r.call, r.args)) AS q
WHERE r.file = 'argument_rules'
ORDER BY r.n;
SELECT label, q.state, q.message
FROM (VALUES ('NUL', $$SELECT chr(0)$$), ('NUL escape', $$SELECT E'12\u0000'$$),
             ('lone surrogate', $$SELECT E'\uD800'$$)) AS t(label, query),
     LATERAL refusal(query) AS q;
