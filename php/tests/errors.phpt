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
    'form without words' => fn() => letrado_spell_money("5", "MXN", 0, "sin palabras {noun}"),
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
    'cheque fill NUL' => fn() => letrado_cheque_lines("UNO", 10, 1, null, "\0"),
    'cheque the UTF-8 bit' => fn() => letrado_cheque_lines("UNO", 10, 1, null, "*", 4),
    'cheque other option' => fn() => letrado_cheque_lines("UNO", 10, 1, null, "*", LETRADO_UPPER),
    'cheque 1252 undefined byte' => fn() => letrado_cheque_lines("UNO \x81", 10, 1, null, "*", LETRADO_WINDOWS_1252),
    // With a NUL, the library still judges what it checks first.
    'cheque NUL and width 0' => fn() => letrado_cheque_lines("UNO\0DOS", 0),
    'NUL in amount, unknown currency' => fn() => letrado_spell_money("1\0", "XXX"),
    'NUL in amount, unknown field' => fn() => letrado_spell_money("1\0", "MXN", 0, "{words} {nope}"),
    'NUL in form, unknown currency' => fn() => letrado_spell_money("1", "XXX", 0, "{words}\0"),
    'NUL in currency, undefined option' => fn() => letrado_spell_money("1", "MXN\0", 1 << 20),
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
malformed: malformed-amount: letrado_spell_money(): not a decimal amount: digits with an optional minus sign and an optional point and digits (amount "1,50", currency "MXN")
blank: malformed-amount: letrado_spell_money(): not a decimal amount: digits with an optional minus sign and an optional point and digits (amount " 1", currency "MXN")
empty: malformed-amount: letrado_spell_money(): not a decimal amount: digits with an optional minus sign and an optional point and digits (amount "", currency "MXN")
NUL in amount: malformed-amount: letrado_spell_money(): not a decimal amount: digits with an optional minus sign and an optional point and digits (amount "1\x005", currency "MXN")
too long: amount-too-long: letrado_spell_money(): the amount is longer than 100 bytes, sign and leading zeros included (amount "0.11111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"... (122 bytes), currency "MXN")
NaN: not-a-number: letrado_spell_money(): the amount is not a number (NaN) (amount NAN, currency "MXN")
infinite: infinite: letrado_spell_money(): the amount is infinite (amount -INF, currency "MXN")
10^39: too-large: letrado_spell_money(): the rounded integral part is 10^39 or more, beyond the last scale word (amount "1000000000000000000000000000000000000000", currency "MXN")
rounds to 10^39: too-large: letrado_spell_money(): the rounded integral part is 10^39 or more, beyond the last scale word (amount "999999999999999999999999999999999999999.995", currency "MXN")
float 1e39: too-large: letrado_spell_money(): the rounded integral part is 10^39 or more, beyond the last scale word (amount 1e+39, currency "MXN")
unknown currency: unknown-currency: letrado_spell_money(): not one of the currency codes (upper case ISO 4217), nor "" for the bare number (amount "1", currency "XXX")
NUL in currency: unknown-currency: letrado_spell_money(): not one of the currency codes (upper case ISO 4217), nor "" for the bare number (amount "1", currency "MXN\x00")
undefined option: undefined-option: letrado_spell_money(): an option bit that is not defined (amount "1", currency "MXN")
the UTF-8 bit: undefined-option: letrado_spell_money(): an option bit that is not defined (amount "1", currency "MXN")
negative options: undefined-option: letrado_spell_money(): an option bit that is not defined (amount "1", currency "MXN")
fraction, bare number: fraction-without-currency: letrado_spell_money(): the bare number has no places: the amount must be whole (amount "1.5", currency "")
form too long: form-too-long: letrado_spell_money(): the form is longer than 200 bytes (amount "1", currency "MXN", form "{words}xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"... (201 bytes))
form control byte: form-encoding: letrado_spell_money(): the form has a control byte, a byte not valid in its encoding, or with the ASCII option a character that is neither ASCII nor an accented letter it drops the accent from (amount "1", currency "MXN", form "{words}\x09{noun}")
form NUL: form-encoding: letrado_spell_money(): the form has a control byte, a byte not valid in its encoding, or with the ASCII option a character that is neither ASCII nor an accented letter it drops the accent from (amount "1", currency "MXN", form "{words}\x00{noun}")
form invalid UTF-8: form-encoding: letrado_spell_money(): the form has a control byte, a byte not valid in its encoding, or with the ASCII option a character that is neither ASCII nor an accented letter it drops the accent from (amount "1", currency "MXN", form "{words} \xE9")
form 1252 invalid byte: form-encoding: letrado_spell_money(): the form has a control byte, a byte not valid in its encoding, or with the ASCII option a character that is neither ASCII nor an accented letter it drops the accent from (amount "1", currency "MXN", form "{words} \x81")
form unknown field: form-unknown-field: letrado_spell_money(): the form has a field other than {words}, {noun}, {cents} and {cents words} (or those but {cents} capitalized or in capitals: {Words}, {WORDS}), or a '{' not closed (amount "1", currency "MXN", form "{words} {nope}")
form repeated field: form-repeated-field: letrado_spell_money(): the form has a field twice (amount "1", currency "MXN", form "{words} {noun} {noun}")
form words in brackets: form-words: letrado_spell_money(): the form must have {words} exactly once, outside brackets (amount "5", currency "MXN", form "[{words}] {noun}")
form without words: form-words: letrado_spell_money(): the form must have {words} exactly once, outside brackets (amount "5", currency "MXN", form "sin palabras {noun}")
form stray bracket: form-brackets: letrado_spell_money(): the form has a stray or nested bracket, or a stray '}' (write a literal one doubled) (amount "5", currency "MXN", form "{words} ]")
form cents, 0 places: form-currency: letrado_spell_money(): the form has {noun} or a cents field for the bare number, or a cents field for a currency without cents (amount "5", currency "CLP", form "{words} {noun} {cents}/100")
form noun, bare number: form-currency: letrado_spell_money(): the form has {noun} or a cents field for the bare number, or a cents field for a currency without cents (amount "5", currency "", form "{words} {noun}")
form and CENTS_WORDS: form-cents-words: letrado_spell_money(): the cents-words option with a form: the form says where the cents go (amount "5", currency "MXN", form "{words} {noun} con {cents}/100")
ASCII, other letter: form-encoding: letrado_spell_money(): the form has a control byte, a byte not valid in its encoding, or with the ASCII option a character that is neither ASCII nor an accented letter it drops the accent from (amount "5", currency "MXN", form "{words} à")
core NaN: not-a-number: letrado_spell(): the amount is not a number (NaN) (amount NAN, places 2)
core infinite: infinite: letrado_spell(): the amount is infinite (amount INF, places 2)
core too large: too-large: letrado_spell(): the rounded integral part is 10^39 or more, beyond the last scale word (amount 1e+40, places 2)
core scaled overflow: scaled-overflow: letrado_spell(): the amount times 10^places overflows a double (amount 1e+300, places 10)
cheque three lines: cheque-too-many-lines: letrado_cheque_lines(): the words need more cheque lines than given (text "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", width 20, lines 2, first width 20, fill "*")
cheque word too long: cheque-word-too-long: letrado_cheque_lines(): a word is longer than the cheque line it falls on (text "DOSCIENTOS", width 5, lines 1, first width 5, fill "*")
cheque double blank: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "UNO  DOS", width 20, lines 1, first width 20, fill "*")
cheque empty: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "", width 20, lines 1, first width 20, fill "*")
cheque line feed: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "UNO\x0ADOS", width 20, lines 1, first width 20, fill "*")
cheque NUL: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "UNO\x00DOS", width 20, lines 1, first width 20, fill "*")
cheque invalid UTF-8: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "UN\xC3", width 20, lines 1, first width 20, fill "*")
cheque width 0: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 0, lines 1, first width 0, fill "*")
cheque width 1001: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 1001, lines 1, first width 1001, fill "*")
cheque width 2^32: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 4294967296, lines 1, first width 4294967296, fill "*")
cheque first width 0: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 10, lines 1, first width 0, fill "*")
cheque 21 lines: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 10, lines 21, first width 10, fill "*")
cheque fill blank: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 10, lines 1, first width 10, fill " ")
cheque fill of two: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 10, lines 1, first width 10, fill "**")
cheque fill NUL: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO", width 10, lines 1, first width 10, fill "\x00")
cheque the UTF-8 bit: undefined-option: letrado_cheque_lines(): an option bit that is not defined (text "UNO", width 10, lines 1, first width 10, fill "*")
cheque other option: undefined-option: letrado_cheque_lines(): an option bit that is not defined (text "UNO", width 10, lines 1, first width 10, fill "*")
cheque 1252 undefined byte: cheque-text: letrado_cheque_lines(): the cheque text is empty, has a leading, trailing or double blank, a line break, or bytes not valid in its encoding (text "UNO \x81", width 10, lines 1, first width 10, fill "*")
cheque NUL and width 0: cheque-layout: letrado_cheque_lines(): a cheque width outside 1..1000, lines outside 1..20, or a fill that is neither 0 nor printable ASCII (text "UNO\x00DOS", width 0, lines 1, first width 0, fill "*")
NUL in amount, unknown currency: unknown-currency: letrado_spell_money(): not one of the currency codes (upper case ISO 4217), nor "" for the bare number (amount "1\x00", currency "XXX")
NUL in amount, unknown field: form-unknown-field: letrado_spell_money(): the form has a field other than {words}, {noun}, {cents} and {cents words} (or those but {cents} capitalized or in capitals: {Words}, {WORDS}), or a '{' not closed (amount "1\x00", currency "MXN", form "{words} {nope}")
NUL in form, unknown currency: unknown-currency: letrado_spell_money(): not one of the currency codes (upper case ISO 4217), nor "" for the bare number (amount "1", currency "XXX", form "{words}\x00")
NUL in currency, undefined option: undefined-option: letrado_spell_money(): an option bit that is not defined (amount "1", currency "MXN\x00")
Letrado\SpellError malformed-amount
