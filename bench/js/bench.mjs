// The npm package's calls against their peers and against the same call
// looped inside the module, in one Node process, on the same cheque
// amounts:
//
//   spellMoney(text, 'MXN')       vs numero-a-letras's NumerosALetras(number)
//   spell(number, 2)              vs n2words' es-ES toCardinal(integral part)
//                                    plus the fraction as "NN / 100"
//   both                          vs letrado_bench_money / letrado_bench_spell,
//                                    the same library call looped in WebAssembly
//
//   cd bench/js && npm install && node bench.mjs [--write] [BUILD_DIR]
//
// --write puts the table into its section of docs/benchmark.md (between
// its npm-bench markers, or at the end).
// BUILD_DIR is the wasm preset's folder (../../build/wasm unless given),
// with the package staged in js/package and the benchmark's module
// (cmake --build --preset wasm --target letrado_wasm_bench) beside it. The
// peers come from this folder's node_modules only. Each figure is the
// median of the rounds, in nanoseconds a call; the rounds of the different
// calls are interleaved, so that a change of the machine's load falls on
// all of them alike.
import { readFile, writeFile } from 'node:fs/promises';
import os from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const write = args[0] === '--write';
if (write) args.shift();
const buildDir = path.resolve(args[0] ?? path.join(here, '../../build/wasm'));
const loadBefore = os.loadavg().map((x) => x.toFixed(2)).join(' ');
const require = createRequire(import.meta.url);

const letrado = require(path.join(buildDir, 'js/package/index.cjs'));
const { NumerosALetras } = require('numero-a-letras');
const { toCardinal } = await import('n2words/es-ES');
const { default: createBenchWasm } = await import(pathToFileURL(path.join(buildDir, 'letrado-bench.mjs')));
const benchWasm = await createBenchWasm({ wasmBinary: await readFile(path.join(buildDir, 'letrado-bench.wasm')) });

// Cheque amounts: whole cents from 1.00 to 9 999 999.99, spread over every
// magnitude (a tenth of them below 100, a tenth from 100 to 1 000, ...).
let state = 20261225;
function random() {
  state = (Math.imul(state, 1103515245) + 12345) >>> 0;
  return state / 4294967296;
}
const COUNT = 1000;
const cents = Array.from({ length: COUNT }, () => Math.floor(10 ** (2 + random() * 7)));
const texts = cents.map((c) => `${Math.floor(c / 100)}.${String(c % 100).padStart(2, '0')}`);
const numbers = texts.map(Number);

function peerSpell(amount) {
  const integral = Math.floor(amount);
  const fraction = Math.round((amount - integral) * 100);
  return `${toCardinal(integral)} ${String(fraction).padStart(2, '0')} / 100`;
}

// The same calls inside the module: the amounts NUL-separated, the doubles
// in an array, in the benchmark module's memory.
const encoder = new TextEncoder();
function cString(text) {
  const bytes = encoder.encode(`${text}\0`);
  const address = benchWasm._malloc(bytes.length);
  benchWasm.HEAPU8.set(bytes, address);
  return address;
}
const amountsAt = cString(texts.join('\0'));
const currencyAt = cString('MXN');
const doublesAt = benchWasm._malloc(8 * COUNT);
benchWasm.HEAPF64.set(numbers, doublesAt / 8);
const UTF8 = 4; // what the package asks for; bench/js checks it gives the package's length below

const sink = { length: 0 };
const calls = {
  'spellMoney MXN': () => {
    for (let i = 0; i < COUNT; i += 1) sink.length += letrado.spellMoney(texts[i], 'MXN').length;
  },
  'numero-a-letras NumerosALetras': () => {
    for (let i = 0; i < COUNT; i += 1) sink.length += NumerosALetras(numbers[i]).length;
  },
  'SpellMoney looped in WASM': () => {
    sink.length += benchWasm._letrado_bench_money(amountsAt, COUNT, currencyAt, UTF8, 0, 1);
  },
  'spell(amount, 2)': () => {
    for (let i = 0; i < COUNT; i += 1) sink.length += letrado.spell(numbers[i], 2).length;
  },
  'n2words toCardinal + fraction': () => {
    for (let i = 0; i < COUNT; i += 1) sink.length += peerSpell(numbers[i]).length;
  },
  'TranslateNumberToWords looped in WASM': () => {
    sink.length += benchWasm._letrado_bench_spell(doublesAt, COUNT, 2, 1);
  },
};

