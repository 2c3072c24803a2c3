--TEST--
letrado_cheque_lines: the cheque line's examples, widths in characters, no fill
--EXTENSIONS--
letrado
--FILE--
<?php
$text = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.";
foreach ([[60, 60, 1, "*"], [30, 40, 2, "*"], [60, 60, 2, "-"], [60, 60, 2, ""]] as [$first, $width, $lines, $fill]) {
    $laid = letrado_cheque_lines($text, $width, $lines, $first, $fill);
    echo "$first $width $lines '$fill':\n";
    foreach ($laid as $line) {
        echo "  [$line] ", strlen($line), "\n";
    }
}
// Widths count characters: «VEINTIÚN» is 8 of them and 9 bytes.
var_dump(letrado_cheque_lines("VEINTIÚN MIL PESOS", 12, 2));
var_dump(letrado_cheque_lines("UNO", 4));
var_dump(letrado_cheque_lines(letrado_spell_money("21000", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT), 20, 2));
// Windows-1252 text, as FPDF's core fonts take it: «Ú» is one byte (DA)
// and one character, and the lines come back in the same bytes.
$legacy = letrado_spell_money("21000", "PEN", LETRADO_UPPER | LETRADO_WINDOWS_1252, LETRADO_FORM_SUNAT);
echo implode(" | ", array_map('bin2hex', letrado_cheque_lines($legacy, 20, 2, null, "*", LETRADO_WINDOWS_1252))), "\n";
?>
--EXPECT--
60 60 1 '*':
  [MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N. **********] 60
30 40 2 '*':
  [MIL DOSCIENTOS TREINTA Y *****] 30
  [CUATRO PESOS 56/100 M.N. ***************] 40
60 60 2 '-':
  [MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N. ----------] 60
  [------------------------------------------------------------] 60
60 60 2 '':
  [MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.] 49
array(2) {
  [0]=>
  string(13) "VEINTIÚN MIL"
  [1]=>
  string(12) "PESOS ******"
}
array(1) {
  [0]=>
  string(4) "UNO*"
}
array(2) {
  [0]=>
  string(21) "VEINTIÚN MIL CON ***"
  [1]=>
  string(20) "00/100 SOLES *******"
}
5645494e5449da4e204d494c20434f4e202a2a2a | 30302f31303020534f4c4553202a2a2a2a2a2a2a
