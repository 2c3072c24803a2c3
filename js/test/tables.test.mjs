// The tables every host's tests read, through the package's calls: the
// bad inputs each host refuses with the library's cause
// (tests/shared_bad_inputs.tsv), and the cause of an argument that holds a
// U+0000 or a lone surrogate (tests/argument_rules.tsv).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { loadPackage } from './support.mjs';

const letrado = await loadPackage();

// The rows of a table: { line, fields (the first `fixed`), args (by name) }.
function rows(file, fixed) {
  const text = readFileSync(new URL(`../../tests/${file}`, import.meta.url), 'utf8');
  const found = [];
  let header = null;
  text.split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    if (header === null) {
      header = line;
      return;
    }
    const fields = line.split('\t');
    const args = Object.fromEntries(fields.slice(fixed).map((field) => {
      const at = field.indexOf('=');
      return [field.slice(0, at), field.slice(at + 1)];
    }));
    found.push({ line: `${file}:${index + 1}`, fields: fields.slice(0, fixed), args });
  });
  assert.ok(found.length > 0, file);
  return found;
}

// The tables' option names and the package's for them (spellMoney's, the
// words calls' and the reading's).
const OPTIONS = {
  UPPER: 'upper', CENTS_WORDS: 'centsInWords', UN_MIL: 'unMil', ASCII: 'ascii', CAPITALIZE: 'capitalize', TITLE: 'title',
  FEMININE: 'feminine', APOCOPE: 'apocope', DECIMAL_POINT: 'decimalPoint', DAY_FIRST: 'dayFirst', NOTARIAL: 'notarial',
  READ_CORE: 'core',
};

function options(args) {
  const given = {};
  for (const option of (args.options ?? '').split('|').filter(Boolean)) given[OPTIONS[option]] = true;
  return given;
}

function call(name, args) {
  switch (name) {
    case 'SpellMoneyForm': {
      const given = options(args);
      if (args.form !== undefined) given.form = args.form;
      return letrado.spellMoney(args.amount, args.currency, given);
    }
    case 'ChequeLines':
      return letrado.chequeLines(args.text, {
        width: Number(args.width), lines: Number(args.lines), firstWidth: Number(args.firstWidth), fill: args.fill,
      });
    case 'LetradoSpellInto':
      return letrado.spell(Number(args.amount), Number(args.places));
    case 'LetradoSpellDecimalInto':
      return letrado.spell(args.amount, Number(args.places));
    case 'SpellNumber':
      return letrado.spellNumber(args.number, options(args));
    case 'SpellOrdinal':
      return letrado.spellOrdinal(args.number, options(args));
    case 'SpellDate':
      return letrado.spellDate(args.date, options(args));
    case 'LetradoReadMoney':
      return letrado.readMoney(args.text, args.currency, options(args));
    case 'LetradoCheckMoney':
      return letrado.checkMoney(args.amount, args.currency, args.text, options(args));
    default:
      throw new Error(`no call for ${name}`);
  }
}

// The cause of the call's refusal, null when it gives its result;
// checkMoney's false is its words-differ.
function causeOf(name, args) {
  let result;
  try {
    result = call(name, args);
  } catch (error) {
    if (error instanceof letrado.SpellError) return error.reason;
    throw error;
  }
  return result === false ? 'words-differ' : null;
}

test('each shared bad input has the library\'s cause', () => {
  for (const { line, fields: [name, cause], args } of rows('shared_bad_inputs.tsv', 2)) {
    assert.equal(causeOf(name, args), cause, line);
  }
});

test('an argument that cannot go whole is its own cause', () => {
  for (const { line, fields: [name, argument, cause], args } of rows('argument_rules.tsv', 3)) {
    assert.equal(causeOf(name, args), null, line);
    for (const bad of ['\0', '\uD800']) {
      const value = args[argument];
      const spoilt = { ...args, [argument]: argument === 'fill' ? bad : value.slice(0, 1) + bad + value.slice(1) };
      assert.equal(causeOf(name, spoilt), cause, `${line} ${JSON.stringify(bad)}`);
    }
  }
});
