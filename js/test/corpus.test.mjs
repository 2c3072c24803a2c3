// The module against the native library, byte for byte, on a corpus of
// varied calls: every text equal, every NULL a NULL.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { test } from 'node:test';

import { buildPath, importPackageFile, loadModule, randomStream, rawCalls } from './support.mjs';

// The native program is the native build's (LETRADO_NATIVE_CORPUS); a tree
// set up by the README's first command has not built it.
const nativeCorpus = process.env.LETRADO_NATIVE_CORPUS ?? '';
const missing = !existsSync(nativeCorpus) && `the native corpus program ${nativeCorpus || '(LETRADO_NATIVE_CORPUS)'} `
  + 'is not built: run `cmake --preset native && cmake --build --preset native --target letrado_corpus`, then this test again';

const wasm = await loadModule();
const calls = rawCalls(wasm);
const { bindLetrado } = await importPackageFile('bind.js');
const letrado = bindLetrado(wasm);
const random = randomStream(20261224);

const bitsView = new DataView(new ArrayBuffer(8));
function doubleBits(x) {
  bitsView.setFloat64(0, x);
  return bitsView.getBigUint64(0).toString(16).padStart(16, '0');
}
function randomDouble() {
  bitsView.setUint32(0, random.uint32());
  bitsView.setUint32(4, random.uint32());
  return bitsView.getFloat64(0);
}
const hex = (text) => (text === '' ? '-' : Buffer.from(text, 'utf8').toString('hex'));
const formHex = (form) => (form === null ? '!' : hex(form));

// Amounts for the core: each family probes a part of the rounding or the
// wording, in both signs.
const TRANSLATE_FAMILIES = [
  // Any 64 bits: subnormals, NaNs, infinities, the largest doubles.
  () => [randomDouble(), random.below(30) - 5],
  // Cheque amounts: whole cents up to 10^9, two places.
  () => [random.below(100000000) * 10 + random.below(10) + random.below(100) / 100, 2],
  // Decimal halfway cases, k + 5 / 10^(p+1), at their own places.
  () => {
    const places = random.below(8);
    return [Number(`${random.below(1000000)}.${String(random.below(10 ** places)).padStart(places, '0')}5`), places];
  },
  // Every magnitude from 10^-25 to 10^41, any places (and beyond 0..20).
  () => [(random.unit() < 0.5 ? -1 : 1) * 10 ** (random.unit() * 66 - 25), random.below(26) - 2],
  // Integers near every power of 1000 and near 2^53, 10^39 and the
  // doubles' spacing there.
  () => {
    const base = random.pick([1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e30, 1e36, 1e39, 2 ** 53, 2 ** 64]);
    const near = base + (random.below(2001) - 1000) * Math.max(1, base * 2 ** -52);
    return [random.unit() < 0.2 ? -near : near, random.below(3)];
  },
  // Group patterns: groups made of the words' hard cases (1, 21, 100, ...).
  () => {
    const groups = random.below(13) + 1;
    let digits = '';
    for (let g = 0; g < groups; g += 1) {
      digits += String(random.pick([0, 1, 10, 15, 16, 20, 21, 22, 29, 30, 31, 99, 100, 101, 121, 500, 501, 999, random.below(1000)])).padStart(3, '0');
    }
    return [Number(digits), random.below(21)];
  },
  // Places out of the int's ordinary range.
  () => [random.below(1000000) / 1000, random.pick([-2147483648, -21, 21, 99, 2147483647])],
];

// Every currency the library knows, the bare number, and codes it does not.
const CURRENCIES = ['', 'MXN', 'USD', 'EUR', 'ARS', 'COP', 'CLP', 'PEN', 'GBP', 'UYU', 'BOB', 'PYG', 'GTQ', 'CRC',
  'DOP', 'CUP', 'VES', 'NIO', 'HNL', 'PAB', 'XXX', 'mxn', 'MX', 'MXNN'];
const MONEY_OPTIONS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 24, 25, 28, 32, 0x80000000];
// The named forms, templates of its own, and ones the library refuses.
const FORMS = [null, null, null, '', ...Object.values(letrado.forms), 'SON {words} CON {cents}/100 {noun}',
  '({words} {noun} {cents}/100 M.N.)', '{words} {noun} con {cents words}', '{{{words}}} [[{noun}]]', 'SON {words}',
  '{words} {noun} € «{cents}»', '[{words}] {noun}', '{words} {words}', '{words} {noun} {cents', '{palabras}'];

