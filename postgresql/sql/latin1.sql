-- A LATIN1 database: the words come back in its encoding (one byte a
-- letter), arguments are read from it, and widths count its characters.
CREATE EXTENSION letrado;
SET client_encoding = 'UTF8';
SELECT current_setting('server_encoding') AS server_encoding;

SELECT words, length(words) AS characters, octet_length(words) AS bytes,
       octet_length(words) = length(words) AS one_byte_a_letter,
       encode(convert_to(substring(words FROM '[^ -~]'), 'LATIN1'), 'hex') AS first_accent
FROM (VALUES
  (letrado_spell_money(21000, 'PEN', true, form => 'sunat')),
  (letrado_spell_money(116, 'VES', form => 'con')),
  (letrado_spell(123456.78, 2))
) AS t(words);

-- A form's own accented letters, read from LATIN1 and upper-cased.
SELECT letrado_spell_money(5, 'MXN', true, form => 'SON {words} {noun}, según factura')
  AS form_accents,
  letrado_spell_money(5, 'MXN', true, form => 'año {words}', ascii => true) AS ascii_form;

-- «VEINTIÚN MIL CON» is 16 characters (17 bytes in UTF-8).
SELECT letrado_cheque_lines(letrado_spell_money(21000, 'PEN', true, form => 'sunat'), 16, 2) AS laid;

-- A form with a letter LATIN1 lacks never reaches the function: the
-- query itself has no conversion to the database's encoding.
SELECT letrado_spell_money(5, 'EUR', form => '{words} {noun} €');
