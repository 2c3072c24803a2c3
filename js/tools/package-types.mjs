// Writes the package's types, index.d.ts and its CommonJS twin index.d.cts,
// from js/index.d.ts with three unions made from what the library says,
// asked of the module just built:
//
//   node package-types.mjs OUTPUT_DIR INDEX_D_TS PACKAGE_MODULE_DIR
//
//   export type Currency = string;          the codes of LetradoMoneyCurrencies
//   export type FormName = string;          the names of LetradoMoneyFormNames
//   export type SpellErrorReason = string;  the names LetradoCauseName gives
//
// Each of those lines of js/index.d.ts becomes `export type Currency = 'MXN' | ...;`.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [outputDir, source, moduleDir] = process.argv.slice(2);
const { default: createLetradoWasm } = await import(pathToFileURL(path.join(moduleDir, 'letrado.mjs')));
const { bindLetrado } = await import(pathToFileURL(path.join(path.dirname(source), 'bind.js')));
const wasm = await createLetradoWasm({ wasmBinary: await readFile(path.join(moduleDir, 'letrado.wasm')) });
const { currencies, forms } = bindLetrado(wasm);

const cText = (address) => new TextDecoder().decode(wasm.HEAPU8.subarray(address, wasm.HEAPU8.indexOf(0, address)));
const count = Number(/^LETRADO_CAUSE_COUNT=([0-9]+)$/m.exec(cText(wasm._letrado_constants()))[1]);
const reasons = Array.from({ length: count - 1 }, (_, i) => cText(wasm._LetradoCauseName(i + 1)));

const unions = { Currency: currencies, FormName: Object.keys(forms), SpellErrorReason: reasons };
let types = await readFile(source, 'utf8');
for (const [name, members] of Object.entries(unions)) {
  const placeholder = `export type ${name} = string;`;
  if (types.split(placeholder).length !== 2) throw new Error(`${source}: no single line "${placeholder}"`);
  if (members.length === 0 || members.some((member) => !/^[A-Za-z0-9-]+$/.test(member))) {
    throw new Error(`the library's ${name} list is not a list of names: ${JSON.stringify(members)}`);
  }
  types = types.replace(placeholder, `export type ${name} =\n${members.map((member) => `  | '${member}'`).join('\n')};`);
}
await writeFile(path.join(outputDir, 'index.d.ts'), types);
await writeFile(path.join(outputDir, 'index.d.cts'), types);
