// The page and the package in a real browser: headless Chromium loads the
// page from its file and from a static server with an amount in the query
// string, and the test reads the words from the DOM it dumps; a page that
// imports the package's index.js shows that the .wasm is fetched from
// beside it. A screenshot of the page is kept among the test's artefacts.
import assert from 'node:assert/strict';
import { copyFile, mkdir, mkdtemp, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { buildPath, element, loadPackage, runChromium, testTool } from './support.mjs';

const webDir = buildPath('LETRADO_WEB_DIR');
const packageDir = buildPath('LETRADO_PACKAGE_DIR');
const artefacts = buildPath('LETRADO_ARTEFACTS');
const { spell, spellMoney, SpellError } = await loadPackage();
const scratch = await mkdtemp(path.join(os.tmpdir(), 'letrado-chromium-'));
const chromium = (args) => runChromium(scratch, args);

// What the page shows for a query, and what the package gives for the same
// request: the page is the package's code and module.
const PAGE_ROWS = [
  ['amount=123456.78&form=core&places=2', () => spell(123456.78, 2)],
  ['amount=-0.4&form=core&places=0', () => 'cero'],
  ['amount=1e15&form=core&places=0', () => 'un trillón'],
  ['amount=1000000&form=MXN', () => 'un millón de pesos 00/100 M.N.'],
  ['amount=31.21&form=GBP&cents=1', () => 'treinta y una libras con veintiún peniques'],
  ['amount=2500.50&form=EUR&upper=1&cents=1', () => spellMoney('2500.50', 'EUR', { upper: true, centsInWords: true })],
  ['amount=0.285&form=USD', () => spellMoney('0.285', 'USD')],
  ['amount=21&form=bare', () => 'veintiuno'],
];

let server;
let origin;
const held = [];
before(async () => {
  // A static server of the page's folder, of the package under /pkg/ and
  // of the test's own pages under /scratch/.
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.wasm': 'application/wasm', '.json': 'application/json' };
  server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    // A page's load event, after which Chromium dumps the DOM, waits for
    // its image /hold, which is answered when the page asks for /release.
    if (url.pathname === '/hold') {
      held.push(response);
      return;
    }
    if (url.pathname === '/release') {
      held.splice(0).forEach((waiting) => waiting.writeHead(204).end());
      response.writeHead(204).end();
      return;
    }
    const [, top, rest] = url.pathname.match(/^\/(?:(pkg|scratch)\/)?(.*)$/);
    const root = { pkg: packageDir, scratch }[top] ?? webDir;
    const file = path.join(root, path.normalize(`/${rest}`));
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  server?.close();
  await rm(scratch, { recursive: true, force: true });
});

describe('the page', () => {
  for (const [where, base] of [['from its file', () => pathToFileURL(path.join(webDir, 'index.html')).href],
    ['from a static server', () => `${origin}/index.html`]]) {
    test(`shows the words for the amount in the query string, ${where}`, async () => {
      for (const [query, expected] of PAGE_ROWS) {
        const dom = await chromium(['--dump-dom', `${base()}?${query}`]);
        assert.match(dom, /data-ready="true"/, `${query}: the module loaded`);
        const words = element(dom, 'words');
        assert.equal(words.text, expected(), query);
        assert.match(words.attributes, /\blang="es"/, 'the words are marked as Spanish');
        assert.equal(element(dom, 'error').text, '', `${query}: no error`);
      }
    });
  }

  test('names the cause instead of words for an amount that has none', async () => {
    const base = pathToFileURL(path.join(webDir, 'index.html')).href;
    // The page shows the package's message: the library's cause text.
    const cause = (call) => {
      try {
        call();
      } catch (e) {
        if (e instanceof SpellError) return e.message.replace(/^.* has no words: /, '');
        throw e;
      }
      throw new Error('a text, not an error');
    };
    const rows = [
      ['amount=1e40&form=core', `No words for this amount: ${cause(() => spell(1e40, 2))}`],
      ['amount=12abc&form=core', 'Not a number: 12abc'], // the page's own check
      ['amount=1,5&form=MXN', `No words for this amount: ${cause(() => spellMoney('1,5', 'MXN'))}`],
      ['amount=2.5&form=bare', `No words for this amount: ${cause(() => spellMoney('2.5', ''))}`],
    ];
    for (const [query, message] of rows) {
      const dom = await chromium(['--dump-dom', `${base}?${query}`]);
      assert.equal(element(dom, 'words').text, '', query);
      assert.equal(element(dom, 'error').text, message, query);
    }
  });

  test('offers every form the library has and no other', async () => {
    const html = await readFile(path.join(webDir, 'index.html'), 'utf8');
    const codes = [...html.matchAll(/<option value="([A-Z]{3})">/g)].map((m) => m[1]);
    assert.ok(codes.length >= 19, `${codes.length} currencies`);
    for (const code of codes) assert.doesNotThrow(() => spellMoney('1', code), code);
    assert.match(html, /<option value="bare">/);
    assert.match(html, /<option value="core">/);
  });

  test('labels every control and is kept as a screenshot', async () => {
    const html = await readFile(path.join(webDir, 'index.html'), 'utf8');
    for (const id of ['amount', 'form-choice', 'places']) {
      assert.match(html, new RegExp(`<label for="${id}">`), `a label for #${id}`);
    }
    for (const id of ['upper', 'cents']) {
      assert.match(html, new RegExp(`<label><input id="${id}"`), `#${id} inside its label`);
    }
    await mkdir(artefacts, { recursive: true });
    const shot = path.join(artefacts, 'page.png');
    await rm(shot, { force: true });
    const query = 'amount=123456.78&form=MXN&cents=1';
    await chromium([`--screenshot=${shot}`, '--window-size=900,760', '--hide-scrollbars',
      `${pathToFileURL(path.join(webDir, 'index.html')).href}?${query}`]);
    const png = await readFile(shot);
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG');
    assert.ok((await stat(shot)).size > 10000, 'a screenshot with something drawn in it');
  });
});

test('the package\'s index.js in a browser fetches its .wasm from beside itself', async () => {
  await writeFile(path.join(scratch, 'package.html'), `<!DOCTYPE html>
<html><body><pre id="out">loading</pre><img src="/hold" alt="">
<script type="module">
try {
  const { spell, SpellError } = await import('/pkg/index.js');
  let error = '';
  try { spell(Infinity); } catch (e) { error = e instanceof SpellError ? e.reason : String(e); }
  document.getElementById('out').textContent = JSON.stringify({ text: spell(1001000000.05), error });
} catch (e) {
  document.getElementById('out').textContent = JSON.stringify({ failed: String(e) });
}
await fetch('/release');
</script></body></html>`);
  const dom = await chromium(['--dump-dom', `${origin}/scratch/package.html`]);
  const out = JSON.parse(element(dom, 'out').text);
  assert.deepEqual(out, { text: spell(1001000000.05), error: 'infinite' });
  assert.equal(out.text, 'mil millones un millón 05 / 100');
});

// A small app bundled by esbuild, as a user's build would make it, in both
// ways the guide gives: 'letrado/inline' (the module inside the bundle) and
// 'letrado' with letrado.wasm copied beside the bundle as an asset.
test('an app bundled by esbuild spells in the browser, either way', async (t) => {
  const tools = await testTool('esbuild', '0.28.2');
  if (tools.skip) return t.skip(tools.skip);
  const app = path.join(scratch, 'app');
  await mkdir(path.join(app, 'node_modules'), { recursive: true });
  await symlink(packageDir, path.join(app, 'node_modules/letrado'));
  for (const [entry, name] of [['letrado/inline', 'inline'], ['letrado', 'asset']]) {
    await writeFile(path.join(app, `${name}.js`), `
import { spellMoney, chequeLines, SpellError } from '${entry}';
let reason = '';
try { spellMoney('1,5', 'MXN'); } catch (e) { reason = e instanceof SpellError ? e.reason : String(e); }
document.getElementById('out').textContent = JSON.stringify({
  text: spellMoney('2000000', 'COP', { form: 'm-cte', upper: true }),
  lines: chequeLines(spellMoney('1234.56', 'MXN', { upper: true }), { width: 40, firstWidth: 30, lines: 2 }),
  reason,
});
`);
    execFileSync(path.join(tools.dir, 'node_modules/.bin/esbuild'), [`${name}.js`, '--bundle', '--format=esm',
      '--platform=browser', `--outfile=dist-${name}/app.js`], { cwd: app, stdio: 'pipe' });
    const bundle = await readFile(path.join(app, `dist-${name}/app.js`), 'utf8');
    assert.doesNotMatch(bundle, /["']node:/, `${entry}: no node: import in the bundle`);
    if (name === 'asset') await copyFile(path.join(packageDir, 'letrado.wasm'), path.join(app, `dist-${name}/letrado.wasm`));
    await writeFile(path.join(app, `dist-${name}/index.html`), `<!DOCTYPE html>
<html><body><pre id="out">loading</pre><img src="/hold" alt="">
<script type="module">
try { await import('./app.js'); } catch (e) { document.getElementById('out').textContent = JSON.stringify({ failed: String(e) }); }
await fetch('/release');
</script></body></html>`);
    const dom = await chromium(['--dump-dom', `${origin}/scratch/app/dist-${name}/index.html`]);
    assert.deepEqual(JSON.parse(element(dom, 'out').text), {
      text: 'DOS MILLONES DE PESOS M/CTE',
      lines: ['MIL DOSCIENTOS TREINTA Y *****', 'CUATRO PESOS 56/100 M.N. ***************'],
      reason: 'malformed-amount',
    }, entry);
  }
});
