--TEST--
docs/php.md: each example block runs as written and prints the text written under its echo lines
--EXTENSIONS--
letrado
simplexml
--FILE--
<?php
// An example is a ```php block with a line starting with "echo" (indented
// or not); the block runs as a whole, and what it prints must be the "// "
// lines written right under its echo lines, in order.
$guide = file_get_contents(__DIR__ . '/../../docs/php.md');
preg_match_all('/^```php\n(.*?)^```$/ms', $guide, $blocks);
$examples = 0;
foreach ($blocks[1] as $block) {
    $lines = explode("\n", $block);
    $want = [];
    $echoes = 0;
    foreach ($lines as $i => $line) {
        if (!str_starts_with(ltrim($line), 'echo ')) {
            continue;
        }
        ++$echoes;
        for ($j = $i + 1; isset($lines[$j]) && str_starts_with(ltrim($lines[$j]), '// '); ++$j) {
            $want[] = substr(ltrim($lines[$j]), 3);
        }
    }
    if ($echoes === 0) {
        continue;
    }
    ob_start();
    (function () use ($block) { eval($block); })();
    $got = rtrim(ob_get_clean(), "\n");
    ++$examples;
    if ($got !== implode("\n", $want)) {
        echo strtok($block, "\n"), "\n  got:  $got\n  want: ", implode("\n", $want), "\n";
    }
}
echo $examples >= 3 ? "examples checked\n" : "only $examples examples\n";
?>
--EXPECT--
examples checked
