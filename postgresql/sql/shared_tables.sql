-- The shared tables every host's tests read (tests/*.tsv, from the
-- postgresql/ folder pg_regress runs psql in). A row of the bad inputs is
-- printed only when its cause is not the library's; an amount that is no
-- decimal text (a double's, in C's notation, is a float8) never reaches
-- the extension (PostgreSQL's numeric input refuses
-- it, or reads it as the number it writes), and those rows are listed
-- apart, with what PostgreSQL made of them.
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
  END
  FROM (SELECT string_to_array(coalesce(a->>'options', ''), '|') AS o) AS options
$$;

CREATE TEMP TABLE outcomes AS
SELECT r.call, r.second AS want, r.args, q.state, q.message,
       substring(q.message FROM '^letrado: ([a-z-]+):') AS cause,
       r.call <> 'LetradoSpellInto' AND r.args->>'amount' IS NOT NULL
         AND (r.args->>'amount') !~ '^-?[0-9]+(\.[0-9]+)?$' AS not_numeric_text
FROM tsv_rows AS r, LATERAL refusal(sql_call(r.call, r.args)) AS q
WHERE r.file = 'shared_bad_inputs';

SELECT count(*) AS rows, count(*) FILTER (WHERE cause = want) AS the_librarys_cause FROM outcomes;
-- Any row whose amount PostgreSQL passes whole, and whose cause is not
-- the library's: none.
SELECT call, want, args, state, message FROM outcomes WHERE NOT not_numeric_text AND cause IS DISTINCT FROM want;
-- The amounts that are no numeric text: PostgreSQL's own refusal, or the
-- number its numeric reads them as.
SELECT args->>'amount' AS amount, want, state,
       CASE WHEN state = 'no error' THEN (args->>'amount')::numeric::text ELSE message END AS postgresql
FROM outcomes WHERE not_numeric_text ORDER BY 1;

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