function decimalText() {
  // Rounding's edges: halfway cents and runs of nines that carry.
  if (random.unit() < 0.15) {
    const nines = '9'.repeat(random.below(40) + 1);
    return random.pick([`${nines}.995`, `${nines}.5`, `${random.below(100000)}.${random.below(100)}5`, `0.00${random.below(10)}`]);
  }
  const integral = Array.from({ length: random.below(44) + 1 }, () => random.below(10)).join('');
  const fraction = random.unit() < 0.3 ? '' : `.${Array.from({ length: random.below(25) + 1 }, () => random.below(10)).join('')}`;
  return `${random.unit() < 0.2 ? '-' : ''}${random.unit() < 0.1 ? '000' : ''}${integral}${fraction}`;
}
const MALFORMED = ['', '-', '.5', '5.', '+1', '1e3', '1,5', ' 1', '1 ', '0x10', '1.2.3', '--1', 'uno', '1\u00e9', '9'.repeat(101)];

// Cheque texts: the library's own kind, and texts it refuses.
const CHEQUE_TEXTS = ['MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', 'VEINTIÚN MIL PESOS', 'UNO', 'ÑANDÚ € PESOS',
  'UNO DOS TRES CUATRO CINCO SEIS SIETE OCHO NUEVE DIEZ ONCE DOCE TRECE CATORCE'];
const REFUSED_CHEQUE_TEXTS = ['A  B', ' A', 'A ', 'A\nB', ''];

function corpus() {
  const lines = [];
  const run = [];
  const viaPackage = [];
  for (let i = 0; i < 120000; i += 1) {
    const [amount, places] = TRANSLATE_FAMILIES[i % TRANSLATE_FAMILIES.length]();
    lines.push(`T ${doubleBits(amount)} ${places}`);
    run.push(() => calls.translate(amount, places));
    viaPackage.push(() => letrado.spell(amount, places));
  }
  for (let i = 0; i < 20000; i += 1) {
    const amount = random.unit() < 0.05 ? random.pick(MALFORMED) : decimalText();
    const places = random.below(25) - 2;
    lines.push(`S ${hex(amount)} ${places}`);
    run.push(() => calls.decimal(Buffer.from(amount), places));
    viaPackage.push(() => letrado.spell(amount, places));
  }
  const bytesOf = (form) => (form === null ? null : Buffer.from(form));
  for (let i = 0; i < 40000; i += 1) {
    const amount = random.unit() < 0.05 ? random.pick(MALFORMED) : decimalText();
    const currency = random.pick(CURRENCIES);
    const options = random.pick(MONEY_OPTIONS);
    const form = random.pick(FORMS);
    lines.push(`M ${hex(amount)} ${hex(currency)} ${options} ${formHex(form)}`);
    run.push(() => calls.money(Buffer.from(amount), Buffer.from(currency), options, bytesOf(form)));
    viaPackage.push(packageMoney(amount, currency, options, form));
  }
  for (let i = 0; i < 40000; i += 1) {
    const [amount] = TRANSLATE_FAMILIES[i % TRANSLATE_FAMILIES.length]();
    const currency = random.pick(CURRENCIES);
    const options = random.pick(MONEY_OPTIONS);
    const form = random.pick(FORMS);
    lines.push(`D ${doubleBits(amount)} ${hex(currency)} ${options} ${formHex(form)}`);
    run.push(() => calls.moneyDouble(amount, Buffer.from(currency), options, bytesOf(form)));
    viaPackage.push(packageMoney(amount, currency, options, form));
  }
  for (let i = 0; i < 10000; i += 1) {
    const text = random.pick(random.unit() < 0.1 ? REFUSED_CHEQUE_TEXTS : CHEQUE_TEXTS);
    const options = random.pick([4, 4, 4, 4, 4, 0, 1]);
    // Widths and counts mostly in range, and some just out of it.
    const width = random.unit() < 0.1 ? random.pick([0, -1, 1001]) : 1 + random.below(70);
    const first = random.unit() < 0.5 ? width : random.pick([0, 1 + random.below(70)]);
    const count = random.unit() < 0.1 ? random.pick([0, 21]) : 1 + random.below(4);
    const fill = random.pick([42, 42, 45, 0, 0, 32, 127, 0xe9]);
    lines.push(`C ${hex(text)} ${options} ${first} ${width} ${count} ${fill}`);
    run.push(() => calls.cheque(Buffer.from(text), options, first, width, count, fill));
    // The package always passes UTF-8, and a fill as a character.
    viaPackage.push(options !== 4 || fill === 32 || fill === 127 ? null : () => letrado.chequeLines(text,
      { width, firstWidth: first, lines: count, fill: fill === 0 ? '' : String.fromCharCode(fill) }));
  }
  return { lines, run, viaPackage };
}

