-- The letrado loadable functions, from letrado_udf.so in the server's
-- plugin_dir (SELECT @@plugin_dir). Each returns UTF-8 bytes, which the
-- server treats as binary: CONVERT(... USING utf8mb4) names them. The
-- same statements serve MySQL 8; DROP FUNCTION each before loading a new
-- build.
CREATE FUNCTION letrado_spell_money RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_spell RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_cheque_lines RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_currencies RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_spell_number RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_spell_ordinal RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_spell_date RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_read_money RETURNS STRING SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_check_money RETURNS INTEGER SONAME 'letrado_udf.so';
CREATE FUNCTION letrado_cause RETURNS STRING SONAME 'letrado_udf.so';
