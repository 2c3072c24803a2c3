--TEST--
The shared tables: what PHP cannot pass whole, and the bad inputs every host refuses with the library's cause
--EXTENSIONS--
letrado
--FILE--
<?php
// Rows of tests/argument_rules.tsv and tests/shared_bad_inputs.tsv: the
// header's fields, then name=value arguments.
function rows(string $file): array {
    $rows = [];
    $header = null;
    foreach (explode("\n", file_get_contents(__DIR__ . '/../../tests/' . $file)) as $line) {
        if ($line === '' || $line[0] === '#') {
            continue;
        }
        $fields = explode("\t", $line);
        if ($header === null) {
            $header = $fields;
            continue;
        }
        $row = ['args' => []];
        foreach ($fields as $i => $field) {
            if ($i < count($header) - 1) {
                $row[$header[$i]] = $field;
            } else {
                [$name, $value] = explode('=', $field, 2);
                $row['args'][$name] = $value;
            }
        }
        $rows[] = $row;
    }
    return $rows;
}

// The library's call by PHP's; letrado_check_money's false is its
// words-differ.
function call(string $call, array $a): string|array|bool {
    $options = 0;
    foreach (array_filter(explode('|', $a['options'] ?? '')) as $name) {
        $options |= constant("LETRADO_$name");
    }
    return match ($call) {
        'SpellMoneyForm' => letrado_spell_money($a['amount'], $a['currency'], $options, $a['form'] ?? null),
        'ChequeLines' => letrado_cheque_lines($a['text'], (int)$a['width'], (int)$a['lines'],
            (int)$a['firstWidth'], $a['fill']),
        'LetradoSpellInto' => letrado_spell((float)$a['amount'], (int)$a['places']),
        'LetradoSpellDecimalInto' => letrado_spell($a['amount'], (int)$a['places']),
        'SpellNumber' => letrado_spell_number($a['number'], $options),
        'SpellOrdinal' => letrado_spell_ordinal($a['number'], $options),
        'SpellDate' => letrado_spell_date($a['date'], $options),
        'LetradoReadMoney' => letrado_read_money($a['text'], $a['currency'], $options),
        'LetradoCheckMoney' => letrado_check_money($a['amount'], $a['currency'], $a['text'], $options),
    };
}

function cause(string $call, array $a): string {
    try {
        return call($call, $a) === false ? 'words-differ' : 'no error';
    } catch (Letrado\SpellError $e) {
        return $e->getCause();
    }
}

$checked = 0;
foreach (rows('argument_rules.tsv') as $row) {
    $name = $row['argument'];
    $good = cause($row['call'], $row['args']);
    if ($good !== 'no error') {
        echo "{$row['call']} as given: $good\n";
    }
    // A NUL, and the bytes of a lone surrogate, after the first character;
    // a one-character argument is the bad character alone.
    foreach (["\0", "\xED\xA0\x80"] as $bad) {
        $args = $row['args'];
        $value = $args[$name];
        $args[$name] = preg_match('/^.$/su', $value) ? $bad : substr($value, 0, 1) . $bad . substr($value, 1);
        $got = cause($row['call'], $args);
        ++$checked;
        if ($got !== $row['cause']) {
            echo "{$row['call']} $name with ", bin2hex($bad), ": $got, want {$row['cause']}\n";
        }
    }
}
foreach (rows('shared_bad_inputs.tsv') as $row) {
    $got = cause($row['call'], $row['args']);
    ++$checked;
    if ($got !== $row['cause']) {
        echo "{$row['call']} ", json_encode($row['args'], JSON_UNESCAPED_UNICODE), ": $got, want {$row['cause']}\n";
    }
}
echo $checked > 20 ? "rows checked\n" : "only $checked rows\n";
?>
--EXPECT--
rows checked
