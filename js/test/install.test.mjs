// The tarball npm pack made, installed into a scratch project without the
// network, and imported and required there by name, as a user's project
// would.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFile, mkdir, mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

import { buildPath, testTool } from './support.mjs';

const tarball = buildPath('LETRADO_PACKAGE_TARBALL');
const scratch = await mkdtemp(path.join(os.tmpdir(), 'letrado-npm-'));
after(() => rm(scratch, { recursive: true, force: true }));

test('npm installs the tarball offline and a script imports the package by name', async () => {
  const name = path.basename(tarball);
  assert.match(name, /^letrado-\d+\.\d+\.\d+\.tgz$/);
  await copyFile(tarball, path.join(scratch, name));
  await writeFile(path.join(scratch, 'package.json'),
    JSON.stringify({ name: 'scratch', version: '1.0.0', private: true, type: 'module' }));
  execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', '--cache', path.join(scratch, 'npm-cache'),
    `./${name}`], { cwd: scratch, stdio: 'pipe' });

  await writeFile(path.join(scratch, 'use.mjs'), `
import * as letrado from 'letrado';
const { spell, SpellError } = letrado;
let error;
try { spell(NaN); } catch (e) { error = e instanceof SpellError ? e.reason : String(e); }
console.log(JSON.stringify({ exports: Object.keys(letrado).sort(), text: spell(123456.78), error }));
`);
  const out = JSON.parse(execFileSync('node', ['use.mjs'], { cwd: scratch, encoding: 'utf8' }));
  assert.equal(out.text, 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100');
  assert.equal(out.error, 'not-a-number');

  // require() has the functions at once, and they are the import's own:
  // one module, one SpellError class, for a program that uses both.
  await writeFile(path.join(scratch, 'use.cjs'), `
const letrado = require('letrado');
import('letrado').then((imported) => {
  let error;
  try { letrado.spellMoney('1,5', 'MXN'); } catch (e) { error = e instanceof imported.SpellError ? e.reason : String(e); }
  console.log(JSON.stringify({ exports: Object.keys(letrado).sort(), text: letrado.spellMoney('1500', 'MXN', { form: 'con' }),
    lines: letrado.chequeLines('UN MIL', { width: 8 }), same: imported.spell === letrado.spell, error }));
});
`);
  const required = JSON.parse(execFileSync('node', ['use.cjs'], { cwd: scratch, encoding: 'utf8' }));
  assert.deepEqual(required, { exports: out.exports, text: 'mil quinientos pesos con 00/100', lines: ['UN MIL *'],
    same: true, error: 'malformed-amount' });

  // The types name exactly what the module exports.
  const types = await readFile(path.join(scratch, 'node_modules/letrado/index.d.ts'), 'utf8');
  const declared = [...types.matchAll(/^export (?:function|class|const) (\w+)/gm)].map((m) => m[1]);
  assert.deepEqual([...new Set(declared)].sort(), out.exports);
  const installed = JSON.parse(await readFile(path.join(scratch, 'node_modules/letrado/package.json'), 'utf8'));
  assert.equal(`letrado-${installed.version}.tgz`, name);
});

// TypeScript's own check of the shipped types, then the program compiled
// to CommonJS and run: the types must lead to code that works, as they did
// not when the package could not be required.
test('a TypeScript program compiled to CommonJS type-checks and runs', async (t) => {
  const tools = await testTool('typescript', '5.9.3');
  if (tools.skip) return t.skip(tools.skip);
  const tsc = path.join(tools.dir, 'node_modules/typescript/bin/tsc');
  const project = path.join(scratch, 'ts');
  await mkdir(project, { recursive: true });
  await writeFile(path.join(project, 'package.json'), JSON.stringify({ name: 'ts-scratch', private: true }));
  await writeFile(path.join(project, 'tsconfig.json'), JSON.stringify({
    compilerOptions: { module: 'node16', moduleResolution: 'node16', target: 'es2020', strict: true, outDir: 'out',
      typeRoots: [], types: [], skipLibCheck: false, noEmitOnError: true, lib: ['es2020'] },
    files: ['main.ts'],
  }));
  await writeFile(path.join(project, 'main.ts'), `
import { spellMoney, chequeLines, currencies, SpellError, type Currency } from 'letrado';
declare const console: { log(...values: unknown[]): void };
const code: Currency = 'MXN';
let reason = '';
try { spellMoney('1,5', code); } catch (e) { if (e instanceof SpellError) reason = e.reason; }
console.log(JSON.stringify({ text: spellMoney('118.50', 'PEN', { form: 'sunat', upper: true }),
  lines: chequeLines('UN MIL', { width: 8 }), codes: currencies.length, reason }));
`);
  // The copy of node_modules the first test installed serves this project.
  await symlink(path.join(scratch, 'node_modules'), path.join(project, 'node_modules'));
  execFileSync('node', [tsc, '-p', project], { cwd: project, stdio: 'pipe' });
  const compiled = await readFile(path.join(project, 'out/main.js'), 'utf8');
  assert.match(compiled, /require\("letrado"\)/, 'compiled to CommonJS');
  const out = JSON.parse(execFileSync('node', [path.join(project, 'out/main.js')], { encoding: 'utf8' }));
  assert.equal(out.text, 'CIENTO DIECIOCHO CON 50/100 SOLES');
  assert.deepEqual(out.lines, ['UN MIL *']);
  assert.equal(out.reason, 'malformed-amount');
  assert.ok(out.codes >= 19);

  // A code the library does not know is a type error, not a run-time one.
  await writeFile(path.join(project, 'main.ts'), "import { spellMoney } from 'letrado';\nspellMoney('1', 'XYZ');\n");
  assert.throws(() => execFileSync('node', [tsc, '-p', project], { cwd: project, stdio: 'pipe' }),
    (e) => /not assignable to parameter of type/.test(String(e.stdout)));
});
