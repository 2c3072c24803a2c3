--TEST--
letrado_spell: the core's text in UTF-8
--EXTENSIONS--
letrado
--FILE--
<?php
foreach ([[123456.78, 2], [0.25, 2], [-0.4, 0], [1e39, 0], [2.5, 25], [2.5, -3], [2.5, PHP_INT_MAX], [21.0, 0]] as [$amount, $places]) {
    echo var_export($amount, true), " $places: ", letrado_spell($amount, $places), "\n";
}
echo letrado_spell(123.5), "\n";
// The accents as UTF-8 (ú is C3 BA), not the core's Windows-1252 bytes.
echo bin2hex(letrado_spell(21000.0, 0)), "\n";
?>
--EXPECT--
