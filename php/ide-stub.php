<?php
/*
 * Writes letrado.php, the IDE stub shipped in the package, to standard
 * output: letrado.stub.php (the declarations the arginfo is generated from,
 * with their docblocks) with each constant's value as the loaded extension
 * has it, for editors and static analysers that read PHP, not arginfo.
 *
 *   php -d extension=modules/letrado.so ide-stub.php > letrado.php
 */
$stub = file_get_contents(__DIR__ . '/letrado.stub.php');
if (!extension_loaded('letrado')) {
    fwrite(STDERR, "ide-stub.php: load the letrado extension (-d extension=...)\n");
    exit(1);
}
$stub = preg_replace_callback('/^(\s*const (\w+) = )UNKNOWN;$/m',
    fn($m) => $m[1] . var_export(constant($m[2]), true) . ';', $stub);
// The tags that only gen_stub.php reads.
$stub = preg_replace('/^\s*\* @(cvalue|generate-class-entries)\b.*\n/m', '', $stub);
$stub = preg_replace('/^(<\?php\n\n\/\*\*\n).*?(\n \*\/)/s', '$1'
    . ' * The letrado extension ' . phpversion('letrado') . ": amounts in Spanish words for cheques and\n"
    . " * invoices. A stub for IDEs and static analysers: the extension (letrado.so)\n"
    . " * implements these declarations; this file is never loaded. The guide is\n"
    . " * docs/php.md in letrado's sources." . '$2', $stub, 1);
echo $stub;
