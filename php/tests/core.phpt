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
// The accents as UTF-8 (é is C3 A9), not the core's Windows-1252 bytes.
echo bin2hex(letrado_spell(23.0, 0)), "\n";
?>
--EXPECT--
123456.78 2: ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100
0.25 2: cero 25 / 100
-0.4 0: cero
1.0E+39 0: novecientos noventa y nueve decillones novecientos noventa y nueve nonillones novecientos noventa y nueve octillones novecientos noventa y nueve septillones novecientos noventa y nueve sextillones novecientos treinta y nueve quintillones setecientos nueve cuatrillones ciento sesenta y seis trillones trescientos setenta y un billones seiscientos tres mil millones ciento setenta y ocho millones quinientos ochenta y seis mil ciento doce
2.5 25: dos 50000000000000000000 / 100000000000000000000
2.5 -3: tres
2.5 9223372036854775807: dos 50000000000000000000 / 100000000000000000000
21.0 0: veintiuno
ciento veintitrés 50 / 100
7665696e74697472c3a973
