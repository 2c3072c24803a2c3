-- The function in a view and in an index on an expression, as invoices
-- and their reports use it.
CREATE EXTENSION IF NOT EXISTS letrado;
CREATE TABLE invoices (id integer PRIMARY KEY, total numeric(14, 2), currency text);
INSERT INTO invoices VALUES
  (1, 118.50, 'PEN'), (2, 1234.56, 'MXN'), (3, 2000000.00, 'COP'), (4, 100, 'MXN'),
  (5, 0.01, 'EUR');
INSERT INTO invoices SELECT n, n, 'MXN' FROM generate_series(101, 2000) AS n;

CREATE VIEW invoice_words AS
SELECT id, total, currency,
       letrado_spell_money(total, currency, upper => true,
                           form => CASE currency WHEN 'PEN' THEN 'sunat'
                                                 WHEN 'COP' THEN 'm-cte' END) AS words
FROM invoices;
SELECT * FROM invoice_words WHERE id < 100 ORDER BY id;

CREATE INDEX invoices_by_words ON invoices (letrado_spell_money(total, currency));
ANALYZE invoices;
SET enable_seqscan = off;
EXPLAIN (COSTS OFF)
SELECT id FROM invoices WHERE letrado_spell_money(total, currency) = 'cien pesos 00/100 M.N.';
SELECT id FROM invoices WHERE letrado_spell_money(total, currency) = 'cien pesos 00/100 M.N.'
ORDER BY id;
RESET enable_seqscan;
