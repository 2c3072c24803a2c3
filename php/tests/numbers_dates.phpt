--TEST--
letrado_spell_number, letrado_spell_ordinal, letrado_spell_date: the rules' examples, the options and the refusals
--EXTENSIONS--
letrado
--FILE--
<?php
// Each row: the call, its argument, its options, the text it must give
// (or the cause it must be refused with).
$rows = [
    ['letrado_spell_number', "3.05", 0, 'tres coma cero cinco'],
    ['letrado_spell_number', "3.50", 0, 'tres coma cincuenta'],
    ['letrado_spell_number', "0.001", 0, 'cero coma cero cero uno'],
    ['letrado_spell_number', "3.0", 0, 'tres coma cero'],
    ['letrado_spell_number', "0.1000", 0, 'cero coma mil'],
    ['letrado_spell_number', "21.21", LETRADO_FEMININE, 'veintiuna coma veintiuno'],
    ['letrado_spell_number', 201000, LETRADO_FEMININE, 'doscientas una mil'],
    ['letrado_spell_number', 21, LETRADO_APOCOPE, 'veintiún'],
    ['letrado_spell_number', "21.0", LETRADO_APOCOPE, 'veintiuno coma cero'],
    ['letrado_spell_number', 1001000, LETRADO_UN_MIL, 'un millón un mil'],
    ['letrado_spell_number', "-0.5", 0, 'menos cero coma cinco'],
    ['letrado_spell_number', "-0.00", 0, 'cero coma cero cero'],
    ['letrado_spell_number', "3.5", LETRADO_DECIMAL_POINT, 'tres punto cinco'],
    ['letrado_spell_number', "12.5", LETRADO_CAPITALIZE, 'Doce coma cinco'],
    ['letrado_spell_number', "21", LETRADO_UPPER | LETRADO_ASCII, 'VEINTIUNO'],
    ['letrado_spell_number', "1e3", 0, 'malformed-amount'],
    ['letrado_spell_number', 12.5, 0, 'doce coma cinco'],
    ['letrado_spell_number', 0.000001, 0, 'cero coma cero cero cero cero cero uno'],
    ['letrado_spell_number', 1e25, 0, 'diez cuatrillones'],
    ['letrado_spell_number', -0.0, 0, 'cero'],
    ['letrado_spell_number', NAN, 0, 'not-a-number'],
    ['letrado_spell_number', -INF, 0, 'infinite'],
    ['letrado_spell_number', INF, LETRADO_CENTS_WORDS, 'undefined-option'],
    ['letrado_spell_number', "1" . str_repeat("0", 39), 0, 'too-large'],
    ['letrado_spell_number', "0." . str_repeat("1", 39), 0, 'too-many-decimals'],
    ['letrado_spell_number', "1" . "\0" . "2", 0, 'malformed-amount'],
    ['letrado_spell_number', "1\0", LETRADO_CENTS_WORDS, 'undefined-option'],
    ['letrado_spell_number', "12", LETRADO_UPPER | LETRADO_TITLE, 'conflicting-options'],
    ['letrado_spell_ordinal', 21, 0, 'vigesimoprimero'],
    ['letrado_spell_ordinal', "0021", LETRADO_FEMININE, 'vigesimoprimera'],
    ['letrado_spell_ordinal', 31, LETRADO_FEMININE, 'trigésima primera'],
    ['letrado_spell_ordinal', 1, LETRADO_APOCOPE, 'primer'],
    ['letrado_spell_ordinal', 13, LETRADO_APOCOPE, 'decimotercer'],
    ['letrado_spell_ordinal', 1001, LETRADO_APOCOPE, 'milésimo primer'],
    ['letrado_spell_ordinal', 121, 0, 'centésimo vigesimoprimero'],
    ['letrado_spell_ordinal', 2345, 0, 'dosmilésimo tricentésimo cuadragésimo quinto'],
    ['letrado_spell_ordinal', 2000, LETRADO_FEMININE | LETRADO_UPPER, 'DOSMILÉSIMA'],
    ['letrado_spell_ordinal', 0, 0, 'ordinal-range'],
    ['letrado_spell_ordinal', 10000, 0, 'ordinal-range'],
    ['letrado_spell_ordinal', -5, 0, 'malformed-amount'],
    ['letrado_spell_date', "2025-03-15", 0, 'quince de marzo de dos mil veinticinco'],
    ['letrado_spell_date', "2001-01-01", 0, 'uno de enero de dos mil uno'],
    ['letrado_spell_date', "2025-05-01", LETRADO_DAY_FIRST, 'primero de mayo de dos mil veinticinco'],
    ['letrado_spell_date', "2025-03-21", LETRADO_NOTARIAL, 'a los veintiún días del mes de marzo del año dos mil veinticinco'],
    ['letrado_spell_date', "2025-03-01", LETRADO_NOTARIAL, 'al primer día del mes de marzo del año dos mil veinticinco'],
    ['letrado_spell_date', "1990-01-02", LETRADO_UN_MIL, 'dos de enero de un mil novecientos noventa'],
    ['letrado_spell_date', "2025-03-15", LETRADO_TITLE, 'Quince de Marzo de Dos Mil Veinticinco'],
    ['letrado_spell_date', new DateTimeImmutable('2024-02-29 23:30', new DateTimeZone('America/Lima')), 0, 'veintinueve de febrero de dos mil veinticuatro'],
    ['letrado_spell_date', (new DateTime('9999-12-31'))->modify('+1 day'), 0, 'malformed-date'],
    ['letrado_spell_date', "2025-02-29", 0, 'malformed-date'],
    ['letrado_spell_date', "2025-3-15", 0, 'malformed-date'],
    ['letrado_spell_date', "2025-03-15\0", 0, 'malformed-date'],
    ['letrado_spell_date', "2025-03-15", LETRADO_DAY_FIRST | LETRADO_NOTARIAL, 'conflicting-options'],
    ['letrado_spell_date', "2025-03-15", LETRADO_FEMININE, 'undefined-option'],
    ['letrado_spell_money', "1500", LETRADO_TITLE, 'Mil Quinientos Pesos 00/100 M.N.'],
    ['letrado_spell_money', "1500", LETRADO_CAPITALIZE | LETRADO_UN_MIL, 'Un mil quinientos pesos 00/100 M.N.'],
    ['letrado_spell_money', "1500", LETRADO_CAPITALIZE | LETRADO_UPPER, 'conflicting-options'],
];
foreach ($rows as [$function, $argument, $options, $want]) {
    try {
        $got = $function === 'letrado_spell_money' ? $function($argument, "MXN", $options) : $function($argument, $options);
    } catch (Letrado\SpellError $e) {
        $got = $e->getCause();
    }
    if ($got !== $want) {
        $shown = is_object($argument) ? $argument->format('c') : var_export($argument, true);
        echo "$function($shown, $options): ", var_export($got, true), ", want ", var_export($want, true), "\n";
    }
}
echo count($rows), " rows\n";
// Windows-1252 on request, as for the money texts.
echo bin2hex(letrado_spell_ordinal(7, LETRADO_WINDOWS_1252)), "\n";
try {
    letrado_spell_number("12.5x");
} catch (Letrado\SpellError $e) {
    echo $e->getMessage(), "\n";
}
?>
--EXPECT--
57 rows
73e97074696d6f
letrado_spell_number(): not a decimal amount: digits with an optional minus sign and an optional point and digits (number "12.5x", options 0)
