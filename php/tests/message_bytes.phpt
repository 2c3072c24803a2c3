--TEST--
Letrado\SpellError's message: an argument's bytes that are not UTF-8 are escaped, so the message always is
--EXTENSIONS--
letrado
--FILE--
<?php
// Each row: a label and bytes that go into a form; the form is refused
// (form-encoding) and its message quotes them. Valid UTF-8 is kept as it
// is; an overlong form, a surrogate, a code point above U+10FFFF and bytes
// that start nothing are escaped byte by byte.
$rows = [
    'valid é € 😀' => "é € \u{1F600}",
    'overlong /' => "\xC0\xAF",
    'overlong, three bytes' => "\xE0\x80\xAF",
    'overlong, four bytes' => "\xF0\x8F\xBF\xBF",
    'surrogate D800' => "\xED\xA0\x80",
    'above U+10FFFF' => "\xF4\x90\x80\x80",
    'F5' => "\xF5\x80\x80\x80",
    'FF' => "\xFF",
    'cut sequence' => "\xE2\x82",
    'U+10FFFF itself' => "\u{10FFFF}",
];
foreach ($rows as $label => $bytes) {
    try {
        letrado_spell_money("1", "MXN", 0, "{words}\t" . $bytes);
        echo "$label: no error\n";
    } catch (Letrado\SpellError $e) {
        preg_match('/form "(.*)"\)$/s', $e->getMessage(), $quoted);
        echo "$label: ", $e->getCause(), " ", $quoted[1] ?? '(no form quoted)', " ",
            json_encode($e->getMessage()) === false ? "json_encode fails" : "json ok", "\n";
    }
}
// The cut of a long argument never leaves half a character behind.
try {
    letrado_spell_money(str_repeat("é", 60), "MXN");
} catch (Letrado\SpellError $e) {
    echo $e->getCause(), " ", json_encode($e->getMessage()) === false ? "json_encode fails" : "json ok", "\n";
}
?>
--EXPECT--
valid é € 😀: form-encoding {words}\x09é € 😀 json ok
overlong /: form-encoding {words}\x09\xC0\xAF json ok
overlong, three bytes: form-encoding {words}\x09\xE0\x80\xAF json ok
overlong, four bytes: form-encoding {words}\x09\xF0\x8F\xBF\xBF json ok
surrogate D800: form-encoding {words}\x09\xED\xA0\x80 json ok
above U+10FFFF: form-encoding {words}\x09\xF4\x90\x80\x80 json ok
F5: form-encoding {words}\x09\xF5\x80\x80\x80 json ok
FF: form-encoding {words}\x09\xFF json ok
cut sequence: form-encoding {words}\x09\xE2\x82 json ok
U+10FFFF itself: form-encoding {words}\x09􏿿 json ok
amount-too-long json ok
