// What the tests share: the build's paths (from the environment ctest
// sets), the module loaded raw, the library's calls as bytes, and headless
// Chromium.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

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

// The package's functions as Node's import gets them (inline.js).
export async function loadPackage() {
  return importPackageFile('inline.js');
}

// A C string's bytes in the module's memory.
export function cString(wasm, address) {
  const heap = wasm.HEAPU8;
  return Buffer.from(heap.subarray(address, heap.indexOf(0, address)));
}

// The library's buffer calls, each giving the text's bytes as a Buffer, or
// the library's cause (a number) for its NULL. Texts are given as bytes;
// a form of null is the library's NULL.
export function rawCalls(wasm) {
  const size = 1 << 16;
  const output = wasm._malloc(size);
  function result(length) {
    if (length < 0) return -length;
    return Buffer.from(wasm.HEAPU8.subarray(output, output + length));
  }
  function withTexts(texts, call) {
    const addresses = texts.map((bytes) => {
      if (bytes === null) return 0;
      const address = wasm._malloc(bytes.length + 1);
      wasm.HEAPU8.set(bytes, address);
      wasm.HEAPU8[address + bytes.length] = 0;
      return address;
    });
    try {
      return call(...addresses);
    } finally {
      addresses.forEach((address) => address !== 0 && wasm._free(address));
    }
  }
  return {
    translate: (amount, places) => result(wasm._LetradoSpellInto(output, size, amount, places)),
    number: (text, options) => result(withTexts([text], (t) => wasm._LetradoSpellNumberInto(output, size, t, options))),
    ordinal: (text, options) => result(withTexts([text], (t) => wasm._LetradoSpellOrdinalInto(output, size, t, options))),
    date: (text, options) => result(withTexts([text], (t) => wasm._LetradoSpellDateInto(output, size, t, options))),
    decimal: (amount, places) => result(withTexts([amount],
      (a) => wasm._LetradoSpellDecimalInto(output, size, a, places))),
    money: (amount, currency, options, form = null) => result(withTexts([amount, currency, form],
      (a, c, f) => wasm._LetradoSpellMoneyInto(output, size, a, c, options, f))),
    moneyDouble: (amount, currency, options, form = null) => result(withTexts([currency, form],
      (c, f) => wasm._LetradoSpellMoneyDoubleInto(output, size, amount, c, options, f))),
    cheque: (text, options, firstWidth, width, lines, fill) => result(withTexts([text],
      (t) => wasm._LetradoChequeLinesInto(output, size, t, options, firstWidth, width, lines, fill))),
    causeName: (code) => cString(wasm, wasm._LetradoCauseName(code)).toString('latin1'),
    causeText: (code) => cString(wasm, wasm._LetradoCauseText(code)).toString('latin1'),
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

// Headless Chromium run once with these arguments and a profile of its own
// in the folder scratch; gives what it writes (the page's DOM for
// --dump-dom).
export async function runChromium(scratch, args) {
  const profile = await mkdtemp(path.join(scratch, 'profile-'));
  const flags = ['--headless', '--disable-gpu', '--no-first-run', `--user-data-dir=${profile}`,
    '--virtual-time-budget=10000', ...args];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
  const { stdout } = await promisify(execFile)(buildPath('LETRADO_CHROMIUM'), flags,
    { maxBuffer: 1 << 24, timeout: 60000 });
  return stdout;
}

// Answers a request of a test's static server with a file (200, its type
// by its extension) or 404.
const FILE_TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json' };
export async function sendFile(response, file) {
  try {
    const body = await readFile(file);
    response.writeHead(200, { 'content-type': FILE_TYPES[path.extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
}

// The element of a dumped page with this id: its attributes and its text.
export function element(dom, id) {
  const match = dom.match(new RegExp(`<([a-z0-9]+)([^>]*\\bid="${id}"[^>]*)>([\\s\\S]*?)</\\1>`));
  assert.ok(match, `element #${id} in the dumped page`);
  return { attributes: match[2], text: decodeEntities(match[3]) };
}

function decodeEntities(html) {
  return html.replace(/&(amp|lt|gt|quot|#39|nbsp);/g, (_, name) =>
    ({ amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'", nbsp: '\u00a0' })[name]);
}

// A tool from npm that a test runs (TypeScript, esbuild), at this version,
// installed once into a folder of the build's own, never into the package:
// gives that folder, or, when npm cannot fetch it (no network), the
// message to skip the test with.
export async function testTool(name, version) {
  const dir = path.join(buildPath('LETRADO_ARTEFACTS'), '..', 'test-tools', `${name}-${version}`);
  const installed = path.join(dir, 'node_modules', name, 'package.json');
  if (existsSync(installed) && JSON.parse(readFileSync(installed, 'utf8')).version === version) return { dir };
  await mkdir(dir, { recursive: true });
  await writeFile(path.join(dir, 'package.json'), JSON.stringify({ name: `letrado-test-${name}`, private: true }));
  try {
    execFileSync('npm', ['install', '--no-audit', '--no-fund', `${name}@${version}`],
      { cwd: dir, stdio: 'pipe', timeout: 240000 });
  } catch (e) {
    return { skip: `npm could not install ${name}@${version} into ${dir} `
      + `(${String(e.stderr ?? e).trim().split('\n').pop()}); run this test where the npm registry is reachable` };
  }
  return { dir };
}
