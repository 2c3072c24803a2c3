--TEST--
letrado_spell_money: a string exactly, an int as its decimal, a float as its shortest digits
--EXTENSIONS--
letrado
--FILE--
<?php
$cases = [
    // A float stands for its shortest round-trip digits: 0.285 is 0.285 (half up
    // to 0.29), not the double's 0.28499999999999998.
    [0.285, "MXN"],
    ["0.285", "MXN"],
    [1e21, "MXN"],
    [1.0000000000000002e17, ""],
    [-0.5, "EUR"],
    [-0.0, "EUR"],
    // Ints above 2^53 are exact as ints and as strings, never through a double.
    [PHP_INT_MAX, ""],
    [PHP_INT_MIN, ""],
    ["9007199254740993", ""],
    [9007199254740993, ""],
    ["999999999999999999999999999999999999999.99", "USD"],
    ["0000123.456", "CLP"],
];
foreach ($cases as [$amount, $currency]) {
    echo var_export($amount, true), " $currency: ", letrado_spell_money($amount, $currency), "\n";
}
?>
--EXPECT--
0.285 MXN: cero pesos 29/100 M.N.
'0.285' MXN: cero pesos 29/100 M.N.
1.0E+21 MXN: mil trillones de pesos 00/100 M.N.
1.0000000000000002E+17 : cien mil billones veinte
-0.5 EUR: menos cero euros 50/100
-0.0 EUR: cero euros 00/100
9223372036854775807 : nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil ochocientos siete
-9223372036854775807-1 : menos nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil ochocientos ocho
'9007199254740993' : nueve mil siete billones ciento noventa y nueve mil doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres
9007199254740993 : nueve mil siete billones ciento noventa y nueve mil doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres
'999999999999999999999999999999999999999.99' USD: novecientos noventa y nueve sextillones novecientos noventa y nueve mil novecientos noventa y nueve quintillones novecientos noventa y nueve mil novecientos noventa y nueve cuatrillones novecientos noventa y nueve mil novecientos noventa y nueve trillones novecientos noventa y nueve mil novecientos noventa y nueve billones novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y nueve dólares 99/100
'0000123.456' CLP: ciento veintitrés pesos
