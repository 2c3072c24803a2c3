--TEST--
letrado_read_money and letrado_check_money: lines as people write them, read back exactly, and the refusals with where they stop
--EXTENSIONS--
letrado
--FILE--
<?php
$reads = [
    ["MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", "MXN", 0, "1234.56"],
    ["un millón de pesos", "MXN", 0, "1000000.00"],
    ["VEINTE Y 50/100 SOLES", "PEN", 0, "20.50"],
    ["ciento dieciocho con 50/100 soles", "PEN", 0, "118.50"],
    ["veintiun mil pesos", "MXN", 0, "21000.00"],
    ["(UN MIL QUINIENTOS PESOS 00/100 M.N.)", "MXN", 0, "1500.00"],
    ["mil pesos", "CLP", 0, "1000"],
    ["menos cinco euros", "EUR", 0, "-5.00"],
    ["veintiuno", "", 0, "21"],
    ["ciento dieciocho 50 / 100", "", LETRADO_READ_CORE, "118.50"],
    ["veinte y", "MXN", 0, "unreadable-words at byte 8"],
    ["ciento cien pesos", "MXN", 0, "unreadable-words at byte 7"],
    ["1500 pesos", "MXN", 0, "unreadable-words at byte 0"],
    ["cinco dólares", "MXN", 0, "wrong-currency"],
    ["", "MXN", 0, "malformed-amount"],
    ["cinco pesos", "XXX", 0, "unknown-currency"],
    ["cinco pesos", "MXN", LETRADO_UPPER, "undefined-option"],
    // A NUL is refused as part of its word, where the line stops.
    ["cinco pesos\0 extra", "MXN", 0, "unreadable-words at byte 6"],
    ["cinco\0 pesos", "MXN\0", 0, "unknown-currency"],
];
foreach ($reads as [$text, $currency, $options, $want]) {
    try {
        $got = letrado_read_money($text, $currency, $options);
    } catch (Letrado\SpellError $e) {
        $got = $e->getCause() . (preg_match('/, at byte (\d+)\)$/', $e->getMessage(), $m) ? " at byte $m[1]" : '');
    }
    if ($got !== $want) {
        echo "read ", json_encode($text, JSON_UNESCAPED_UNICODE), " $currency: ", var_export($got, true), ", want ", var_export($want, true), "\n";
    }
}
$checks = [
    ["1234.56", "MXN", "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", true],
    ["1234.50", "MXN", "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", false],
    ["118.505", "PEN", "CIENTO DIECIOCHO CON 51/100 SOLES", true],
    [1234.56, "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", true],
    [1500, "MXN", "mil quinientos pesos", true],
    ["1500", "MXN", "mil quinientos pesos cinco", "unreadable-words"],
    ["1500", "MXN", "mil quinientos pesos\0", "unreadable-words"],
    ["1500", "MXN\0", "mil quinientos pesos", "unknown-currency"],
    ["15\0", "MXN", "mil quinientos pesos", "malformed-amount"],
    // The library checks the currency before the amount.
    ["15\0", "XXX", "mil quinientos pesos", "unknown-currency"],
];
foreach ($checks as [$amount, $currency, $text, $want]) {
    try {
        $got = letrado_check_money($amount, $currency, $text);
    } catch (Letrado\SpellError $e) {
        $got = $e->getCause();
    }
    if ($got !== $want) {
        echo "check ", var_export($amount, true), " ", json_encode($text, JSON_UNESCAPED_UNICODE), ": ", var_export($got, true), ", want ", var_export($want, true), "\n";
    }
}
// What the library writes reads back to the amount it was given, in
// UTF-8 and in Windows-1252, through a form and laid on cheque lines.
$round = 0;
foreach (["0", "0.01", "21", "1000000", "2000000.50", "123456789.99", "-17.25"] as $amount) {
    foreach ([[0, null], [LETRADO_UPPER, LETRADO_FORM_SUNAT], [LETRADO_TITLE, LETRADO_FORM_CON], [LETRADO_UPPER | LETRADO_WINDOWS_1252, LETRADO_FORM_MX]] as [$options, $form]) {
        $words = letrado_spell_money($amount, "PEN", $options, $form);
        $read = letrado_read_money($words, "PEN", $options & LETRADO_WINDOWS_1252);
        $laid = implode(" ", letrado_cheque_lines($words, 30, 4, null, "*", $options & LETRADO_WINDOWS_1252));
        $check = letrado_check_money($amount, "PEN", $laid, $options & LETRADO_WINDOWS_1252);
        ++$round;
        if ($read !== number_format((float)$amount, 2, '.', '') || !$check) {
            echo "$amount ", json_encode($words), ": read $read, laid ", var_export($check, true), "\n";
        }
    }
}
echo count($reads), " readings, ", count($checks), " checks, $round round trips\n";
try {
    letrado_read_money("veinte y pesos", "MXN");
} catch (Letrado\SpellError $e) {
    echo $e->getMessage(), "\n";
}
?>
--EXPECT--
19 readings, 10 checks, 28 round trips
letrado_read_money(): the words cannot be read as an amount from the place given on (text "veinte y pesos", currency "MXN", at byte 9)
