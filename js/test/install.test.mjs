// The tarball npm pack made, installed into a scratch project without the
// network, and imported there by name, as a user's project would.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFile, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

import { buildPath } from './support.mjs';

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

  // The types name exactly what the module exports.
  const types = await readFile(path.join(scratch, 'node_modules/letrado/index.d.ts'), 'utf8');
  const declared = [...types.matchAll(/^export (?:function|class) (\w+)/gm)].map((m) => m[1]);
  assert.deepEqual([...new Set(declared)].sort(), out.exports);
  const installed = JSON.parse(await readFile(path.join(scratch, 'node_modules/letrado/package.json'), 'utf8'));
  assert.equal(`letrado-${installed.version}.tgz`, name);
});
