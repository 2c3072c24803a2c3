// Nothing a call allocates outlives it: the heap in use is the same after
// thousands of calls as before them, for the glue's calls and for the
// package's functions, texts and errors alike.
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
  for (const bad of [() => letrado.spell('1'), () => letrado.spell(1, 2.5)]) assert.throws(bad, TypeError);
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
  assert.throws(() => letrado.spellMoney('1\0', 'MXN'), { name: 'SpellError' });
  assert.throws(() => letrado.spellMoney('1', 'MXN', { cents: true }), TypeError);
}

test('the heap in use is the same after 20 rounds of calls as after the first', () => {
  round(); // the glue's text buffer grows to the longest text once
  const before = wasm._letrado_heap_in_use();
  for (let i = 0; i < 20; i += 1) round();
  assert.equal(wasm._letrado_heap_in_use(), before, 'bytes in use after the rounds');
});

test('a call that gives a text holds no memory beyond the glue\'s one buffer', () => {
  // The glue frees each block before it returns: between two calls the
  // heap holds the buffer and nothing of the block (its header and text).
  const idle = wasm._letrado_heap_in_use();
  const address = wasm._letrado_translate(7, 0);
  assert.notEqual(address, 0);
  assert.equal(wasm._letrado_heap_in_use(), idle, 'bytes in use just after a call');
});
