--TEST--
letrado_spell_money: the forms' examples, named forms by constant and by name, the options
--EXTENSIONS--
letrado
--FILE--
<?php
// amount, currency, options, form, text; a row is printed only when it differs.
$cases = [
    ["118.50", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT, "CIENTO DIECIOCHO CON 50/100 SOLES"],
    ["1", "PEN", LETRADO_UPPER, "SON {words} CON {cents}/100 {noun}", "SON UNO CON 00/100 SOLES"],
    ["21000", "PEN", LETRADO_UPPER, "sunat", "VEINTIÚN MIL CON 00/100 SOLES"],
    ["1000000", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT, "UN MILLÓN CON 00/100 SOLES"],
    ["2500000.05", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT, "DOS MILLONES QUINIENTOS MIL CON 05/100 SOLES"],
    ["116", "VES", LETRADO_UPPER, LETRADO_FORM_CON, "CIENTO DIECISÉIS BOLÍVARES CON 00/100"],
    ["2000000", "COP", LETRADO_UPPER, LETRADO_FORM_M_CTE, "DOS MILLONES DE PESOS M/CTE"],
    ["2000000.50", "COP", 0, "m-cte", "dos millones de pesos con 50/100 M/CTE"],
    ["1500", "MXN", LETRADO_UPPER | LETRADO_UN_MIL, "({words} {noun} {cents}/100 M.N.)", "(UN MIL QUINIENTOS PESOS 00/100 M.N.)"],
    ["1001000000", "MXN", LETRADO_UN_MIL, null, "un mil un millones de pesos 00/100 M.N."],
    ["12", "CRC", 0, "{words} {noun} con {cents words}", "doce colones con cero céntimos"],
    ["12", "EUR", 0, LETRADO_FORM_CENTS_WORDS, "doce euros"],
    ["31.21", "GBP", 0, LETRADO_FORM_SUNAT, "treinta y una con 21/100 libras"],
    ["21", "", 0, "SON {words}", "SON veintiuno"],
    ["-12.5", "EUR", 0, LETRADO_FORM_CON, "menos doce euros con 50/100"],
    ["-0.5", "EUR", 0, "con", "menos cero euros con 50/100"],
    ["1000", "GBP", LETRADO_UN_MIL, LETRADO_FORM_SUNAT, "un mil con 00/100 libras"],
    ["5", "MXN", 0, "{{{words}}} [[{noun}]]", "{cinco} [pesos]"],
    ["21000", "PEN", LETRADO_UPPER | LETRADO_ASCII, LETRADO_FORM_SUNAT, "VEINTIUN MIL CON 00/100 SOLES"],
    ["123456.78", "MXN", 0, null, "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."],
    ["1000000", "MXN", 0, "", "un millón de pesos 00/100 M.N."],
    ["31.21", "GBP", LETRADO_CENTS_WORDS, null, "treinta y una libras con veintiún peniques"],
    ["1234.56", "MXN", 0, "mx", "mil doscientos treinta y cuatro pesos 56/100 M.N."],
    ["1234.56", "USD", 0, LETRADO_FORM_ME, "mil doscientos treinta y cuatro dólares 56/100 M.E."],
    ["1234.56", "USD", 0, "fraction", "mil doscientos treinta y cuatro dólares 56/100"],
];
foreach ($cases as [$amount, $currency, $options, $form, $want]) {
    $got = letrado_spell_money($amount, $currency, $options, $form);
    if ($got !== $want) {
        echo "$amount $currency $options ", var_export($form, true), ": got «$got», want «$want»\n";
    }
}

// Each of the library's named forms has its constant, and its name stands
// for the constant's template.
foreach (letrado_form_names() as $name) {
    $constant = 'LETRADO_FORM_' . strtoupper(str_replace('-', '_', $name));
    echo $name, ": ", defined($constant) && letrado_spell_money("1021.05", "BOB", 0, $name)
        === letrado_spell_money("1021.05", "BOB", 0, constant($constant)) ? "same" : "differs", "\n";
}

// A name in any case is the library's to match; an unknown one (a typo)
// is refused with its cause and the names; "" and null are SpellMoney's own.
foreach (["SUNAT", "Sunat", "M-CTE", "sunta", "", null] as $form) {
    try {
        $got = letrado_spell_money("118.50", "PEN", LETRADO_UPPER, $form);
    } catch (Letrado\SpellError $e) {
        $got = $e->getCause() . ": " . $e->getMessage();
    }
    echo var_export($form, true), ": $got\n";
}

// Windows-1252 on request: the library's own bytes.
echo bin2hex(letrado_spell_money("21", "MXN", LETRADO_WINDOWS_1252)), "\n";
var_dump(str_replace("\xFA", "ú", letrado_spell_money("21", "MXN", LETRADO_WINDOWS_1252)) === letrado_spell_money("21", "MXN"));
?>
--EXPECT--
fraction: same
mx: same
me: same
con: same
sunat: same
m-cte: same
cents-words: same
bo: same
'SUNAT': CIENTO DIECIOCHO CON 50/100 SOLES
'Sunat': CIENTO DIECIOCHO CON 50/100 SOLES
'M-CTE': CIENTO DIECIOCHO SOLES CON 50/100 M/CTE
'sunta': unknown-form-name: letrado_spell_money(): a form with no '{' must be the name of a named form: fraction mx me con sunat m-cte cents-words bo (amount "118.50", currency "PEN", form "sunta")
'': CIENTO DIECIOCHO SOLES 50/100
NULL: CIENTO DIECIOCHO SOLES 50/100
7665696e7469fa6e207065736f732030302f313030204d2e4e2e
bool(true)
