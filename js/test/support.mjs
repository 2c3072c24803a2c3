// What the tests share: the build's paths (from the environment ctest
// sets), the module loaded raw, and the glue's calls as bytes.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export function buildPath(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through ctest (cmake --workflow --preset wasm)`);
  return value;
}

// The package's ES module factory and its .wasm, as the wasm build made
// them, instantiated afresh.
export async function loadModule() {
  const dir = buildPath('LETRADO_WASM_DIR');
  const { default: createLetradoWasm } = await import(pathToFileURL(path.join(dir, 'letrado.mjs')));
  return createLetradoWasm({ wasmBinary: await readFile(path.join(dir, 'letrado.wasm')) });
}

export async function importPackageFile(name) {
  return import(pathToFileURL(path.join(buildPath('LETRADO_PACKAGE_DIR'), name)));
}

// The glue's calls, each giving the text's bytes as a Buffer, or null for
// the library's NULL.
export function rawCalls(wasm) {
  function bytesAt(address) {
    if (address === 0) return null;
    const heap = wasm.HEAPU8;
    return Buffer.from(heap.subarray(address, heap.indexOf(0, address)));
  }
  function withTexts(texts, call) {
    const addresses = texts.map((bytes) => {
      const address = wasm._malloc(bytes.length + 1);
      wasm.HEAPU8.set(bytes, address);
      wasm.HEAPU8[address + bytes.length] = 0;
      return address;
    });
    try {
      return call(...addresses);
    } finally {
      addresses.forEach((address) => wasm._free(address));
    }
  }
  return {
    translate: (amount, places) => bytesAt(wasm._letrado_translate(amount, places)),
    money: (amount, currency, options) =>
      bytesAt(withTexts([amount, currency], (a, c) => wasm._letrado_spell_money(a, c, options))),
    moneyDouble: (amount, currency, options) =>
      bytesAt(withTexts([currency], (c) => wasm._letrado_spell_money_double(amount, c, options))),
  };
}

// A reproducible stream of pseudo-random numbers (splitmix32), so that a
// failing case can be found again from its index.
export function randomStream(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x9e3779b9) >>> 0;
    let z = state;
    z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
    z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
    return (z ^ (z >>> 16)) >>> 0;
  };
  return {
    uint32: next,
    below: (n) => next() % n,
    unit: () => next() / 4294967296,
    pick: (list) => list[next() % list.length],
  };
}
