// letrado: an amount of money in Spanish words, from the same C++ library
// Windows and Linux hosts call, built for WebAssembly. This is the entry of
// browsers and bundlers; Node's is inline.js (import) and index.cjs
// (require), which hold the module inside them.
//
//   import { spell, spellMoney, chequeLines, SpellError } from 'letrado';
//   spell(123456.78);            // 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
//   spellMoney('1000000', 'MXN') // 'un millón de pesos 00/100 M.N.'
//
// The module's .wasm file lies beside this one and is fetched from there,
// relative to this module (or wherever a bundler puts the asset it finds by
// the URL below). Nothing is fetched from anywhere else.
import createLetradoWasm from './letrado.mjs';
import { bindLetrado } from './bind.js';

export { SpellError } from './bind.js';

const wasmUrl = new URL('./letrado.wasm', import.meta.url);
const response = await fetch(wasmUrl);
if (!response.ok) throw new Error(`letrado: cannot load ${wasmUrl}: HTTP ${response.status}`);

// Emscripten 3.1.6 would fetch the .wasm by a path of its own making;
// given the bytes, it fetches nothing.
const wasm = await createLetradoWasm({ wasmBinary: new Uint8Array(await response.arrayBuffer()) });

export const {
  spell, spellMoney, chequeLines, spellNumber, spellOrdinal, spellDate, readMoney, checkMoney, currencies, forms,
} = bindLetrado(wasm);
