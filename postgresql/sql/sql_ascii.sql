-- An SQL_ASCII database cannot hold the words' letters: an error that says
-- why, but plain ASCII on request, and the currency codes.
CREATE EXTENSION letrado;
SELECT current_setting('server_encoding') AS server_encoding;

\i sql/refusal.psql
SELECT label, r.*
FROM (VALUES
  ('money', $$SELECT letrado_spell_money(23, 'MXN')$$),
  ('core', $$SELECT letrado_spell(23, 2)$$),
  ('cheque lines, non-ASCII words', $$SELECT letrado_cheque_lines('VEINTIÚN MIL', 20)$$)
) AS t(label, query), LATERAL refusal(query) AS r;

SELECT letrado_spell_money(21023, 'PEN', true, form => 'sunat', ascii => true) AS ascii;
SELECT count(*) > 0 AS has_currencies FROM letrado_currencies();
SELECT letrado_cheque_lines(letrado_spell_money(21023, 'PEN', true, form => 'sunat', ascii => true), 30, 2)
  AS ascii_laid;
