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
    }
}
show('array amount', fn() => letrado_spell_money([1], "MXN"));
show('object amount', fn() => letrado_spell_money(new stdClass, "MXN"));
show('null amount', fn() => @letrado_spell_money(null, "MXN"));
show('bool amount', fn() => letrado_spell_money(true, "MXN"));
show('Stringable amount', fn() => letrado_spell_money(new class { function __toString(): string { return "2.50"; } }, "MXN"));
show('array currency', fn() => letrado_spell_money("1", ["MXN"]));
show('string options', fn() => letrado_spell_money("1", "MXN", "upper"));
show('int form', fn() => letrado_spell_money("1", "MXN", 0, 5));
show('string amount to core', fn() => letrado_spell("12.5"));
show('word amount to core', fn() => letrado_spell("doce"));
show('array width', fn() => letrado_cheque_lines("UNO", []));
?>
--EXPECT--