// The package's call for the same money call, or null where it would not
// make the same call: option bits it has no names for, or a form in
// Windows-1252 (it passes every form in UTF-8).
function packageMoney(amount, currency, options, form) {
  if (options > 31) return null;
  if (form !== null && (options & 4) === 0) return null;
  const named = {
    upper: (options & 1) !== 0, centsInWords: (options & 2) !== 0, unMil: (options & 8) !== 0, ascii: (options & 16) !== 0,
  };
  if (form !== null) named.form = form;
  return () => letrado.spellMoney(amount, currency, named);
}

const { lines, run, viaPackage } = corpus();

// The native program's way of writing a text on one line.
const oneLine = (bytes) => bytes.toString('latin1').replace(/[\\\n]/g, (c) => (c === '\n' ? '\\n' : '\\\\'));
// The texts Windows-1252 was asked for with no form of the caller's: the
// library's own words, which the package decodes as Latin-1.
const ownWords = (line) => {
  const [kind, , , options, form] = line.split(' ');
  return kind === 'T' || kind === 'S' || ((kind === 'M' || kind === 'D') && (Number(options) & 4) === 0 && (form === '!' || form === '-'));
};

test('the module gives the native library\'s bytes on every call of the corpus', { skip: missing }, (t) => {
  const native = spawnSync(buildPath('LETRADO_NATIVE_CORPUS'), {
    input: `${lines.join('\n')}\n`,
    maxBuffer: 1 << 28,
  });
  assert.equal(native.status, 0, `the native program failed: ${native.stderr}`);
  const answers = native.stdout.toString('latin1').split('\n');
  assert.equal(answers.pop(), '', 'the native output ends with a newline');
  assert.equal(answers.length, lines.length, 'one native answer a call');

  const mismatches = [];
  let texts = 0;
  const counts = {};
  for (let i = 0; i < lines.length; i += 1) {
    const bytes = run[i]();
    const answer = typeof bytes === 'number' ? '!' : `=${oneLine(bytes)}`;
    const kind = lines[i][0];
    counts[kind] ??= { calls: 0, texts: 0 };
    counts[kind].calls += 1;
    if (typeof bytes !== 'number') {
      texts += 1;
      counts[kind].texts += 1;
      if (ownWords(lines[i]) && bytes.some((byte) => byte >= 0x80 && byte < 0xa0) && mismatches.length < 10) {
        mismatches.push(`call ${i} (${lines[i]}): a byte in 0x80-0x9F, which Latin-1 would not decode as Windows-1252`);
      }
    }
    if (answer !== answers[i] && mismatches.length < 10) {
      mismatches.push(`call ${i} (${lines[i]}): module ${JSON.stringify(answer)}, native ${JSON.stringify(answers[i])}`);
    }
  }
  assert.deepEqual(mismatches, [], 'texts that differ');
  for (const [kind, { calls: n, texts: spelled }] of Object.entries(counts)) {
    t.diagnostic(`${kind}: ${n} calls, ${spelled} texts, ${n - spelled} NULL results, all equal`);
  }

  // A corpus of failures alone, or of texts without accents, would show
  // little: it has both outcomes and both accented bytes.
  assert.ok(lines.length >= 100000, `${lines.length} calls`);
  assert.ok(texts > lines.length / 2, `${texts} texts of ${lines.length} calls`);
  assert.ok(lines.length - texts > 1000, `${lines.length - texts} NULL results`);
  const all = native.stdout;
  assert.ok(all.includes(0xe9) && all.includes(0xf3), 'é and ó (0xE9, 0xF3) among the texts');
});

test('the package gives each text of the corpus decoded, and each NULL a SpellError with its cause', () => {
  const wrong = [];
  for (let i = 0; i < lines.length && wrong.length < 10; i += 1) {
    if (viaPackage[i] === null) continue;
    const bytes = run[i]();
    const [kind] = lines[i].split(' ');
    const utf8 = kind === 'C' || (kind !== 'T' && (Number(lines[i].split(' ')[3]) & 4) !== 0);
    let given;
    try {
      given = viaPackage[i]();
    } catch (e) {
      // The package's error names the library's cause of the same call.
      if (!(e.name === 'SpellError' && typeof bytes === 'number' && e.reason === calls.causeName(bytes))) {
        wrong.push(`call ${i} (${lines[i]}): ${e.name} ${e.reason ?? ''} ${e.message}`);
      }
      continue;
    }
    let expected = typeof bytes === 'number' ? null : bytes.toString(utf8 ? 'utf8' : 'latin1');
    if (kind === 'C' && expected !== null) expected = expected.split('\n');
    if (JSON.stringify(given) !== JSON.stringify(expected)) {
      wrong.push(`call ${i} (${lines[i]}): ${JSON.stringify(given)}, not ${JSON.stringify(expected)}`);
    }
  }
  assert.deepEqual(wrong, []);
});
