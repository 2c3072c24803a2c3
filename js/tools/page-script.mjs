// Writes the page's classic script: the module built with its .wasm inside
// (a page opened from a file may load neither ES modules nor other files)
// and compiled as the script runs, so that the words are there when the
// page has loaded,
// then the package's bind.js with its exports made plain declarations, all
// in one function scope, giving window.letradoReady: a promise of
// { spell, spellMoney, SpellError }.
//
//   node page-script.mjs OUTPUT MODULE_SCRIPT BIND_JS
import { readFile, writeFile } from 'node:fs/promises';

const [output, moduleScript, bindJs] = process.argv.slice(2);
const module = await readFile(moduleScript, 'utf8');
const bind = (await readFile(bindJs, 'utf8')).replace(/^export (function|class|const) /gm, '$1 ');
if (/^\s*(export|import)\b/m.test(bind)) {
  throw new Error(`${bindJs}: an import or export that is not a top-level declaration`);
}
await writeFile(output, `// Made by js/tools/page-script.mjs from the letrado WebAssembly module and js/bind.js.
(function () {
'use strict';
${module}
${bind}
// Compiled synchronously, the module is ready when this script has run.
window.letradoReady = Promise.resolve(createLetradoWasm()).then(function (wasm) {
  var api = bindLetrado(wasm);
  return { spell: api.spell, spellMoney: api.spellMoney, SpellError: SpellError };
});
})();
`);
