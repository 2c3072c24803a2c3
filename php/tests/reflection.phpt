--TEST--
The declared types, as reflection (and IDEs) see them; the class and the constants
--EXTENSIONS--
letrado
--FILE--
<?php
foreach (['letrado_spell', 'letrado_spell_money', 'letrado_cheque_lines', 'letrado_currencies',
          'letrado_spell_number', 'letrado_spell_ordinal', 'letrado_spell_date', 'letrado_form_names'] as $name) {
    $f = new ReflectionFunction($name);
    $params = array_map(fn($p) => $p->getType() . ' $' . $p->getName()
        . ($p->isOptional() ? ' = ' . var_export($p->getDefaultValue(), true) : ''),
        $f->getParameters());
    echo "$name(", implode(', ', $params), "): ", $f->getReturnType(), "\n";
}
$c = new ReflectionClass(Letrado\SpellError::class);
echo $c->getName(), " extends ", $c->getParentClass()->getName(), ", getCause(): ",
    $c->getMethod('getCause')->getReturnType(), "\n";
foreach (['LETRADO_UPPER', 'LETRADO_CENTS_WORDS', 'LETRADO_UN_MIL', 'LETRADO_ASCII', 'LETRADO_FEMININE',
          'LETRADO_APOCOPE', 'LETRADO_CAPITALIZE', 'LETRADO_TITLE', 'LETRADO_DECIMAL_POINT',
          'LETRADO_DAY_FIRST', 'LETRADO_NOTARIAL', 'LETRADO_WINDOWS_1252'] as $name) {
    echo "$name = ", constant($name), "\n";
}
foreach (get_defined_constants(true)['letrado'] as $name => $value) {
    if (str_starts_with($name, 'LETRADO_FORM_')) {
        echo "$name = $value\n";
    }
}
var_dump(letrado_currencies());
// The library's version, as its header writes it.
preg_match('/^#define LETRADO_VERSION "(.*)"$/m', file_get_contents(__DIR__ . '/../../include/letrado.h'), $header);
var_dump(LETRADO_VERSION === $header[1], phpversion('letrado') === LETRADO_VERSION);
?>
--EXPECT--
letrado_spell(string|int|float $amount, int $places = 2): string
letrado_spell_money(string|int|float $amount, string $currency, int $options = 0, ?string $form = NULL): string
letrado_cheque_lines(string $text, int $width, int $lines = 1, ?int $firstWidth = NULL, string $fill = '*', int $options = 0): array
letrado_currencies(): array
letrado_spell_number(string|int|float $number, int $options = 0): string
letrado_spell_ordinal(string|int $number, int $options = 0): string
letrado_spell_date(DateTimeInterface|string $date, int $options = 0): string
letrado_form_names(): array
Letrado\SpellError extends ValueError, getCause(): string
LETRADO_UPPER = 1
LETRADO_CENTS_WORDS = 2
LETRADO_UN_MIL = 8
LETRADO_ASCII = 16
LETRADO_FEMININE = 32
LETRADO_APOCOPE = 64
LETRADO_CAPITALIZE = 128
LETRADO_TITLE = 256
LETRADO_DECIMAL_POINT = 512
LETRADO_DAY_FIRST = 1024
LETRADO_NOTARIAL = 2048
LETRADO_WINDOWS_1252 = 1073741824
LETRADO_FORM_FRACTION = {words} {noun} {cents}/100
LETRADO_FORM_MX = {words} {noun} {cents}/100 M.N.
LETRADO_FORM_ME = {words} {noun} {cents}/100 M.E.
LETRADO_FORM_CON = {words} {noun} con {cents}/100
LETRADO_FORM_SUNAT = {words} con {cents}/100 {noun}
LETRADO_FORM_M_CTE = {words} {noun}[ con {cents}/100] M/CTE
LETRADO_FORM_CENTS_WORDS = {words} {noun}[ con {cents words}]
LETRADO_FORM_BO = Son: {Words} {cents}/100 {Noun}
array(20) {
  [0]=>
  string(3) "MXN"
  [1]=>
  string(3) "USD"
  [2]=>
  string(3) "EUR"
  [3]=>
  string(3) "ARS"
  [4]=>
  string(3) "COP"
  [5]=>
  string(3) "CLP"
  [6]=>
  string(3) "PEN"
  [7]=>
  string(3) "GBP"
  [8]=>
  string(3) "UYU"
  [9]=>
  string(3) "BOB"
  [10]=>
  string(3) "PYG"
  [11]=>
  string(3) "GTQ"
  [12]=>
  string(3) "CRC"
  [13]=>
  string(3) "DOP"
  [14]=>
  string(3) "CUP"
  [15]=>
  string(3) "VES"
  [16]=>
  string(3) "NIO"
  [17]=>
  string(3) "HNL"
  [18]=>
  string(3) "PAB"
  [19]=>
  string(3) "VED"
}
bool(true)
bool(true)
