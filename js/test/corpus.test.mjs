// The module against the native library, byte for byte, on a corpus of
// varied calls: every text equal, every NULL a NULL.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { buildPath, importPackageFile, loadModule, randomStream, rawCalls } from './support.mjs';

const wasm = await loadModule();
const calls = rawCalls(wasm);
const { bindLetrado, decodeCp1252 } = await importPackageFile('bind.js');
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
const hex = (text) => (text === '' ? '-' : Buffer.from(text, 'latin1').toString('hex'));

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
const MONEY_OPTIONS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 0x80000000];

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
  for (let i = 0; i < 40000; i += 1) {
    const amount = random.unit() < 0.05 ? random.pick(MALFORMED) : decimalText();
    const currency = random.pick(CURRENCIES);
    const options = random.pick(MONEY_OPTIONS);
    lines.push(`M ${hex(amount)} ${hex(currency)} ${options}`);
    run.push(() => calls.money(Buffer.from(amount, 'latin1'), Buffer.from(currency), options));
    viaPackage.push(packageMoney(amount, currency, options));
  }
  for (let i = 0; i < 40000; i += 1) {
    const [amount] = TRANSLATE_FAMILIES[i % TRANSLATE_FAMILIES.length]();
    const currency = random.pick(CURRENCIES);
    const options = random.pick(MONEY_OPTIONS);
    lines.push(`D ${doubleBits(amount)} ${hex(currency)} ${options}`);
    run.push(() => calls.moneyDouble(amount, Buffer.from(currency), options));
    viaPackage.push(packageMoney(amount, currency, options));
  }
  return { lines, run, viaPackage };
}

// The package's call for the same money call, or null for option bits it
// has no names for.
function packageMoney(amount, currency, options) {
  if (options > 7) return null;
  const named = { upper: (options & 1) !== 0, centsInWords: (options & 2) !== 0, utf8: (options & 4) !== 0 };
  return () => letrado.spellMoney(amount, currency, named);
}

const { lines, run, viaPackage } = corpus();

test('the module gives the native library\'s bytes on every call of the corpus', (t) => {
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
    const answer = bytes === null ? '!' : `=${bytes.toString('latin1')}`;
    const kind = lines[i][0];
    counts[kind] ??= { calls: 0, texts: 0 };
    counts[kind].calls += 1;
    if (bytes !== null) {
      texts += 1;
      counts[kind].texts += 1;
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
    const utf8 = lines[i][0] !== 'T' && (Number(lines[i].split(' ')[3]) & 4) !== 0;
    let given;
    try {
      given = viaPackage[i]();
    } catch (e) {
      // Memory does not run out here: any NULL has a cause in the amount,
      // the currency or the options.
      if (!(e.name === 'SpellError' && bytes === null && e.reason !== 'out-of-memory')) {
        wrong.push(`call ${i} (${lines[i]}): ${e.name} ${e.reason ?? ''} ${e.message}`);
      }
      continue;
    }
    const expected = bytes === null ? null : utf8 ? bytes.toString('utf8') : decodeCp1252(bytes);
    if (given !== expected) wrong.push(`call ${i} (${lines[i]}): ${JSON.stringify(given)}, not ${JSON.stringify(expected)}`);
  }
  assert.deepEqual(wrong, []);
});
