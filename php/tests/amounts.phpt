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