// The loops must do the work the package does: the same total of bytes.
const packageBytes = texts.reduce((sum, text) => sum + encoder.encode(letrado.spellMoney(text, 'MXN')).length, 0);
const loopBytes = benchWasm._letrado_bench_money(amountsAt, COUNT, currencyAt, UTF8, 0, 1);
if (packageBytes !== loopBytes) throw new Error(`the loop wrote ${loopBytes} bytes, the package's texts are ${packageBytes}`);

const ROUNDS = Number(process.env.ROUNDS ?? 200);
const times = Object.fromEntries(Object.keys(calls).map((name) => [name, []]));
for (let round = -20; round < ROUNDS; round += 1) {
  for (const [name, call] of Object.entries(calls)) {
    const start = process.hrtime.bigint();
    call();
    const elapsed = Number(process.hrtime.bigint() - start) / COUNT;
    if (round >= 0) times[name].push(elapsed);
  }
}
const median = (list) => list.sort((a, b) => a - b)[list.length >> 1];
const ns = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list)]));

const rows = [
  ['spellMoney MXN', 'numero-a-letras NumerosALetras', 1.0],
  ['spellMoney MXN', 'SpellMoney looped in WASM', 3.0],
  ['spell(amount, 2)', 'n2words toCardinal + fraction', 0.5],
  ['spell(amount, 2)', 'TranslateNumberToWords looped in WASM', 3.0],
];
const lines = [];
lines.push('| call | ns a call |', '|---|---:|');
for (const [name, value] of Object.entries(ns)) lines.push(`| ${name} | ${value.toFixed(0)} |`);
lines.push('', '| ours | held against | ratio | target |', '|---|---|---:|---|');
let missed = 0;
for (const [ours, against, target] of rows) {
  const ratio = ns[ours] / ns[against];
  if (ratio > target) missed += 1;
  lines.push(`| ${ours} | ${against} | ${ratio.toFixed(2)} | at most ${target}${ratio > target ? ', missed' : ', met'} |`);
}
// Where a target against a peer is missed, how much of it the library's
// call alone takes: the loop inside the module against the same peer.
const loops = { 'spellMoney MXN': 'SpellMoney looped in WASM', 'spell(amount, 2)': 'TranslateNumberToWords looped in WASM' };
for (const [ours, against, target] of rows) {
  if (against in calls && !against.includes('looped') && ns[ours] / ns[against] > target) {
    const alone = ns[loops[ours]] / ns[against];
    lines.push('', `${ours} misses ${target} times ${against}: the library's call alone, looped inside the module, `
      + `is ${alone.toFixed(2)} times it, so the package's own work (${(ns[ours] - ns[loops[ours]]).toFixed(0)} ns a call) `
      + `${alone > target ? 'is not what misses it' : 'is what misses it'}.`);
  }
}
const table = lines.join('\n');
console.log(table);

if (write) {
  const versions = {};
  for (const peer of ['n2words', 'numero-a-letras']) {
    versions[peer] = JSON.parse(await readFile(path.join(here, 'node_modules', peer, 'package.json'), 'utf8')).version;
  }
  const section = `<!-- npm-bench: begin (bench/js/bench.mjs --write writes this section) -->
## The npm package

\`bench/js/bench.mjs\` times, in one Node process on the same ${COUNT} cheque amounts
(whole cents, log-uniform from 1.00 to 10^7), the package's calls (its CommonJS entry,
as \`require\` and \`import\` get it) against numero-a-letras ${versions['numero-a-letras']}
(\`NumerosALetras\`, Mexican pesos) and n2words ${versions.n2words} (\`toCardinal\` of es-ES for the
integral part, the fraction appended as " NN / 100"), and against the same library calls looped
inside the module (\`js/wasm/bench_loop.c\`). The peers are installed in \`bench/js\` only.
Each figure is the median of ${ROUNDS} rounds of the ${COUNT} amounts, the calls' rounds
interleaved.

${table}

- Node ${process.version}; ${os.cpus()[0]?.model ?? 'CPU'}, ${os.cpus().length} logical CPUs, ${os.availableParallelism?.() ?? os.cpus().length} of them for this process; load average ${loadBefore} when the run started
- Date: ${new Date().toISOString().replace(/\.\d+Z$/, 'Z')}
<!-- npm-bench: end -->`;
  const page = path.join(here, '../../docs/benchmark.md');
  const text = await readFile(page, 'utf8');
  const pattern = /<!-- npm-bench: begin[\s\S]*?<!-- npm-bench: end -->/;
  await writeFile(page, pattern.test(text) ? text.replace(pattern, () => section) : `${text.trimEnd()}\n\n${section}\n`);
  console.log(`wrote the npm package's section of ${page}`);
}
process.exitCode = missed === 0 ? 0 : 1;
