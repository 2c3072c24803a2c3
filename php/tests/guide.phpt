--TEST--
docs/php.md: each example line that prints gives the text written under it
--EXTENSIONS--
letrado
--FILE--
<?php
// An example is a line starting with "echo" in a ```php block, followed by
// the "// " lines it prints; it runs as written.
$guide = file_get_contents(__DIR__ . '/../../docs/php.md');
preg_match_all('/^```php\n(.*?)^```$/ms', $guide, $blocks);
$examples = 0;
foreach ($blocks[1] as $block) {
    $lines = explode("\n", $block);
    foreach ($lines as $i => $line) {
        if (!str_starts_with($line, 'echo ')) {
            continue;
        }
        $want = [];
        for ($j = $i + 1; isset($lines[$j]) && str_starts_with($lines[$j], '// '); ++$j) {
            $want[] = substr($lines[$j], 3);
        }
        ob_start();
        eval($line);
        $got = rtrim(ob_get_clean(), "\n");
        ++$examples;
        if ($got !== implode("\n", $want)) {
            echo "$line\n  got:  $got\n  want: ", implode("\n", $want), "\n";
        }
    }
}
echo $examples > 0 ? "examples checked\n" : "no example found\n";
?>
--EXPECT--
examples checked
