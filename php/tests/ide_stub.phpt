--TEST--
The IDE stub (ide-stub.php's letrado.php) is valid PHP and declares exactly the extension's functions, class and constants, with their values
--EXTENSIONS--
letrado
--FILE--
<?php
ob_start();
include __DIR__ . '/../ide-stub.php';
$stub = ob_get_clean();
$file = tempnam(sys_get_temp_dir(), 'letrado-stub');
file_put_contents($file, $stub);
exec(escapeshellarg(PHP_BINARY) . ' -n -l ' . escapeshellarg($file) . ' 2>&1', $lint, $status);
unlink($file);
echo $status === 0 ? "valid PHP\n" : implode("\n", $lint) . "\n";
echo str_contains($stub, 'UNKNOWN') || str_contains($stub, '@cvalue') ? "gen_stub's placeholders left\n" : "placeholders replaced\n";

preg_match_all('/^\s*const (\w+) = (.*);$/m', $stub, $consts, PREG_SET_ORDER);
$declared = [];
foreach ($consts as [, $name, $value]) {
    $declared[] = $name;
    if (eval("return $value;") !== constant($name)) {
        echo "$name: $value in the stub, ", var_export(constant($name), true), " in the extension\n";
    }
}
$extension = new ReflectionExtension('letrado');
var_dump(array_diff(array_keys($extension->getConstants()), $declared), array_diff($declared, array_keys($extension->getConstants())));

// Each function with the signature reflection gives, and its @throws.
preg_match_all('/^    function (\w+)\((.*)\): (\S+) \{\}$/m', $stub, $functions, PREG_SET_ORDER);
$stubbed = [];
foreach ($functions as [$line, $name, $params, $return]) {
    $stubbed[] = $name;
    $f = new ReflectionFunction($name);
    $got = implode(', ', array_map(fn($p) => $p->getType() . ' $' . $p->getName(), $f->getParameters()));
    $want = preg_replace('/ = [^,]*(?=,|$)/', '', $params);
    if ($got !== $want || (string)$f->getReturnType() !== $return) {
        echo "$name: ($want): $return in the stub, ($got): ", $f->getReturnType(), " in the extension\n";
    }
}
var_dump(array_diff(array_keys($extension->getFunctions()), $stubbed), array_diff($stubbed, array_keys($extension->getFunctions())));
echo substr_count($stub, '@throws \Letrado\SpellError'), " functions say they throw SpellError\n";
echo str_contains($stub, 'class SpellError extends \ValueError') ? "SpellError declared\n" : "no SpellError\n";
?>
--EXPECT--
valid PHP
placeholders replaced
array(0) {
}
array(0) {
}
array(0) {
}
array(0) {
}
8 functions say they throw SpellError
SpellError declared
