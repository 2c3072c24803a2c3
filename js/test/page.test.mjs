// The page as people use it: headless Chromium driven by puppeteer-core
// with a real keyboard, at phone and desktop widths, in light and dark
// schemes, loading the page from a loopback server (and once from its
// file). The words, lines and causes the page shows are checked against
// the package's own calls in Node: the page is the package's code and
// module. Screenshots (desktop and phone, light and dark) are kept among
// the test's artefacts.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readdir, readFile, rm, stat } from 'node:fs/promises';
import { createRequire } from 'node:module';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { buildPath, loadPackage, sendFile, testTool } from './support.mjs';

const webDir = buildPath('LETRADO_WEB_DIR');
const artefacts = buildPath('LETRADO_ARTEFACTS');
const chromiumPath = buildPath('LETRADO_CHROMIUM');
const { spellMoney, chequeLines, currencies, forms, spellNumber, spellOrdinal, spellDate, readMoney, SpellError } = await loadPackage();
const scratch = await mkdtemp(path.join(os.tmpdir(), 'letrado-page-'));

const tools = await testTool('puppeteer-core', '24.43.1');
const axeTool = tools.skip ? tools : await testTool('axe-core', '4.14.1');
const skip = tools.skip ?? axeTool.skip ?? false;

// What the page may weigh. Most of it is the module's script (the
// library's calls, for amounts, numbers, ordinals and dates, in base64
// inside a plain script, so that the page works from its file too), which
// grows with the library; the page's own files are the rest. Uncompressed,
// and as a server sends it (gzip).
const MODULE_SCRIPT = 'letrado-page.js';
const PAGE_SIZE_LIMIT = 400 * 1024;
const PAGE_GZIP_LIMIT = 150 * 1024;
const OWN_FILES_LIMIT = 64 * 1024;

let server;
let origin;
let browser;
let axeSource;
const requested = [];
const refused = [];

before(async () => {
  if (skip) return;
  server = http.createServer((request, response) => {
    const { pathname } = new URL(request.url, 'http://localhost');
    return sendFile(response, path.join(webDir, path.normalize(`/${pathname}`)));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;

  const require = createRequire(path.join(tools.dir, 'package.json'));
  const puppeteer = require('puppeteer-core');
  axeSource = await readFile(createRequire(path.join(axeTool.dir, 'package.json')).resolve('axe-core/axe.min.js'), 'utf8');
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: chromiumPath, headless: true, args, userDataDir: await mkdtemp(path.join(scratch, 'profile-')),
  });
});
after(async () => {
  await browser?.close();
  server?.close();
  await rm(scratch, { recursive: true, force: true });
});

// A fresh tab at this size and scheme, its every request recorded, the
// page loaded with this query and ready (or failed, as `ready` says).
async function open(query = '', { width = 1280, height = 900, scheme = 'light', prepare, ready = 'true', base } = {}) {
  const page = await browser.newPage();
  page.on('request', (request) => requested.push(request.url()));
  page.on('response', (response) => response.status() >= 400 && refused.push(response.url()));
  await page.setViewport({ width, height });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  if (prepare) await prepare(page);
  await page.goto(`${base ?? `${origin}/index.html`}${query === '' ? '' : `?${query}`}`);
  if (ready !== null) await page.waitForSelector(`body[data-ready="${ready}"]`, { timeout: 10000 });
  return page;
}

// What the page shows: the words, the field's message and state, the
// address's notice, the controls.
function state(page) {
  return page.evaluate(() => {
    const amount = document.getElementById('amount');
    const message = document.getElementById('amount-message');
    return {
      words: document.getElementById('words').textContent,
      message: message.textContent,
      error: message.classList.contains('error'),
      invalid: amount.getAttribute('aria-invalid'),
      describedBy: amount.getAttribute('aria-describedby'),
      notice: document.getElementById('notice').textContent,
      amount: amount.value,
      currency: document.getElementById('currency').value,
      style: document.getElementById('style').value,
      upper: document.getElementById('upper').checked,
      cents: document.getElementById('form').elements.cents.value,
      search: window.location.search,
    };
  });
}

