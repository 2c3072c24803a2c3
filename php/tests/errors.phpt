--TEST--
Letrado\SpellError: every cause PHP can reach, with the library's name and message
--EXTENSIONS--
letrado
--FILE--
<?php
$calls = [
    'malformed' => fn() => letrado_spell_money("1,50", "MXN"),
    'blank' => fn() => letrado_spell_money(" 1", "MXN"),
    'empty' => fn() => letrado_spell_money("", "MXN"),
    'NUL in amount' => fn() => letrado_spell_money("1\0" . "5", "MXN"),
    'too long' => fn() => letrado_spell_money("0." . str_repeat("1", 120), "MXN"),
    'NaN' => fn() => letrado_spell_money(NAN, "MXN"),
    'infinite' => fn() => letrado_spell_money(-INF, "MXN"),
    '10^39' => fn() => letrado_spell_money("1" . str_repeat("0", 39), "MXN"),
    'rounds to 10^39' => fn() => letrado_spell_money(str_repeat("9", 39) . ".995", "MXN"),
    'float 1e39' => fn() => letrado_spell_money(1e39, "MXN"),
    'unknown currency' => fn() => letrado_spell_money("1", "XXX"),
    'NUL in currency' => fn() => letrado_spell_money("1", "MXN\0"),
    'undefined option' => fn() => letrado_spell_money("1", "MXN", 1 << 20),
    'the UTF-8 bit' => fn() => letrado_spell_money("1", "MXN", 4),
    'negative options' => fn() => letrado_spell_money("1", "MXN", -1),
    'fraction, bare number' => fn() => letrado_spell_money("1.5", ""),
    'form too long' => fn() => letrado_spell_money("1", "MXN", 0, "{words}" . str_repeat("x", 194)),
    'form control byte' => fn() => letrado_spell_money("1", "MXN", 0, "{words}\t{noun}"),
    'form NUL' => fn() => letrado_spell_money("1", "MXN", 0, "{words}\0{noun}"),
    'form invalid UTF-8' => fn() => letrado_spell_money("1", "MXN", 0, "{words} \xE9"),
    'form 1252 invalid byte' => fn() => letrado_spell_money("1", "MXN", LETRADO_WINDOWS_1252, "{words} \x81"),
    'form unknown field' => fn() => letrado_spell_money("1", "MXN", 0, "{words} {nope}"),
    'form repeated field' => fn() => letrado_spell_money("1", "MXN", 0, "{words} {noun} {noun}"),
    'form words in brackets' => fn() => letrado_spell_money("5", "MXN", 0, "[{words}] {noun}"),
    'form without words' => fn() => letrado_spell_money("5", "MXN", 0, "sin palabras"),
    'form stray bracket' => fn() => letrado_spell_money("5", "MXN", 0, "{words} ]"),
    'form cents, 0 places' => fn() => letrado_spell_money("5", "CLP", 0, LETRADO_FORM_FRACTION),
    'form noun, bare number' => fn() => letrado_spell_money("5", "", 0, "{words} {noun}"),
    'form and CENTS_WORDS' => fn() => letrado_spell_money("5", "MXN", LETRADO_CENTS_WORDS, LETRADO_FORM_CON),
    'ASCII, other letter' => fn() => letrado_spell_money("5", "MXN", LETRADO_ASCII, "{words} à"),
    'core NaN' => fn() => letrado_spell(NAN),
    'core infinite' => fn() => letrado_spell(INF),
    'core too large' => fn() => letrado_spell(1e40),
    'core scaled overflow' => fn() => letrado_spell(1e300, 10),
    'cheque three lines' => fn() => letrado_cheque_lines("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", 20, 2),
    'cheque word too long' => fn() => letrado_cheque_lines("DOSCIENTOS", 5),
    'cheque double blank' => fn() => letrado_cheque_lines("UNO  DOS", 20),
    'cheque empty' => fn() => letrado_cheque_lines("", 20),
    'cheque line feed' => fn() => letrado_cheque_lines("UNO\nDOS", 20),
    'cheque NUL' => fn() => letrado_cheque_lines("UNO\0DOS", 20),
    'cheque invalid UTF-8' => fn() => letrado_cheque_lines("UN\xC3", 20),
    'cheque width 0' => fn() => letrado_cheque_lines("UNO", 0),
    'cheque width 1001' => fn() => letrado_cheque_lines("UNO", 1001),
    'cheque width 2^32' => fn() => letrado_cheque_lines("UNO", 1 << 32),
    'cheque first width 0' => fn() => letrado_cheque_lines("UNO", 10, 1, 0),
    'cheque 21 lines' => fn() => letrado_cheque_lines("UNO", 10, 21),
    'cheque fill blank' => fn() => letrado_cheque_lines("UNO", 10, 1, null, " "),
    'cheque fill of two' => fn() => letrado_cheque_lines("UNO", 10, 1, null, "**"),
];
foreach ($calls as $label => $call) {
    try {
        $result = $call();
        echo "$label: no error: ", var_export($result, true), "\n";
    } catch (Letrado\SpellError $e) {
        echo "$label: ", $e->getCause(), ": ", $e->getMessage(), "\n";
    }
}

// A SpellError is a ValueError, caught as one.
try {
    letrado_spell_money("x", "MXN");
} catch (ValueError $e) {
    echo get_class($e), " ", $e->getCause(), "\n";
}
?>
--EXPECT--
