// Nothing a call allocates outlives it: the heap in use is the same after
// thousands of calls as before them, for the package's functions, texts,
// forms, cheque lines and errors alike.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { importPackageFile, loadModule, randomStream } from './support.mjs';

const wasm = await loadModule();
const { bindLetrado } = await importPackageFile('bind.js');
const letrado = bindLetrado(wasm);

// One round of calls of every kind: texts of every length, NULL results and
// the errors the package throws before or after calling the module.
function round() {
  const random = randomStream(7); // the same calls every round
  const amounts = [0, 1, -0.4, 123456.78, 21021, 1e15, -9.99e38, 1e39, 1e40, NaN, Infinity, 1e300];
  for (const amount of amounts) {
    for (const places of [0, 2, 20]) {
      try {
        letrado.spell(amount, places);
      } catch (e) {
        if (e.name !== 'SpellError') throw e;
      }
    }
  }
  for (let i = 0; i < 200; i += 1) letrado.spell(random.unit() * 10 ** random.below(39), random.below(21));
  for (let i = 0; i < 50; i += 1) letrado.spell(`${random.below(1e9)}.${random.below(1000)}`, random.below(21));
  for (const bad of [() => letrado.spell({}), () => letrado.spell(1, 2.5)]) assert.throws(bad, TypeError);
  const texts = ['123456.78', '-0.005', '1' + '0'.repeat(38), '9'.repeat(39) + '.999', '1,5', '', '9'.repeat(101), '1.5'];
  for (const text of texts) {
    for (const currency of ['MXN', 'EUR', '', 'XXX']) {
      for (const options of [{}, { upper: true }, { centsInWords: true, utf8: true }]) {
        for (const amount of [text, Number(text)]) {
          try {
            letrado.spellMoney(amount, currency, options);
          } catch (e) {
            if (e.name !== 'SpellError') throw e;
          }
        }
      }
    }
  }
  for (const form of ['sunat', '{words} {noun} € {cents}', '[{words}]', 'x'.repeat(300)]) {
    for (const amount of ['21000', 1.5, '1.5']) {
      try {
        letrado.spellMoney(amount, 'PEN', { form, upper: true });
      } catch (e) {
        if (e.name !== 'SpellError') throw e;
      }
    }
  }
  // Texts that grow the input and output buffers, then short ones again.
  const long = Array.from({ length: 300 }, (_, i) => (i % 2 ? 'VEINTIÚN' : 'MIL')).join(' ');
  for (const [text, options] of [[long, { width: 1000, lines: 20 }], ['UNO DOS', { width: 3, lines: 2 }],
    [long, { width: 5 }], ['UNO', { width: 10, fill: '' }]]) {
    try {
      letrado.chequeLines(text, options);
    } catch (e) {
      if (e.name !== 'SpellError') throw e;
    }
  }
  // Numbers, ordinals and dates, and lines read back, long ones and refused.
  for (const call of [() => letrado.spellNumber('9'.repeat(38) + '.' + '7'.repeat(38), { feminine: true }),
    () => letrado.spellOrdinal(9999), () => letrado.spellDate('2025-02-29'), () => letrado.spellNumber('1e3'),
    () => letrado.readMoney(`${long} PESOS`, 'MXN'), () => letrado.readMoney('cinco dólares', 'MXN'),
    () => letrado.readMoney('mil doscientos pesos 00/100 M.N.', 'MXN'),
    () => letrado.checkMoney('1200', 'MXN', 'mil doscientos pesos'), () => letrado.checkMoney('1x', 'MXN', 'uno')]) {
    try {
      call();
    } catch (e) {
      if (e.name !== 'SpellError') throw e;
    }
  }
  assert.throws(() => letrado.spellMoney('1\0', 'MXN'), { name: 'SpellError' });
  assert.throws(() => letrado.spellMoney('1', 'MXN', { cents: true }), TypeError);
}

test('the heap in use is the same after 20 rounds of calls as after the first', () => {
  round(); // the package's buffers grow to the longest texts once
  const before = wasm._letrado_heap_in_use();
  for (let i = 0; i < 20; i += 1) round();
  assert.equal(wasm._letrado_heap_in_use(), before, 'bytes in use after the rounds');
});

test('a call that gives a text holds no memory beyond the package\'s kept buffers', () => {
  // The library writes into the package's buffer: between two calls the
  // heap holds nothing of a call.
  const idle = wasm._letrado_heap_in_use();
  assert.ok(letrado.spellMoney('123456.78', 'MXN', { form: 'sunat' }).length > 0);
  assert.ok(letrado.spell(7, 0).length > 0);
  assert.equal(wasm._letrado_heap_in_use(), idle, 'bytes in use just after the calls');
});