async function typeAmount(page, text) {
  await page.click('#amount', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#amount', text);
}

const cause = (call) => {
  try {
    call();
  } catch (e) {
    if (e instanceof SpellError) return e.reason;
    throw e;
  }
  return '';
};

// The widths and schemes every check of the page's messages runs at.
const VIEWS = [[320, 'light'], [320, 'dark'], [1280, 'light'], [1280, 'dark']];

// The contrast ratio of two CSS colours 'rgb(r, g, b)' (WCAG 2).
function contrast(one, two) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
      const c = Number(value) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(two)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// No serious or critical fault axe-core finds in the page as it is.
async function axeClean(page, where) {
  await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(violations, [], where);
}

describe('the page', { skip }, () => {
  test('shows the words the address asks for, from the server and from its file', async () => {
    const rows = [
      ['amount=1000000&currency=MXN', 'un millón de pesos 00/100 M.N.'],
      ['amount=31.21&currency=GBP&cents=words', 'treinta y una libras con veintiún peniques'],
      ['amount=2500.50&currency=EUR&upper=true&cents=1', spellMoney('2500.50', 'EUR', { upper: true, centsInWords: true })],
      ['amount=2000000.50&currency=COP&form=m-cte&upper=1', 'DOS MILLONES DE PESOS CON 50/100 M/CTE'],
      ['amount=118.50&currency=PEN&form=sunat', spellMoney('118.50', 'PEN', { form: 'sunat' })],
      ['amount=0.285&currency=USD', spellMoney('0.285', 'USD')],
      ['amount=21&currency=none', 'veintiuno'],
      ['amount=21.5&currency=USD&cents=figures&upper=false', 'veintiún dólares 50/100'],
      ['amount=1500&currency=MXN&form=mx&letters=title', 'Mil Quinientos Pesos 00/100 M.N.'],
      ['amount=230125.12&currency=ARS&form=con&letters=capitalize', spellMoney('230125.12', 'ARS', { form: 'con', capitalize: true })],
    ];
    for (const [query, expected] of rows) {
      const page = await open(query);
      const shown = await state(page);
      assert.equal(shown.words, expected, query);
      assert.equal(shown.notice, '', `${query}: no notice`);
      assert.equal(shown.invalid, null, `${query}: the field is valid`);
      await page.close();
    }
    // A page opened from its file has no server: it still spells.
    const page = await open('amount=1500&currency=USD', { base: pathToFileURL(path.join(webDir, 'index.html')).href });
    assert.equal((await state(page)).words, spellMoney('1500', 'USD'));
    await page.close();
  });

  test('reflows from 320 px with no sideways scroll, the words and the cheque readable', async () => {
    const long = '123456789012345678901234567890123456.78';
    for (const [width, scheme] of [...VIEWS, [390, 'light']]) {
      for (const query of ['', `amount=${long}&currency=VED&form=cents-words`, 'amount=1,000.50', 'amount=987654321987.65']) {
        const page = await open(query, { width, height: 800, scheme });
        await page.focus('#amount');
        const sizes = await page.evaluate(() => {
          const box = document.getElementById('cheque');
          const svg = box.querySelector('svg');
          // The words' size on the screen: their font size in the
          // picture's units times the picture's scale.
          const scale = svg.getScreenCTM().a;
          return {
            scroll: document.documentElement.scrollWidth, inner: window.innerWidth, x: window.scrollX,
            box: box.getBoundingClientRect().right,
            lines: [...svg.querySelectorAll('.cheque-line')].map((line) => Number(line.getAttribute('font-size')) * scale),
            scrolls: box.scrollWidth > box.clientWidth,
            focusable: box.tabIndex === 0 && box.getAttribute('role') === 'region' && box.hasAttribute('aria-labelledby'),
            told: document.getElementById('cheque-scroll').checkVisibility(),
          };
        });
        const where = `${width} px, ${scheme}, ?${query}`;
        assert.ok(sizes.scroll <= sizes.inner, `${where}: scrollWidth ${sizes.scroll} > ${sizes.inner}`);
        assert.equal(sizes.x, 0, `${where}: focusing the amount scrolls sideways`);
        assert.ok(sizes.box <= sizes.inner, `${where}: the cheque's box ends at ${sizes.box}`);
        for (const size of sizes.lines) assert.ok(size >= 12, `${where}: the cheque's words are ${size.toFixed(1)} px`);
        // Where the cheque scrolls in its box, the keyboard can scroll it.
        assert.equal(sizes.focusable, sizes.scrolls, `${where}: the cheque's box takes the focus when it scrolls`);
        assert.equal(sizes.told, sizes.scrolls, `${where}: the page says the cheque scrolls when it does`);
        assert.equal(sizes.scrolls, width < 700, `${where}: the cheque scrolls in its box on a phone only`);
        await page.close();
      }
    }
  });

  test('shows no error while the text can still become an amount, then the words', async () => {
    const page = await open();
    await page.click('#amount');
    let typed = '';
    for (const key of '-1234.5') {
      await page.keyboard.type(key);
      typed += key;
      const shown = await state(page);
      assert.equal(shown.error, false, `after "${typed}": ${shown.message}`);
      assert.equal(shown.invalid, null, `after "${typed}": aria-invalid`);
    }
    const shown = await state(page);
    assert.equal(shown.words, spellMoney('-1234.5', 'MXN'));
    assert.equal(shown.words, 'menos mil doscientos treinta y cuatro pesos 50/100 M.N.');
    // A text that could still become one is an error once the field is left.
    await typeAmount(page, '12.');
    assert.equal((await state(page)).error, false, '"12." while typing');
    await page.keyboard.press('Tab');
    const left = await state(page);
    assert.equal(left.error, true, '"12." after leaving the field');
    assert.equal(left.invalid, 'true');
    await page.close();
  });

  test('says in plain words what to change, linked to the field', async () => {
    const point = 'Use only digits, with a point for the decimals: 1500.50';
    const rows = [
      // [typed, currency, message, the library's cause]
      ['1,000.50', 'MXN', point, 'malformed-amount'],
      ['1234,50', 'MXN', point, 'malformed-amount'],
      ['1 500', 'MXN', point, 'malformed-amount'],
      ['+5', 'MXN', point, 'malformed-amount'],
      ['.5', 'MXN', point, 'malformed-amount'],
      ['doce', 'MXN', point, 'malformed-amount'],
      ['5.', 'MXN', point, 'malformed-amount'],
      ['1'.repeat(101), 'MXN', 'At most 100 characters', 'amount-too-long'],
      [`1${'0'.repeat(39)}`, 'MXN', 'Too large: at most 39 digits before the point', 'too-large'],
      ['2.5', 'none', 'A bare number takes no cents: choose a currency, or type a whole number', 'fraction-without-currency'],
    ];
    const page = await open();
    for (const [typed, currency, message, reason] of rows) {
      assert.equal(cause(() => spellMoney(typed, currency === 'none' ? '' : currency)), reason, `${typed}: the library's cause`);
      await page.select('#currency', currency);
      await page.$eval('#amount', (field, text) => { field.value = text; }, typed.slice(0, -1));
      await page.type('#amount', typed.slice(-1));
      await page.keyboard.press('Enter');
      const shown = await state(page);
      assert.equal(shown.message, message, typed);
      assert.equal(shown.error, true, `${typed}: shown as an error`);
      assert.equal(shown.invalid, 'true', `${typed}: aria-invalid`);
      assert.equal(shown.describedBy, 'amount-message', `${typed}: the message describes the field`);
      assert.equal(shown.words, '', `${typed}: no words`);
      // And in the words' live region, in place of the empty-state text.
      const box = await page.evaluate(() => ({
        said: document.getElementById('said').textContent.trim(), empty: document.getElementById('empty').checkVisibility(),
      }));
      assert.deepEqual(box, { said: message, empty: false }, `${typed}: the words' box`);
    }
    // A style the currency cannot take is the style's fault, not the amount's.
    await page.select('#currency', 'CLP');
    await page.select('#style', 'mx');
    await typeAmount(page, '1500');
    const style = await page.evaluate(() => ({
      invalid: document.getElementById('style').getAttribute('aria-invalid'),
      message: document.getElementById('style-example').textContent,
    }));
    assert.equal(cause(() => spellMoney('1500', 'CLP', { form: 'mx' })), 'form-currency');
    assert.deepEqual(style, { invalid: 'true', message: 'Mexico’s style writes cents, and the Chilean Peso has none: choose another style or currency' });
    assert.equal((await state(page)).invalid, null, 'the amount is valid');
    await page.select('#style', '');
    // Once it cannot become an amount, the error shows while typing.
    await typeAmount(page, '1,');
    assert.equal((await state(page)).error, true, '"1," while typing');
    await page.close();
  });

  test('says a refusal of the choices beside the control just changed and in the words\' live region', async () => {
    const sunat = 'SUNAT’s style prints the cents as figures: choose figures, or the standard style for cents in words';
    const mexico = 'Mexico’s style writes cents, and the Chilean Peso has none: choose another style or currency';
    const bare = 'A bare number takes no cents: choose a currency, or type a whole number';
    // [the address, what is changed, the message, where it is said]
    const rows = [
      ['amount=118.50&currency=PEN&form=sunat', (page) => page.click('input[name="cents"][value="words"]'), sunat, 'cents'],
      ['amount=118.50&currency=PEN&cents=words', (page) => page.select('#style', 'sunat'), sunat, 'style'],
      ['amount=1500&currency=CLP', (page) => page.select('#style', 'mx'), mexico, 'style'],
      ['amount=1500&currency=MXN&form=mx', (page) => page.select('#currency', 'CLP'), mexico, 'currency'],
      ['amount=2.5&currency=MXN', (page) => page.select('#currency', 'none'), bare, 'currency'],
    ];
    assert.equal(cause(() => spellMoney('118.50', 'PEN', { form: 'sunat', centsInWords: true })), 'form-cents-words');
    assert.equal(cause(() => spellMoney('1500', 'CLP', { form: 'mx' })), 'form-currency');
    const places = { amount: 'amount-message', currency: 'currency-message', style: 'style-example', cents: 'cents-message' };
    for (const [width, scheme] of VIEWS) {
      for (const [query, change, message, place] of rows) {
        const where = `${width} px, ${scheme}, ?${query}, ${place}`;
        const page = await open(query, { width, scheme });
        assert.notEqual((await state(page)).words, '', `${where}: words before the change`);
        await change(page);
        const shown = await page.evaluate((ids) => {
          const said = document.getElementById('said');
          return {
            beside: Object.fromEntries(Object.entries(ids).map(([name, id]) => [name, document.getElementById(id).textContent])),
            visible: document.getElementById(ids.cents).checkVisibility(),
            invalid: [...document.querySelectorAll('[aria-invalid="true"]')].map((control) => control.id),
            live: said.getAttribute('aria-live'),
            said: said.textContent.trim(),
            refusal: document.getElementById('refusal').checkVisibility(),
            empty: document.getElementById('empty').checkVisibility(),
            words: document.getElementById('words').textContent,
          };
        }, places);
        assert.equal(shown.beside[place], message, `${where}: beside the control`);
        for (const [name, text] of Object.entries(shown.beside)) {
          if (name !== place) assert.notEqual(text, message, `${where}: said beside ${name} too`);
        }
        assert.deepEqual(shown.invalid, place === 'cents' ? [] : [place], `${where}: the control marked invalid`);
        assert.equal(shown.live, 'polite', where);
        assert.equal(shown.said, message, `${where}: in the live region`);
        assert.ok(shown.refusal, `${where}: the refusal is visible`);
        assert.equal(shown.empty, false, `${where}: no empty-state text`);
        assert.equal(shown.words, '', where);
        if (place === 'cents') {
          assert.ok(shown.visible, `${where}: the cents' message is visible`);
          await axeClean(page, where);
          // Undone, the words come back and the refusal goes.
          await page.click('input[name="cents"][value="figures"]');
          const words = spellMoney('118.50', 'PEN', { form: 'sunat' });
          assert.equal((await state(page)).words, words, `${where}: undone`);
          assert.equal(await page.$eval('#said', (element) => element.textContent.trim()), words, `${where}: undone`);
          assert.equal(await page.$eval('#cents-message', (element) => element.checkVisibility()), false, `${where}: undone`);
        }
        await page.close();
      }
    }
  });

  test('leaves a cheque without words blank, neither downloaded nor printed, and says why and what fits', async () => {
    const rows = [
      // [the address, the cheque's message]
      ['', /^Type an amount to fill in the cheque\.$/],
      ['amount=1,5', /^The cheque stays blank until there are words to write on it\.$/],
      ['amount=118.50&currency=PEN&form=sunat&cents=words', /^The cheque stays blank until there are words to write on it\.$/],
      ['amount=-12.50&currency=EUR', /^A cheque pays an amount above zero/],
      ['amount=777777777777.77&currency=EUR&cents=words', /^These words need 3 lines, and the cheque has 2, so it is left blank\. They fit with cents as figures\.$/],
      ['amount=777777777777.77&currency=EUR&form=sunat', /They fit in the standard style\.$/],
      ['amount=777777777777777777777777777777777777.77&currency=MXN', /^These words need 6 lines.* No style of this page fits this amount on a cheque\.$/],
    ];
    for (const [width, scheme] of VIEWS) {
      for (const [query, note] of rows) {
        const where = `${width} px, ${scheme}, ?${query}`;
        const page = await open(query, { width, scheme });
        const cheque = await page.evaluate(() => ({
          message: document.getElementById('cheque-message').textContent,
          visible: document.getElementById('cheque-message').checkVisibility(),
          download: document.getElementById('download').disabled,
          print: document.getElementById('print').disabled,
          describedBy: document.getElementById('download').getAttribute('aria-describedby'),
          lines: document.querySelectorAll('#cheque .cheque-line').length,
          figures: [...document.querySelectorAll('#cheque svg text')].map((text) => text.textContent)
            .filter((text) => /\d/.test(text) && !/ de /.test(text)),
        }));
        assert.match(cheque.message, note, where);
        assert.ok(cheque.visible, `${where}: the message is visible`);
        assert.deepEqual([cheque.download, cheque.print], [true, true], `${where}: download and print are off`);
        assert.equal(cheque.describedBy, 'cheque-message', `${where}: the buttons say why`);
        assert.equal(cheque.lines, 0, `${where}: no words on the cheque`);
        assert.deepEqual(cheque.figures, [], `${where}: no figures on the cheque`);
        if (query.includes('form=sunat&cents=words')) await axeClean(page, where);
        // A choice that fits gives the cheque its words and the buttons back.
        if (query.endsWith('cents=words') && query.startsWith('amount=777')) {
          await page.click('input[name="cents"][value="figures"]');
          const after = await page.evaluate(() => ({
            message: document.getElementById('cheque-message').textContent,
            off: document.getElementById('download').disabled || document.getElementById('print').disabled,
            lines: document.querySelectorAll('#cheque .cheque-line').length,
          }));
          assert.deepEqual(after, { message: '', off: false, lines: 2 }, `${where}: with cents as figures`);
        }
        await page.close();
      }
    }
  });

  test('keeps its hint while typing, with one example amount, named options and readable placeholders', async () => {
    for (const [width, scheme] of VIEWS) {
      const where = `${width} px, ${scheme}`;
      const page = await open('', { width, scheme });
      // The hint and the style's example are not rewritten as the amount
      // is typed (a screen reader would read them out again each time).
      await page.evaluate(() => {
        window.rewritten = [];
        const observer = new MutationObserver((records) => window.rewritten.push(...records.map((r) => r.target.id || r.target.parentNode.id)));
        for (const id of ['amount-message', 'style-example']) {
          observer.observe(document.getElementById(id), { childList: true, characterData: true, subtree: true, attributes: true });
        }
      });
      await page.click('#amount');
      await page.keyboard.type('1500.50');
      assert.deepEqual(await page.evaluate(() => window.rewritten), [], `${where}: rewritten while typing`);
      assert.equal((await state(page)).words, spellMoney('1500.50', 'MXN'), where);

      // The cheque's figures as the currency's country writes them, and
      // its payee nowhere in the address.
      const chequeTexts = () => page.$$eval('#cheque svg text', (texts) => texts.map((text) => text.textContent));
      assert.ok((await chequeTexts()).includes('MXN 1,500.50'), `${where}: ${await chequeTexts()}`);
      await page.select('#currency', 'EUR');
      assert.ok((await chequeTexts()).includes('EUR 1.500,50'), `${where}: ${await chequeTexts()}`);
      await page.type('#payee', 'Ana Pérez');
      assert.ok((await chequeTexts()).includes('Ana Pérez'), where);
      assert.doesNotMatch(decodeURIComponent((await state(page)).search), /Ana|payee/, `${where}: the payee in the address`);
      await page.select('#currency', 'MXN');

      const shown = await page.evaluate(() => ({
        hint: document.getElementById('amount-message').textContent,
        placeholder: document.getElementById('amount').placeholder,
        example: document.getElementById('style-example').textContent,
        link: new URL(document.getElementById('example-link').href).searchParams.get('amount'),
        options: [...document.getElementById('currency').options].map((option) => [option.value, option.text]),
        styles: [...document.getElementById('style').options].map((option) => [option.value, option.text]),
      }));
      const example = shown.placeholder;
      assert.equal(example, '1500.50', where);
      assert.equal(shown.hint, `Digits, with a point for the decimals: ${example}`, where);
      assert.doesNotMatch(shown.hint, /-/, `${where}: the hint invites no negative amount`);
      assert.equal(shown.example, `For example: ${spellMoney(example, 'MXN')}`, where);
      assert.equal(shown.link, example, `${where}: the address's example`);
      await typeAmount(page, '1,5');
      await page.keyboard.press('Enter');
      assert.equal((await state(page)).message, `Use only digits, with a point for the decimals: ${example}`, where);
      // Every currency named, VED too.
      for (const [code, text] of shown.options) assert.match(text, /^([A-Z]{3}: \S.*|No currency: .+)$/, `${where}: ${code}`);
      assert.ok(shown.options.some(([code]) => code === 'VED'), where);
      // Every named form of the library named in words, not by its code.
      assert.deepEqual(shown.styles.map(([name]) => name), ['', ...Object.keys(forms)], where);
      for (const [name, text] of shown.styles) assert.notEqual(text, name, `${where}: the style ${name}`);

      // Placeholders at AA contrast against their field.
      const colours = await page.evaluate(() => ['amount', 'payee'].map((id) => {
        const field = document.getElementById(id);
        return [id, getComputedStyle(field, '::placeholder').color, getComputedStyle(field).backgroundColor];
      }));
      for (const [id, text, background] of colours) {
        const ratio = contrast(text, background);
        assert.ok(ratio >= 4.5, `${where}: #${id}'s placeholder ${text} on ${background} is ${ratio.toFixed(2)}:1`);
      }
      await page.close();
    }
  });

  test('spells a number, an ordinal and a date with the options each takes, and says what to change', async () => {
    // [kind, typed, the choices clicked, the words]
    const rows = [
      ['number', '21.21', ['gender=feminine'], 'veintiuna coma veintiuno'],
      ['number', '21', ['apocope'], 'veintiún'],
      ['number', '3.05', ['point=punto'], 'tres punto cero cinco'],
      ['ordinal', '21', ['gender=feminine'], 'vigesimoprimera'],
      ['ordinal', '3', ['apocope'], 'tercer'],
      ['ordinal', '2345', ['letters=title'], 'Dosmilésimo Tricentésimo Cuadragésimo Quinto'],
      ['date', '2025-03-15', [], 'quince de marzo de dos mil veinticinco'],
      ['date', '2025-05-01', ['dateStyle=dayFirst'], 'primero de mayo de dos mil veinticinco'],
      ['date', '2025-05-01', ['dateStyle=notarial'], 'al primer día del mes de mayo del año dos mil veinticinco'],
      ['date', '2025-03-15', ['letters=capitalize'], 'Quince de marzo de dos mil veinticinco'],
    ];
    const refusals = [
      // [kind, typed, the message]
      ['ordinal', '10000', 'An ordinal from 1 to 9999', 'ordinal-range'],
      ['ordinal', '2.5', 'Use only digits: 21', 'malformed-amount'],
      ['number', '1,5', 'Use only digits, with a point for the decimals: 12.5', 'malformed-amount'],
      ['number', `0.${'1'.repeat(39)}`, 'At most 38 digits after the point', 'too-many-decimals'],
    ];
    const calls = { number: spellNumber, ordinal: spellOrdinal, date: spellDate };
    for (const [kind, typed, , reason] of refusals) {
      assert.equal(cause(() => calls[kind](typed)), reason, `${kind} ${typed}: the library's cause`);
    }
    const choose = async (page, kind, typed, clicks) => {
      await page.click(`#numbers-form input[name="kind"][value="${kind}"]`);
      // Back to the plain choices at once (a click each is what the rows
      // below do).
      await page.evaluate(() => {
        const numbers = document.getElementById('numbers-form');
        for (const [name, value] of [['gender', 'masculine'], ['point', 'coma'], ['dateStyle', 'plain'], ['letters', '']]) {
          numbers.querySelector(`input[name="${name}"][value="${value}"]`).checked = true;
        }
        numbers.elements.apocope.checked = false;
        numbers.elements.apocope.dispatchEvent(new Event('change', { bubbles: true }));
      });
      if (kind === 'date') {
        await page.$eval('#date', (field, value) => {
          field.value = value;
          field.dispatchEvent(new Event('input', { bubbles: true }));
        }, typed);
      } else {
        await page.click('#figure', { clickCount: 3 });
        await page.keyboard.press('Backspace');
        await page.type('#figure', typed);
        await page.keyboard.press('Enter');
      }
      for (const click of clicks) {
        const [name, value] = click.split('=');
        await page.click(value === undefined ? `#${name}` : `#numbers-form input[name="${name}"][value="${value}"]`);
      }
    };
    const shown = (page) => page.evaluate(() => ({
      words: document.getElementById('number-words').textContent,
      said: document.getElementById('numbers-said').textContent.trim(),
      live: document.getElementById('numbers-said').getAttribute('aria-live'),
      message: document.getElementById('figure-message').textContent,
      invalid: document.getElementById('figure').getAttribute('aria-invalid'),
      shown: ['figure', 'date', 'agreement', 'point-choice', 'date-style']
        .filter((id) => document.getElementById(id).checkVisibility()),
    }));
    // The controls each kind shows: the ones its call takes.
    const controls = {
      number: ['figure', 'agreement', 'point-choice'], ordinal: ['figure', 'agreement'], date: ['date', 'date-style'],
    };
    for (const [width, scheme] of VIEWS) {
      const page = await open('', { width, scheme });
      for (const [kind, typed, clicks, words] of rows) {
        const where = `${width} px, ${scheme}, ${kind} ${typed} ${clicks.join(' ')}`;
        await choose(page, kind, typed, clicks);
        const now = await shown(page);
        assert.equal(now.words, words, where);
        assert.equal(now.said, words, `${where}: in the live region`);
        assert.equal(now.live, 'polite', where);
        assert.equal(now.invalid, null, where);
        assert.deepEqual(now.shown, controls[kind], `${where}: the controls shown`);
      }
      await axeClean(page, `${width} px, ${scheme}, with words`);
      for (const [kind, typed, message] of refusals) {
        const where = `${width} px, ${scheme}, ${kind} ${typed}`;
        await choose(page, kind, typed, []);
        const now = await shown(page);
        assert.equal(now.message, message, `${where}: beside the field`);
        assert.equal(now.said, message, `${where}: in the live region`);
        assert.equal(now.invalid, 'true', where);
        assert.equal(now.words, '', where);
      }
      await axeClean(page, `${width} px, ${scheme}, refused`);
      await page.close();
    }
  });

  test('reads a pasted amount line and says whether it is the amount typed', async () => {
    const typed = '1500.50';
    const rows = [
      // [the line pasted, what the page says, shown as an error]
      [spellMoney(typed, 'MXN'), 'It says MXN 1,500.50, the amount typed above.', false],
      [spellMoney(typed, 'MXN', { upper: true, form: 'con' }), 'It says MXN 1,500.50, the amount typed above.', false],
      [spellMoney('1500', 'MXN'), 'It says MXN 1,500.00, and the figures typed above say MXN 1,500.50: they differ.', true],
      ['veinte y pesos', 'It cannot be read as an amount from «pesos» on.', true],
      ['veinte y', 'It ends before its amount does: the words stop too soon.', true],
      ['mil quinientos euros', 'It names another currency than Mexican Peso (MXN), the one chosen above.', true],
    ];
    assert.equal(readMoney(spellMoney(typed, 'MXN'), 'MXN'), typed);
    for (const [width, scheme] of VIEWS) {
      const page = await open(`amount=${typed}&currency=MXN`, { width, scheme });
      for (const [line, said, isError] of rows) {
        const where = `${width} px, ${scheme}, «${line}»`;
        await page.$eval('#written', (field, text) => {
          field.value = text;
          field.dispatchEvent(new Event('input', { bubbles: true }));
        }, line);
        const now = await page.evaluate(() => ({
          said: document.getElementById('read-said').textContent.trim(),
          live: document.getElementById('read-said').getAttribute('aria-live'),
          error: document.getElementById('read-result').classList.contains('error'),
          invalid: document.getElementById('written').getAttribute('aria-invalid'),
        }));
        assert.equal(now.said, said, where);
        assert.equal(now.live, 'polite', where);
        assert.equal(now.error, isError, where);
        assert.equal(now.invalid, isError ? 'true' : null, where);
        if (line === 'veinte y pesos') await axeClean(page, where);
      }
      // The reading follows the amount typed above: the line that differed
      // agrees once the figures are its own.
      await page.$eval('#written', (field, text) => {
        field.value = text;
        field.dispatchEvent(new Event('input', { bubbles: true }));
      }, spellMoney('1500', 'MXN'));
      await typeAmount(page, '1500');
      assert.equal(await page.$eval('#read-said', (element) => element.textContent.trim()),
        'It says MXN 1,500.00, the amount typed above.', `${width} px, ${scheme}: after the amount changed`);
      await page.close();
    }
  });

  test('keeps its state in the address, through a reload', async () => {
    const page = await open();
    await typeAmount(page, '1500.75');
    await page.select('#currency', 'EUR');
    await page.select('#style', 'con');
    await page.click('#upper');
    await page.type('#payee', 'Ana Pérez');
    const before = await state(page);
    assert.equal(before.words, spellMoney('1500.75', 'EUR', { form: 'con', upper: true }));
    // All but the payee, whose name a shared link must not carry.
    const query = new URLSearchParams(before.search);
    assert.deepEqual(Object.fromEntries(query), { amount: '1500.75', currency: 'EUR', form: 'con', upper: '1' });
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    const after = await state(page);
    assert.deepEqual(after, before);
    assert.equal(await page.$eval('#payee', (field) => field.value), '');
    // The cents as words, and back.
    await page.click('input[name="cents"][value="words"]');
    await page.select('#style', '');
    assert.equal(new URLSearchParams((await state(page)).search).get('cents'), 'words');
    assert.equal((await state(page)).words, spellMoney('1500.75', 'EUR', { upper: true, centsInWords: true }));
    await page.close();
  });

  test('names what it cannot take from the address and keeps nothing silently', async () => {
    const rows = [
      ['amount=1500&currency=XXX', /“XXX”/, { currency: 'MXN' }],
      ['amount=1500&currency=usd', /“usd”/, { currency: 'MXN' }],
      ['amount=1500&currency=MXN&form=usd', /country style “usd”/, { style: '' }],
      ['amount=1500&upper=yes', /upper=yes/, { upper: false }],
      ['amount=1500&letters=Title', /letters=Title/, { search: '?amount=1500&currency=MXN' }],
      ['amount=1500&payee=Ana', /names a payee, which this page keeps out of addresses/, { search: '?amount=1500&currency=MXN' }],
    ];
    for (const [query, notice, shownAs] of rows) {
      const page = await open(query);
      const shown = await state(page);
      assert.match(shown.notice, notice, query);
      assert.ok(await page.$eval('#notice', (element) => element.checkVisibility()), `${query}: the notice is visible`);
      for (const [key, value] of Object.entries(shownAs)) assert.equal(shown[key], value, `${query}: ${key}`);
      await page.close();
    }
  });

  test('says so when the module cannot load, and without JavaScript', async () => {
    const rows = [
      ['the script blocked', async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (request) => (request.url().endsWith('/letrado-page.js') ? request.abort() : request.continue()));
      }],
      ['no WebAssembly', (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; })],
      ['the module corrupted', async (page) => {
        // The .wasm inside the script loses its magic number.
        const script = await readFile(path.join(webDir, 'letrado-page.js'), 'utf8');
        const corrupted = script.replace('base64,AGFzbQ', 'base64,AAAAAA');
        assert.notEqual(corrupted, script, 'the script holds the module as base64');
        await page.setRequestInterception(true);
        page.on('request', (request) => (request.url().endsWith('/letrado-page.js')
          ? request.respond({ status: 200, contentType: 'text/javascript', body: corrupted }) : request.continue()));
      }],
    ];
    for (const [what, prepare] of rows) {
      const page = await open('amount=1500', { prepare, ready: 'failed' });
      const notice = await page.$eval('#notice', (element) => ({ text: element.textContent, visible: element.checkVisibility() }));
      assert.match(notice.text, /cannot spell amounts/, what);
      assert.ok(notice.visible, `${what}: the message is visible`);
      assert.equal(await page.$eval('#amount', (field) => field.disabled), true, `${what}: the field is off`);
      await page.close();
    }
    const page = await open('', { prepare: (tab) => tab.setJavaScriptEnabled(false), ready: null });
    const text = await page.$eval('noscript', (element) => element.textContent);
    assert.match(text, /JavaScript is\s+turned off/);
    await page.close();
  });

  test('has no serious accessibility fault in either scheme, empty, with words or with an error', async () => {
    for (const scheme of ['light', 'dark']) {
      for (const [name, query] of [['empty', ''], ['words', 'amount=1500.50&currency=USD'], ['error', 'amount=1,000.50']]) {
        const page = await open(query, { scheme });
        await axeClean(page, `${scheme}, ${name}`);
        await page.close();
      }
    }
  });

  test('draws the cheque with the words on its two lines as chequeLines lays them out', async () => {
    const page = await open('amount=987654321987.65&currency=MXN');
    await page.type('#payee', 'Ana Pérez');
    const words = spellMoney('987654321987.65', 'MXN');
    const cheque = await page.evaluate(() => {
      const svg = document.querySelector('#cheque svg');
      return {
        firstWidth: Number(svg.dataset.firstWidth), width: Number(svg.dataset.width), lines: Number(svg.dataset.lines),
        drawn: [...svg.querySelectorAll('.cheque-line')].map((line) => line.textContent),
        texts: [...svg.querySelectorAll('text')].map((text) => text.textContent),
        described: document.getElementById('cheque-text').textContent,
        message: document.getElementById('cheque-message').textContent,
      };
    });
    assert.ok(cheque.firstWidth < cheque.width, 'the first line is the shorter');
    const expected = chequeLines(words, { firstWidth: cheque.firstWidth, width: cheque.width, lines: cheque.lines, fill: '*' });
    assert.equal(expected.length, 2, 'an amount on two lines');
    assert.deepEqual(cheque.drawn, expected);
    for (const text of ['La cantidad de', 'Páguese a la orden de', 'Ana Pérez', 'MXN 987,654,321,987.65']) {
      assert.ok(cheque.texts.includes(text), `the cheque shows ${text}: ${cheque.texts.join(' | ')}`);
    }
    assert.ok(cheque.texts.some((text) => /^\d{1,2} de [a-z]+ de \d{4}$/.test(text)), 'the date');
    assert.ok(cheque.described.includes(words), 'the words are in the picture\'s text');
    assert.ok(cheque.described.includes('MXN 987,654,321,987.65'), 'and the figures');
    assert.equal(cheque.message, '');

    // The figures name the amount the words do, after the rounding, and
    // are grouped as the currency's country writes them; no fill.
    const rows = [
      ['amount=999.995&currency=USD&fill=none', 'USD 1,000.00', ''],
      ['amount=1234567.5&currency=CLP', 'CLP 1.234.568', '*'],
      ['amount=1234567.89&currency=EUR&fill=-', 'EUR 1.234.567,89', '-'],
      ['amount=1234567.89&currency=MXN', 'MXN 1,234,567.89', '*'],
      ['amount=1234567.89&currency=CRC', 'CRC 1\u00a0234\u00a0567,89', '*'],
      ['amount=1500&currency=EUR', 'EUR 1.500,00', '*'],
      ['amount=1234567&currency=none', '1\u00a0234\u00a0567', '*'],
      // Beyond a double's digits, rounded in decimal as the words are.
      ['amount=100000000000000000000000000.005&currency=USD', 'USD 100,000,000,000,000,000,000,000,000.01', '*'],
    ];
    for (const [query, figures, fill] of rows) {
      await page.goto(`${origin}/index.html?${query}`);
      await page.waitForSelector('body[data-ready="true"]');
      const shown = await page.evaluate(() => ({
        words: document.getElementById('words').textContent,
        texts: [...document.querySelectorAll('#cheque svg text')].map((text) => text.textContent),
        drawn: [...document.querySelectorAll('#cheque .cheque-line')].map((line) => line.textContent),
      }));
      assert.ok(shown.texts.includes(figures), `${query}: ${figures} in ${shown.texts.join(' | ')}`);
      assert.deepEqual(shown.drawn, chequeLines(shown.words, { firstWidth: cheque.firstWidth, width: cheque.width, lines: 2, fill })
        .filter((line) => line !== ''), query);
    }
    // Every currency the library knows has its country's figures.
    await page.goto(`${origin}/index.html?amount=1500.50`);
    await page.waitForSelector('body[data-ready="true"]');
    for (const code of currencies) {
      await page.select('#currency', code);
      const shown = await page.$$eval('#cheque svg text', (texts) => texts.map((text) => text.textContent));
      assert.ok(shown.some((text) => text.startsWith(`${code} 1`)), `${code}: ${shown.join(' | ')}`);
    }
    await page.close();
  });

  test('prints just the cheque and downloads it as an SVG file', async () => {
    const page = await open('amount=1500.50&currency=USD');
    await page.emulateMediaType('print');
    const visible = await page.evaluate(() => Object.fromEntries(['cheque', 'form', 'result', 'download', 'cheque-heading']
      .map((id) => [id, document.getElementById(id).checkVisibility()])));
    assert.deepEqual(visible, { cheque: true, form: false, result: false, download: false, 'cheque-heading': false });
    await page.emulateMediaType('screen');

    const downloads = await mkdtemp(path.join(scratch, 'downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#download');
    const file = path.join(downloads, 'cheque.svg');
    for (let i = 0; i < 100 && !existsSync(file); i += 1) await new Promise((resolve) => setTimeout(resolve, 50));
    const svg = await readFile(file, 'utf8');
    assert.match(svg, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    for (const line of chequeLines(spellMoney('1500.50', 'USD'), { firstWidth: 64, width: 84, lines: 2 })) {
      if (line !== '') assert.ok(svg.includes(line.replace(/\*+$/, '')), `the file holds ${line}`);
    }
    await page.close();
  });

  test('says so when the words cannot be copied', async () => {
    const page = await open('amount=1500&currency=USD');
    await page.evaluate(() => {
      if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new Error('denied'));
      document.execCommand = () => false;
    });
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('copied').textContent !== '');
    assert.match(await page.$eval('#copied', (element) => element.textContent), /^Could not copy/);
    await page.close();
  });

  test('weighs under its budget, fetches nothing from another host, and is kept as screenshots', async () => {
    let size = 0;
    let sent = 0;
    let own = 0;
    for (const name of await readdir(webDir)) {
      const bytes = await readFile(path.join(webDir, name));
      size += bytes.length;
      sent += gzipSync(bytes).length;
      if (name !== MODULE_SCRIPT) own += bytes.length;
    }
    assert.ok(size < PAGE_SIZE_LIMIT, `the page weighs ${size} bytes`);
    assert.ok(sent < PAGE_GZIP_LIMIT, `the page weighs ${sent} bytes compressed`);
    assert.ok(own < OWN_FILES_LIMIT, `the page's own files weigh ${own} bytes`);

    await mkdir(artefacts, { recursive: true });
    for (const [device, width, height] of [['desktop', 1280, 1000], ['phone', 320, 1400]]) {
      for (const scheme of ['light', 'dark']) {
        const page = await open('amount=987654321987.65&currency=MXN', { width, height, scheme });
        await page.type('#payee', 'Ana Pérez');
        const shot = path.join(artefacts, `page-${device}-${scheme}.png`);
        await page.screenshot({ path: shot, fullPage: true });
        assert.ok((await stat(shot)).size > 10000, `${shot}: something drawn`);
        await page.close();
      }
    }
    const foreign = requested.filter((url) => !url.startsWith(`${origin}/`) && !/^(data|blob|file):/.test(url));
    assert.deepEqual(foreign, [], 'every request is to the page\'s own server');
    assert.deepEqual(refused, [], 'nothing the page asks for is missing (a favicon.ico, say)');
  });
});
