--TEST--
The declared types, as reflection (and IDEs) see them; the class and the constants
--EXTENSIONS--
letrado
--FILE--
<?php
foreach (['letrado_spell', 'letrado_spell_money', 'letrado_cheque_lines', 'letrado_currencies'] as $name) {
    $f = new ReflectionFunction($name);
    $params = array_map(fn($p) => $p->getType() . ' $' . $p->getName()
        . ($p->isOptional() ? ' = ' . var_export($p->getDefaultValue(), true) : ''),
        $f->getParameters());
    echo "$name(", implode(', ', $params), "): ", $f->getReturnType(), "\n";
}
$c = new ReflectionClass(Letrado\SpellError::class);
echo $c->getName(), " extends ", $c->getParentClass()->getName(), ", getCause(): ",
    $c->getMethod('getCause')->getReturnType(), "\n";
foreach (['LETRADO_UPPER', 'LETRADO_CENTS_WORDS', 'LETRADO_UN_MIL', 'LETRADO_ASCII', 'LETRADO_WINDOWS_1252'] as $name) {
    echo "$name = ", constant($name), "\n";
}
foreach (get_defined_constants(true)['letrado'] as $name => $value) {
    if (str_starts_with($name, 'LETRADO_FORM_')) {
        echo "$name = $value\n";
    }
}
var_dump(letrado_currencies());
?>
--EXPECT--
