// letrado: an amount of money in Spanish words, from the same C++ library
// Windows and Linux hosts call, built for WebAssembly.
//
//   import { spell, spellMoney, SpellError } from 'letrado';
//   spell(123456.78);            // 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
//   spellMoney('1000000', 'MXN') // 'un millón de pesos 00/100 M.N.'
//
// The module's .wasm file lies beside this one and is read from there: from
// the file system under Node, by fetch() relative to this module in a
// browser (or wherever a bundler puts it). Nothing is fetched from
// anywhere else.
import createLetradoWasm from './letrado.mjs';
import { bindLetrado } from './bind.js';

export { SpellError } from './bind.js';

const wasmUrl = new URL('./letrado.wasm', import.meta.url);

async function wasmBytes() {
  if (typeof process === 'object' && typeof process.versions?.node === 'string') {
    const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ 'node:fs/promises');
    return readFile(wasmUrl);
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`letrado: cannot load ${wasmUrl}: HTTP ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// Emscripten 3.1.6 would fetch() the .wasm by a file path under Node 18 and
// later, which fails; given the bytes, it fetches nothing.
const wasm = await createLetradoWasm({ wasmBinary: await wasmBytes() });

export const { spell, spellMoney } = bindLetrado(wasm);
