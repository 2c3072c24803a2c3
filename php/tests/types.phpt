--TEST--
Wrong types are PHP's own TypeError; coercion follows PHP's rules for the declared types
--EXTENSIONS--
letrado
--FILE--
<?php
function show(string $label, callable $call): void {
    try {
        $result = var_export($call(), true);
        echo "$label: $result\n";
    } catch (TypeError $e) {
        echo "$label: ", get_class($e), ": ", $e->getMessage(), "\n";
    } catch (Letrado\SpellError $e) {
        echo "$label: ", get_class($e), ": ", $e->getCause(), "\n";
    }
}
show('array amount', fn() => letrado_spell_money([1], "MXN"));
show('object amount', fn() => letrado_spell_money(new stdClass, "MXN"));
show('null amount', fn() => letrado_spell_money(null, "MXN"));
show('null currency', fn() => letrado_spell_money("5", null));
show('null options', fn() => @letrado_spell_money("5", "MXN", null));
show('bool amount', fn() => letrado_spell_money(true, "MXN"));
show('Stringable amount', fn() => letrado_spell_money(new class { function __toString(): string { return "2.50"; } }, "MXN"));
show('array currency', fn() => letrado_spell_money("1", ["MXN"]));
show('string options', fn() => letrado_spell_money("1", "MXN", "upper"));
show('int form', fn() => letrado_spell_money("1", "MXN", 0, 5));
show('null to core', fn() => letrado_spell(null));
show('string amount to core', fn() => letrado_spell("12.5"));
show('word amount to core', fn() => letrado_spell("doce"));
show('array width', fn() => letrado_cheque_lines("UNO", []));
show('null number', fn() => letrado_spell_number(null));
show('float number', fn() => letrado_spell_number(12.5));
show('array ordinal', fn() => letrado_spell_ordinal([21]));
show('null date', fn() => letrado_spell_date(null));
show('object date', fn() => letrado_spell_date(new stdClass));
show('int date', fn() => letrado_spell_date(20250315));
?>
--EXPECT--
array amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, array given
object amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, stdClass given
null amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, null given
null currency: TypeError: letrado_spell_money(): Argument #2 ($currency) must be of type string, null given
null options: 'cinco pesos 00/100 M.N.'
bool amount: 'un peso 00/100 M.N.'
Stringable amount: 'dos pesos 50/100 M.N.'
array currency: TypeError: letrado_spell_money(): Argument #2 ($currency) must be of type string, array given
string options: TypeError: letrado_spell_money(): Argument #3 ($options) must be of type int, string given
int form: Letrado\SpellError: unknown-form-name
null to core: TypeError: letrado_spell(): Argument #1 ($amount) must be of type string|int|float, null given
string amount to core: 'doce 50 / 100'
word amount to core: Letrado\SpellError: malformed-amount
array width: TypeError: letrado_cheque_lines(): Argument #2 ($width) must be of type int, array given
null number: TypeError: letrado_spell_number(): Argument #1 ($number) must be of type string|int|float, null given
float number: 'doce coma cinco'
array ordinal: TypeError: letrado_spell_ordinal(): Argument #1 ($number) must be of type string|int, array given
null date: TypeError: letrado_spell_date(): Argument #1 ($date) must be of type DateTimeInterface|string, null given
object date: TypeError: letrado_spell_date(): Argument #1 ($date) must be of type DateTimeInterface|string, stdClass given
int date: Letrado\SpellError: malformed-date
