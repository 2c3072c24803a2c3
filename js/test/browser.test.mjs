// The package in a real browser: headless Chromium loads pages from a
// static server and the test reads their results from the DOM it dumps; a
// page that imports the package's index.js shows that the .wasm is fetched
// from beside it, and an app bundled by esbuild spells either way. The
// page itself (web/) is driven by page.test.mjs.
import assert from 'node:assert/strict';
import { copyFile, mkdir, mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { buildPath, element, loadPackage, runChromium, sendFile, testTool } from './support.mjs';

const webDir = buildPath('LETRADO_WEB_DIR');
const packageDir = buildPath('LETRADO_PACKAGE_DIR');
const { spell } = await loadPackage();
const scratch = await mkdtemp(path.join(os.tmpdir(), 'letrado-chromium-'));
const chromium = (args) => runChromium(scratch, args);

let server;
let origin;
const held = [];
before(async () => {
  // A static server of the page's folder, of the package under /pkg/ and
  // of the test's own pages under /scratch/.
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
    await sendFile(response, path.join(root, path.normalize(`/${rest}`)));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  server?.close();
  await rm(scratch, { recursive: true, force: true });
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
