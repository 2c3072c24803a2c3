// Writes a classic script from the module built with its .wasm inside it
// (compiled as the script runs) and the package's bind.js, with bind.js's
// exports made plain declarations, all in one function scope:
//
//   node plain-script.mjs page OUTPUT MODULE_SCRIPT BIND_JS
//     the page's script, giving window.letradoReady: a promise of the
//     package's functions (a page opened from a file may load neither ES
//     modules nor other files);
//   node plain-script.mjs commonjs OUTPUT MODULE_SCRIPT BIND_JS
//     the package's CommonJS entry, index.cjs: require('letrado') has the
//     functions at once, with no file to read and nothing to await, so
//     bundlers take it as it is.
import { readFile, writeFile } from 'node:fs/promises';

const [kind, output, moduleScript, bindJs] = process.argv.slice(2);
const module = await readFile(moduleScript, 'utf8');
const bind = (await readFile(bindJs, 'utf8')).replace(/^export (function|class|const) /gm, '$1 ');
if (/^\s*(export|import)\b/m.test(bind)) {
  throw new Error(`${bindJs}: an import or export that is not a top-level declaration`);
}

// The module's classic script sets module.exports to its factory when
// there is a module object: the entry's own exports are set after it.
const ends = {
  page: `// Compiled synchronously, the module is ready when this script has run.
window.letradoReady = Promise.resolve(createLetradoWasm()).then(function (wasm) {
  return bindLetrado(wasm);
});`,
  commonjs: `// Compiled synchronously: the factory has filled in the object it was
// given by the time it returns.
var wasm = {};
createLetradoWasm(wasm);
module.exports = bindLetrado(wasm);`,
};
if (!Object.hasOwn(ends, kind)) throw new Error(`the kind is page or commonjs, not ${kind}`);

await writeFile(output, `// Made by js/tools/plain-script.mjs from the letrado WebAssembly module and js/bind.js.
${kind === 'commonjs' ? "'use strict';\n" : ''}(function () {
'use strict';
${module}
${bind}
${ends[kind]}
})();
`);
