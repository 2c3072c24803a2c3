--TEST--
Under strict_types only the declared types pass
--EXTENSIONS--
letrado
--FILE--
<?php
declare(strict_types=1);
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
show('bool amount', fn() => letrado_spell_money(true, "MXN"));
show('null amount', fn() => letrado_spell_money(null, "MXN"));
show('Stringable amount', fn() => letrado_spell_money(new class { function __toString(): string { return "2.50"; } }, "MXN"));
show('int currency', fn() => letrado_spell_money("1", 484));
show('string to core', fn() => letrado_spell("12.5"));
show('int to core', fn() => letrado_spell(12));
show('float places', fn() => letrado_spell(12.0, 2.0));
show('int amount', fn() => letrado_spell_money(12, "MXN"));
show('float amount', fn() => letrado_spell_money(12.5, "MXN"));
?>
--EXPECT--
bool amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, bool given
null amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, null given
Stringable amount: TypeError: letrado_spell_money(): Argument #1 ($amount) must be of type string|int|float, class@anonymous given
int currency: TypeError: letrado_spell_money(): Argument #2 ($currency) must be of type string, int given
string to core: 'doce 50 / 100'
int to core: 'doce 00 / 100'
float places: TypeError: letrado_spell(): Argument #2 ($places) must be of type int, float given
int amount: 'doce pesos 00/100 M.N.'
float amount: 'doce pesos 50/100 M.N.'
