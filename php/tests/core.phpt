--TEST--
letrado_spell: the core form's text in UTF-8, from the exact decimal (a string, an int) or a double
--EXTENSIONS--
letrado
--FILE--
<?php
// A float goes by the core's double steps; a string or an int is the
// exact decimal, rounded half up: 0.285 is 28 cents as a double (which
// lies below it) and 29 as typed; 118.5 at 20 places is its typed digits.
foreach ([[123456.78, 2], [0.25, 2], [-0.4, 0], [1e39, 0], [21.0, 0], [0.285, 2],
          ["0.285", 2], ["118.5", 20], ["9007199254740993", 0], ["-0.004", 2], ["-0.4", 0],
          [9007199254740993, 0], [PHP_INT_MIN, 0], ["21", 0], ["1000000000", 0]] as [$amount, $places]) {
    echo var_export($amount, true), " $places: ", letrado_spell($amount, $places), "\n";
}
echo letrado_spell(123.5), " | ", letrado_spell("123.5"), "\n";
// The accents as UTF-8 (é is C3 A9), not the core's Windows-1252 bytes.
echo bin2hex(letrado_spell(23.0, 0)), " ", bin2hex(letrado_spell("23", 0)), "\n";
// Places outside 0..20 are refused, never clamped, whichever the amount.
foreach ([[2.5, 25], [2.5, -3], [2.5, PHP_INT_MAX], ["2.5", 21], [7, -1], ["2\0" . "5", 21], ["2\0" . "5", 2]] as [$amount, $places]) {
    try {
        echo letrado_spell($amount, $places), "\n";
    } catch (Letrado\SpellError $e) {
        echo $e->getCause(), ": ", $e->getMessage(), "\n";
    }
}
?>
--EXPECT--
123456.78 2: ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100
0.25 2: cero 25 / 100
-0.4 0: cero
1.0E+39 0: novecientos noventa y nueve decillones novecientos noventa y nueve nonillones novecientos noventa y nueve octillones novecientos noventa y nueve septillones novecientos noventa y nueve sextillones novecientos treinta y nueve quintillones setecientos nueve cuatrillones ciento sesenta y seis trillones trescientos setenta y un billones seiscientos tres mil millones ciento setenta y ocho millones quinientos ochenta y seis mil ciento doce
21.0 0: veintiuno
0.285 2: cero 28 / 100
'0.285' 2: cero 29 / 100
'118.5' 20: ciento dieciocho 50000000000000000000 / 100000000000000000000
'9007199254740993' 0: nueve trillones siete billones ciento noventa y nueve mil millones doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres
'-0.004' 2: menos cero 00 / 100
'-0.4' 0: cero
9007199254740993 0: nueve trillones siete billones ciento noventa y nueve mil millones doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres
-9223372036854775807-1 0: menos nueve cuatrillones doscientos veintitrés trillones trescientos setenta y dos billones treinta y seis mil millones ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil ochocientos ocho
'21' 0: veintiuno
'1000000000' 0: mil millones
ciento veintitrés 50 / 100 | ciento veintitrés 50 / 100
7665696e74697472c3a973 7665696e74697472c3a973
places-range: letrado_spell(): the places are outside 0..20 (amount 2.5, places 25)
places-range: letrado_spell(): the places are outside 0..20 (amount 2.5, places -3)
places-range: letrado_spell(): the places are outside 0..20 (amount 2.5, places 9223372036854775807)
places-range: letrado_spell(): the places are outside 0..20 (amount "2.5", places 21)
places-range: letrado_spell(): the places are outside 0..20 (amount 7, places -1)
places-range: letrado_spell(): the places are outside 0..20 (amount "2\x005", places 21)
malformed-amount: letrado_spell(): not a decimal amount: digits with an optional minus sign and an optional point and digits (amount "2\x005", places 2)
