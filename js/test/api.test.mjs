// The package's functions, as an importer gets them from its index.js:
// the core's texts decoded right, places as the library takes them, every
// NULL a SpellError with its cause, and wrong arguments refused.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { importPackageFile } from './support.mjs';

const { spell, spellMoney, SpellError } = await importPackageFile('index.js');
const { decodeCp1252 } = await importPackageFile('bind.js');

describe('spell', () => {
  test('gives the core\'s texts, accents decoded', () => {
    const rows = [
      [123456.78, 2, 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'],
      [1500, 2, 'mil quinientos 00 / 100'],
      [-0.4, 0, 'cero'],
      [-0.4, 2, 'menos cero 40 / 100'],
      [21021, 0, 'veintiun mil veintiuno'],
      [1001000000, 0, 'mil millones un millón'],
      [1e15, 0, 'un trillón'],
      [0.1, 20, 'cero 10000000000000000000 / 100000000000000000000'],
    ];
    for (const [amount, places, expected] of rows) {
      assert.equal(spell(amount, places), expected, `spell(${amount}, ${places})`);
    }
    assert.equal(spell(2500.5), 'dos mil quinientos 50 / 100', 'two places unless given');
    // 1e39 is the double just below 10^39, and still has words.
    assert.match(spell(1e39, 0), /^novecientos noventa y nueve decillones /);
  });

  test('takes any whole number of places, as the library clamps its int', () => {
    const rows = [
      [21, 20],
      [2 ** 31 - 1, 20],
      [2 ** 32 + 2, 20], // not 2, as a 32-bit wrap would make it
      [1e300, 20],
      [-1, 0],
      [-(2 ** 32) + 2, 0],
    ];
    for (const [places, acting] of rows) {
      assert.equal(spell(3.14159, places), spell(3.14159, acting), `${places} places act as ${acting}`);
    }
  });

  test('throws SpellError naming the cause of each NULL', () => {
    const rows = [
      [NaN, 2, 'not-a-number', /not a number/],
      [Infinity, 2, 'infinite', /infinite/],
      [-Infinity, 0, 'infinite', /infinite/],
      [1e300, 10, 'overflow', /overflows/],
      [1e40, 0, 'too-large', /10\^39 or more/],
      [-1.5e39, 2, 'too-large', /10\^39 or more/],
    ];
    for (const [amount, places, reason, message] of rows) {
      assert.throws(() => spell(amount, places), (e) => {
        assert.ok(e instanceof SpellError && e instanceof Error, `${amount}: a SpellError`);
        assert.equal(e.name, 'SpellError');
        assert.equal(e.reason, reason, `spell(${amount}, ${places})`);
        assert.match(e.message, message);
        return true;
      });
    }
  });

  test('refuses what is not a number, and places that are not whole', () => {
    for (const [amount, places] of [['1', 2], [1n, 2], [null, 2], [1, 2.5], [1, NaN], [1, '2'], [1, null]]) {
      assert.throws(() => spell(amount, places), TypeError, `spell(${String(amount)}, ${String(places)})`);
    }
  });
});

// Python's cp1252 codec is the reference: some Node releases decode
// "windows-1252" as Latin-1, 0x80-0x9F included. The five bytes the code
// page leaves undefined are the C1 controls of the same number, as in the
// WHATWG decoder browsers use.
test('Windows-1252 is decoded as Python\'s cp1252 codec decodes it, every byte', () => {
  const bytes = Uint8Array.from({ length: 255 }, (_, i) => i + 1);
  const python = spawnSync('python3', ['-c',
    'import sys; sys.stdout.buffer.write(bytes(range(1, 256)).decode("cp1252", "replace").encode("utf-8"))']);
  assert.equal(python.status, 0, String(python.stderr));
  const expected = Array.from(python.stdout.toString('utf8'),
    (char, i) => (char === '\uFFFD' ? String.fromCharCode(i + 1) : char)).join('');
  assert.equal(decodeCp1252(bytes), expected);
  assert.equal(decodeCp1252([0x80, 0xe9, 0xf3, 0x9f]), '\u20ac\u00e9\u00f3\u0178');
});

describe('spellMoney', () => {
  test('gives the money forms\' texts', () => {
    const rows = [
      ['123456.78', 'MXN', {}, 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'],
      ['1000000', 'MXN', {}, 'un millón de pesos 00/100 M.N.'],
      ['31.21', 'GBP', { centsInWords: true }, 'treinta y una libras con veintiún peniques'],
      ['21', '', undefined, 'veintiuno'],
    ];
    for (const [amount, currency, options, expected] of rows) {
      assert.equal(spellMoney(amount, currency, options), expected, `${amount} ${currency}`);
    }
  });

  test('a number, a bigint and a string of the same decimal give the same text', () => {
    const rows = [
      [0.285, '0.285'],
      [1e21, '1000000000000000000000'],
      [-2500.5, '-2500.5'],
      [10n ** 30n + 1n, '1000000000000000000000000000001'],
      [-21n, '-21'],
    ];
    for (const [amount, text] of rows) {
      for (const currency of ['MXN', 'EUR']) {
        assert.equal(spellMoney(amount, currency), spellMoney(text, currency), `${String(amount)} ${currency}`);
      }
    }
  });

  test('upper case keeps the accents; UTF-8 asked for gives the same text', () => {
    for (const amount of ['123456.78', '1000000.01', '21.21']) {
      for (const options of [{}, { centsInWords: true }]) {
        const text = spellMoney(amount, 'MXN', options);
        assert.equal(spellMoney(amount, 'MXN', { ...options, upper: true }), text.toUpperCase(), amount);
        assert.equal(spellMoney(amount, 'MXN', { ...options, utf8: true }), text, amount);
        assert.doesNotMatch(text, /\uFFFD/, amount);
      }
    }
  });

  test('throws SpellError naming the cause of each NULL', () => {
    const rows = [
      ['1,5', 'MXN', 'malformed-amount'],
      ['', 'MXN', 'malformed-amount'],
      [' 1', 'MXN', 'malformed-amount'],
      ['1e3', 'MXN', 'malformed-amount'],
      ['12\0', 'MXN', 'malformed-amount'], // the C text would end before the NUL
      ['1'.repeat(101), 'MXN', 'amount-too-long'],
      ['1', 'XXX', 'unknown-currency'],
      ['1', 'mxn', 'unknown-currency'],
      ['1', 'MXN\0', 'unknown-currency'],
      ['1' + '0'.repeat(39), 'MXN', 'too-large'],
      ['1.5', '', 'fraction-without-currency'],
      [NaN, 'MXN', 'not-a-number'],
      [-Infinity, 'MXN', 'infinite'],
      [1e40, 'USD', 'too-large'],
    ];
    for (const [amount, currency, reason] of rows) {
      assert.throws(() => spellMoney(amount, currency), (e) => {
        assert.ok(e instanceof SpellError, `${JSON.stringify(amount)}: a SpellError`);
        assert.equal(e.reason, reason, `spellMoney(${JSON.stringify(amount)}, ${JSON.stringify(currency)})`);
        return true;
      });
    }
    assert.equal(spellMoney('12', 'MXN').length > 0, true, 'what the NUL would have cut it to is spelled');
  });

  test('refuses arguments of the wrong type and unknown options', () => {
    const rows = [
      [{}, 'MXN', undefined],
      [null, 'MXN', undefined],
      ['1', 5, undefined],
      ['1', 'MXN', 'upper'],
      ['1', 'MXN', { upperCase: true }],
      ['1', 'MXN', { upper: 'yes' }],
    ];
    for (const [amount, currency, options] of rows) {
      assert.throws(() => spellMoney(amount, currency, options), TypeError, JSON.stringify([amount, currency, options]));
    }
  });
});
