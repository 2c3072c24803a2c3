// The package's functions, as Node's import gets them: the texts decoded
// right, places as the library takes them, forms and cheque lines, every
// NULL a SpellError with the library's cause, and wrong arguments refused.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import { buildPath, loadModule, loadPackage, rawCalls } from './support.mjs';

const {
  spell, spellMoney, chequeLines, spellNumber, spellOrdinal, spellDate, readMoney, checkMoney, currencies, forms,
  SpellError,
} = await loadPackage();
const raw = rawCalls(await loadModule());

// The library's cause for the same call, by its number, and what the
// package must make of it.
function expectSpellError(run, reason, call, code, verb = 'has no words') {
  assert.throws(run, (e) => {
    assert.ok(e instanceof SpellError && e instanceof Error, `${call}: a SpellError, not ${e}`);
    assert.equal(e.name, 'SpellError');
    assert.equal(e.reason, reason, call);
    if (code !== undefined) {
      assert.equal(raw.causeName(code), reason, `${call}: the library's name of its cause`);
      assert.equal(e.message, `letrado: ${call} ${verb}: ${raw.causeText(code)}`);
    }
    return true;
  });
}

describe('spell', () => {
  test('gives the core\'s texts, accents decoded', () => {
    const rows = [
      [123456.78, 2, 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'],
      [1500, 2, 'mil quinientos 00 / 100'],
      [-0.4, 0, 'cero'],
      [-0.4, 2, 'menos cero 40 / 100'],
      [21021, 0, 'veintiun mil veintiuno'],
      [1001000000, 0, 'mil millones un millón'],
      [1e15, 0, 'un trillón'],
      [0.1, 20, 'cero 10000000000000000000 / 100000000000000000000'],
      // A number is rounded as the double, decimal text and a bigint exactly.
      [0.285, 2, 'cero 28 / 100'],
      ['0.285', 2, 'cero 29 / 100'],
      [118.5, 20, 'ciento dieciocho 49999999999999475712 / 100000000000000000000'],
      ['118.5', 20, 'ciento dieciocho 50000000000000000000 / 100000000000000000000'],
      [9007199254740993n, 0, 'nueve trillones siete billones ciento noventa y nueve mil millones '
        + 'doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres'],
      ['-0.4', 0, 'cero'],
    ];
    for (const [amount, places, expected] of rows) {
      assert.equal(spell(amount, places), expected, `spell(${amount}, ${places})`);
    }
    assert.equal(spell(2500.5), 'dos mil quinientos 50 / 100', 'two places unless given');
    // 1e39 is the double just below 10^39, and still has words.
    assert.match(spell(1e39, 0), /^novecientos noventa y nueve decillones /);
  });

  test('refuses places outside 0..20 with the library\'s cause, never clamped or wrapped', () => {
    for (const places of [21, 2 ** 31 - 1, 2 ** 32 + 2, 1e300, -1, -(2 ** 32) + 2]) {
      expectSpellError(() => spell(3.14159, places), 'places-range', `spell(3.14159, ${places})`);
      expectSpellError(() => spell('3.14159', places), 'places-range', `spell("3.14159", ${places})`);
    }
    assert.equal(spell(3.14159, 20).length > 0, true);
  });

  test('throws SpellError with the library\'s cause of each NULL', () => {
    const rows = [
      [NaN, 2, 'not-a-number'],
      [Infinity, 2, 'infinite'],
      [-Infinity, 0, 'infinite'],
      [1e300, 10, 'scaled-overflow'],
      [1e40, 0, 'too-large'],
      [-1.5e39, 2, 'too-large'],
    ];
    for (const [amount, places, reason] of rows) {
      const code = raw.translate(amount, places);
      assert.equal(typeof code, 'number', `spell(${amount}, ${places}): the library gives no text`);
      expectSpellError(() => spell(amount, places), reason, `spell(${amount}, ${places})`, code);
    }
    const exact = [
      ['1e3', 2, 'malformed-amount'],
      ['', 2, 'malformed-amount'],
      ['1'.repeat(101), 2, 'amount-too-long'],
      [10n ** 39n, 0, 'too-large'],
    ];
    for (const [amount, places, reason] of exact) {
      expectSpellError(() => spell(amount, places), reason, `spell(${String(amount)}, ${places})`);
    }
  });

  test('refuses what is not a number, and places that are not whole', () => {
    for (const [amount, places] of [[null, 2], [{}, 2], [true, 2], [1, 2.5], [1, NaN], [1, '2'], [1, null]]) {
      assert.throws(() => spell(amount, places), TypeError, `spell(${String(amount)}, ${String(places)})`);
    }
  });
});

describe('spellMoney', () => {
  test('gives the money forms\' texts, with a form named or written out', () => {
    const rows = [
      ['123456.78', 'MXN', {}, 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'],
      ['1000000', 'MXN', {}, 'un millón de pesos 00/100 M.N.'],
      ['31.21', 'GBP', { centsInWords: true }, 'treinta y una libras con veintiún peniques'],
      ['21', '', undefined, 'veintiuno'],
      ['118.50', 'PEN', { upper: true, form: 'sunat' }, 'CIENTO DIECIOCHO CON 50/100 SOLES'],
      // A name in any case: the library matches it.
      ['118.50', 'PEN', { upper: true, form: 'SUNAT' }, 'CIENTO DIECIOCHO CON 50/100 SOLES'],
      ['2000000.50', 'COP', { form: 'M-Cte' }, 'dos millones de pesos con 50/100 M/CTE'],
      ['1500', 'MXN', { title: true }, 'Mil Quinientos Pesos 00/100 M.N.'],
      ['309.51', 'BOB', { form: 'bo' }, 'Son: Trescientos nueve 51/100 Bolivianos'],
      ['1', 'PEN', { upper: true, form: 'SON {words} CON {cents}/100 {noun}' }, 'SON UNO CON 00/100 SOLES'],
      ['2000000', 'COP', { upper: true, form: 'm-cte' }, 'DOS MILLONES DE PESOS M/CTE'],
      ['1500', 'MXN', { upper: true, unMil: true, form: '({words} {noun} {cents}/100 M.N.)' },
        '(UN MIL QUINIENTOS PESOS 00/100 M.N.)'],
      ['1001000000', 'MXN', { unMil: true }, 'un mil un millones de pesos 00/100 M.N.'],
      ['21000', 'PEN', { upper: true, ascii: true, form: 'sunat' }, 'VEINTIUN MIL CON 00/100 SOLES'],
      ['12', 'EUR', { form: 'cents-words' }, 'doce euros'],
      ['-12.5', 'EUR', { form: 'con' }, 'menos doce euros con 50/100'],
      ['5', 'MXN', { form: '{{{words}}} [[{noun}]]' }, '{cinco} [pesos]'],
      // A form's own text may hold any character: it is passed in UTF-8.
      ['5', 'EUR', { form: '{words} {noun} € — «{cents}»' }, 'cinco euros € — «00»'],
      ['5', 'EUR', { upper: true, form: 'š {words}' }, 'Š CINCO'],
    ];
    for (const [amount, currency, options, expected] of rows) {
      assert.equal(spellMoney(amount, currency, options), expected, `${amount} ${currency} ${JSON.stringify(options)}`);
    }
    assert.equal(forms.sunat, '{words} con {cents}/100 {noun}');
  });

  test('a number, a bigint and a string of the same decimal give the same text', () => {
    const rows = [
      [0.285, '0.285'],
      [1e21, '1000000000000000000000'],
      [-2500.5, '-2500.5'],
      [10n ** 30n + 1n, '1000000000000000000000000000001'],
      [-21n, '-21'],
    ];
    for (const [amount, text] of rows) {
      for (const [currency, options] of [['MXN', undefined], ['EUR', { form: 'sunat' }]]) {
        assert.equal(spellMoney(amount, currency, options), spellMoney(text, currency, options),
          `${String(amount)} ${currency}`);
      }
    }
  });

  test('upper case keeps the accents; utf8 asked for gives the same text', () => {
    for (const amount of ['123456.78', '1000000.01', '21.21']) {
      for (const options of [{}, { centsInWords: true }, { form: 'con' }]) {
        const text = spellMoney(amount, 'MXN', options);
        assert.equal(spellMoney(amount, 'MXN', { ...options, upper: true }), text.toUpperCase(), amount);
        assert.equal(spellMoney(amount, 'MXN', { ...options, utf8: true }), text, amount);
        assert.doesNotMatch(text, /\uFFFD/, amount);
      }
    }
  });

  test('throws SpellError with the library\'s cause of each NULL, naming the call', () => {
    const latin1 = (text) => Buffer.from(text, 'latin1');
    const rows = [
      ['1,5', 'MXN', undefined, 'malformed-amount'],
      ['', 'MXN', undefined, 'malformed-amount'],
      ['1e3', 'MXN', undefined, 'malformed-amount'],
      ['1'.repeat(101), 'MXN', undefined, 'amount-too-long'],
      ['1', 'XXX', undefined, 'unknown-currency'],
      ['1', 'mxn', undefined, 'unknown-currency'],
      ['1' + '0'.repeat(39), 'MXN', undefined, 'too-large'],
      ['1.5', '', undefined, 'fraction-without-currency'],
      [NaN, 'MXN', undefined, 'not-a-number'],
      [-Infinity, 'MXN', undefined, 'infinite'],
      [1e40, 'USD', undefined, 'too-large'],
      ['5', 'MXN', { form: '[{words}] {noun}' }, 'form-words'],
      ['5', 'MXN', { form: '{words} {nombre}' }, 'form-unknown-field'],
      ['5', 'CLP', { form: 'fraction' }, 'form-currency'],
      ['5', 'MXN', { centsInWords: true, form: 'con' }, 'form-cents-words'],
    ];
    for (const [amount, currency, options, reason] of rows) {
      const form = options?.form === undefined ? null : latin1(forms[options.form] ?? options.form);
      const bits = (options?.centsInWords ? 2 : 0) | (form === null ? 0 : 4);
      const code = typeof amount === 'number'
        ? raw.moneyDouble(amount, latin1(currency), bits, form)
        : raw.money(latin1(amount), latin1(currency), bits, form);
      assert.equal(typeof code, 'number', `${amount} ${currency}: the library gives no text`);
      const call = `spellMoney(${typeof amount === 'number' ? amount : JSON.stringify(amount)}, ${JSON.stringify(currency)}`
        + `${form === null ? '' : `, { form: ${JSON.stringify(options.form)} }`})`;
      expectSpellError(() => spellMoney(amount, currency, options), reason, call, code);
    }
  });

  test('a string C would read otherwise is its argument\'s cause, never cut short', () => {
    // Each would name another amount, code or form at its U+0000, and a
    // lone surrogate has no UTF-8 (tests/argument_rules.tsv has the rule).
    const rows = [
      ['12\0', 'MXN', undefined, 'malformed-amount'],
      ['1', 'MXN\0', undefined, 'unknown-currency'],
      ['12\0', 'MXN\0', undefined, 'unknown-currency'],
      ['1', 'MXN', { form: '{words} {noun}\0 M.N.' }, 'form-encoding'],
      ['1', 'MXN', { form: '{words} {noun} \uD800' }, 'form-encoding'],
    ];
    for (const [amount, currency, options, reason] of rows) {
      expectSpellError(() => spellMoney(amount, currency, options), reason, JSON.stringify([amount, currency]));
    }
    assert.ok(spellMoney('12', 'MXN').length > 0, 'what the NUL would have cut it to is spelled');
    assert.ok(spellMoney('1', 'MXN', { form: '{words} {noun}' }).length > 0);
  });

  test('a form that is neither a name nor a template names the forms', () => {
    assert.throws(() => spellMoney('1', 'MXN', { form: 'sunnat' }), (e) => {
      assert.ok(e instanceof SpellError);
      // The library's cause, whose message lists the names.
      assert.equal(e.reason, 'unknown-form-name');
      for (const name of Object.keys(forms)) assert.ok(e.message.includes(` ${name}`), `${e.message} names ${name}`);
      return true;
    });
  });

  test('refuses arguments of the wrong type and unknown options', () => {
    const rows = [
      [{}, 'MXN', undefined],
      [null, 'MXN', undefined],
      ['1', 5, undefined],
      ['1', 'MXN', 'upper'],
      ['1', 'MXN', { upperCase: true }],
      ['1', 'MXN', { upper: 'yes' }],
      ['1', 'MXN', { form: 3 }],
    ];
    for (const [amount, currency, options] of rows) {
      assert.throws(() => spellMoney(amount, currency, options), TypeError, JSON.stringify([amount, currency, options]));
    }
  });
});

describe('spellNumber, spellOrdinal and spellDate', () => {
  test('give the library\'s words, each option its bit', () => {
    const rows = [
      [spellNumber, '21', undefined, 'veintiuno'],
      [spellNumber, 21n, { apocope: true }, 'veintiún'],
      [spellNumber, '21.21', { feminine: true }, 'veintiuna coma veintiuno'],
      [spellNumber, 12.5, { decimalPoint: true }, 'doce punto cinco'],
      [spellNumber, 1e21, undefined, 'mil trillones'], // its shortest digits, written out
      [spellNumber, 1.5e-7, undefined, 'cero coma cero cero cero cero cero cero quince'],
      [spellNumber, '1000', { unMil: true, capitalize: true }, 'Un mil'],
      [spellNumber, '22', { ascii: true, upper: true }, 'VEINTIDOS'],
      [spellOrdinal, 1, { apocope: true }, 'primer'],
      [spellOrdinal, '21', { feminine: true, title: true }, 'Vigesimoprimera'],
      [spellOrdinal, 2345n, undefined, 'dosmilésimo tricentésimo cuadragésimo quinto'],
      [spellDate, '2025-05-01', { dayFirst: true }, 'primero de mayo de dos mil veinticinco'],
      [spellDate, '2025-03-21', { notarial: true }, 'a los veintiún días del mes de marzo del año dos mil veinticinco'],
      [spellDate, new Date(2025, 2, 15, 23, 59), undefined, 'quince de marzo de dos mil veinticinco'],
      [spellDate, new Date(1990, 11, 31), { unMil: true, title: true }, 'Treinta y Uno de Diciembre de Un Mil Novecientos Noventa'],
    ];
    for (const [call, argument, options, expected] of rows) {
      assert.equal(call(argument, options), expected, `${call.name}(${String(argument)}, ${JSON.stringify(options)})`);
    }
  });

  test('each option is the header\'s bit, through the library', () => {
    const header = readFileSync(new URL('../../include/letrado_money.h', import.meta.url), 'utf8');
    const bit = (name) => Number(new RegExp(`^#define LETRADO_MONEY_${name} ([0-9]+)u$`, 'm').exec(header)[1]);
    const rows = [
      [spellNumber, raw.number, '1.21', 'feminine', 'FEMININE'], [spellNumber, raw.number, '21', 'apocope', 'APOCOPE'],
      [spellNumber, raw.number, '1.21', 'decimalPoint', 'DECIMAL_POINT'], [spellNumber, raw.number, '1000', 'unMil', 'UN_MIL'],
      [spellNumber, raw.number, '22', 'ascii', 'ASCII'], [spellNumber, raw.number, '1.21', 'upper', 'UPPER'],
      [spellNumber, raw.number, '1.21', 'capitalize', 'CAPITALIZE'], [spellNumber, raw.number, '1.21', 'title', 'TITLE'],
      [spellOrdinal, raw.ordinal, '1', 'feminine', 'FEMININE'], [spellOrdinal, raw.ordinal, '1', 'apocope', 'APOCOPE'],
      [spellDate, raw.date, '1016-01-01', 'dayFirst', 'DAY_FIRST'], [spellDate, raw.date, '1016-01-01', 'notarial', 'NOTARIAL'],
      [spellDate, raw.date, '1016-01-01', 'unMil', 'UN_MIL'],
    ];
    for (const [call, rawCall, argument, option, name] of rows) {
      const expected = rawCall(Buffer.from(argument), bit(name) | 4).toString('utf8');
      assert.equal(call(argument, { [option]: true }), expected, `${call.name} ${option}`);
      assert.notEqual(expected, rawCall(Buffer.from(argument), 4).toString('utf8'), `${option} changes ${argument}`);
    }
  });

  test('throw SpellError with the library\'s cause of each NULL', () => {
    const rows = [
      [spellNumber, '1e3', undefined, 'malformed-amount'],
      [spellNumber, '1'.repeat(101), undefined, 'amount-too-long'],
      [spellNumber, 10n ** 39n, undefined, 'too-large'],
      [spellNumber, `0.${'1'.repeat(39)}`, undefined, 'too-many-decimals'],
      [spellNumber, NaN, undefined, 'malformed-amount'],
      [spellNumber, '5', { upper: true, title: true }, 'conflicting-options'],
      [spellNumber, '5', { dayFirst: true }, 'undefined-option'],
      [spellNumber, '1\0', undefined, 'malformed-amount'],
      [spellOrdinal, 0, undefined, 'ordinal-range'],
      [spellOrdinal, 10000, undefined, 'ordinal-range'],
      [spellOrdinal, -1, undefined, 'malformed-amount'],
      [spellOrdinal, 5, { decimalPoint: true }, 'undefined-option'],
      [spellDate, '2025-02-29', undefined, 'malformed-date'],
      [spellDate, new Date(NaN), undefined, 'malformed-date'],
      [spellDate, '2025-03-15', { dayFirst: true, notarial: true }, 'conflicting-options'],
    ];
    for (const [call, argument, options, reason] of rows) {
      expectSpellError(() => call(argument, options), reason, `${call.name}(${String(argument)})`);
    }
  });

  test('refuse arguments of the wrong type and unknown options', () => {
    const rows = [
      () => spellNumber({}), () => spellNumber(null), () => spellNumber('5', { feminin: true }),
      () => spellNumber('5', { feminine: 1 }), () => spellNumber('5', 'feminine'),
      () => spellOrdinal(1.5), () => spellOrdinal(null), () => spellDate(20250315), () => spellDate({}),
    ];
    for (const run of rows) assert.throws(run, TypeError, String(run));
  });
});

describe('readMoney and checkMoney', () => {
  test('read a line back to its exact amount, as the currency\'s places write it', () => {
    const rows = [
      ['mil doscientos treinta y cuatro pesos 56/100 M.N.', 'MXN', undefined, '1234.56'],
      ['MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', 'MXN', undefined, '1234.56'],
      ['un millon de pesos', 'COP', undefined, '1000000.00'],
      ['VEINTE Y 50/100 SOLES', 'PEN', undefined, '20.50'],
      ['mil quinientos pesos', 'CLP', undefined, '1500'],
      ['veintiuno', '', undefined, '21'],
      ['ciento dieciocho 50 / 100', '', { core: true }, '118.50'],
      ['un trillón', '', { core: true }, '1000000000000000'],
      ['un trillón', '', undefined, '1000000000000000000'],
    ];
    for (const [text, currency, options, amount] of rows) {
      assert.equal(readMoney(text, currency, options), amount, text);
    }
  });

  test('what spellMoney writes reads back, and checks', () => {
    for (const amount of ['0.01', '21.21', '1000000', '999999999.99', '-1.5']) {
      for (const options of [{}, { upper: true }, { title: true }, { form: 'sunat' }, { centsInWords: true }, { ascii: true, unMil: true }]) {
        const text = spellMoney(amount, 'PEN', options);
        assert.equal(readMoney(text, 'PEN'), Number(amount).toFixed(2), text);
        assert.equal(checkMoney(amount, 'PEN', text), true, text);
      }
    }
    const lines = chequeLines(spellMoney('1234.56', 'MXN', { upper: true }), { width: 40, firstWidth: 30, lines: 2 });
    assert.equal(readMoney(lines.join(' '), 'MXN'), '1234.56');
  });

  test('checkMoney says whether the words name the figures', () => {
    const rows = [
      ['1234.56', 'MXN', 'mil doscientos treinta y cuatro pesos 56/100 M.N.', true],
      [1234.56, 'MXN', 'mil doscientos treinta y cuatro pesos 56/100 M.N.', true],
      ['1234.555', 'MXN', 'mil doscientos treinta y cuatro pesos 56/100 M.N.', true],
      [1500n, 'CLP', 'mil quinientos pesos', true],
      ['1234.56', 'MXN', 'mil doscientos treinta y cinco pesos 56/100 M.N.', false],
      ['118.49', '', 'ciento dieciocho 50 / 100', false, { core: true }],
      ['118.50', '', 'ciento dieciocho 50 / 100', true, { core: true }],
    ];
    for (const [amount, currency, text, agrees, options] of rows) {
      assert.equal(checkMoney(amount, currency, text, options), agrees, `${amount} ${text}`);
    }
  });

  test('a line that cannot be read says where, in the string\'s own units', () => {
    const rows = [
      ['veinte y', '', 'unreadable-words', 8],
      ['ciento cien pesos', 'MXN', 'unreadable-words', 7],
      ['dieciséis dos pesos', 'MXN', 'unreadable-words', 10],
      ['cinco dólares', 'MXN', 'wrong-currency', 6],
    ];
    for (const [text, currency, reason, where] of rows) {
      for (const run of [() => readMoney(text, currency), () => checkMoney('5', currency, text)]) {
        assert.throws(run, (e) => {
          assert.ok(e instanceof SpellError);
          assert.equal(e.reason, reason, text);
          assert.equal(e.where, where, text);
          assert.ok(e.message.includes(`(at ${where})`), e.message);
          return true;
        });
      }
    }
    const refused = [
      [() => readMoney('', 'MXN'), 'malformed-amount'],
      [() => readMoney('cinco pesos', 'XXX'), 'unknown-currency'],
      [() => readMoney('mil sextillones de pesos', 'MXN'), 'too-large'],
      [() => readMoney('cinco pesos', 'MXN', { core: true }), 'conflicting-options'],
      [() => checkMoney('12.5x', 'MXN', 'doce pesos'), 'malformed-amount'],
    ];
    for (const [run, reason] of refused) {
      assert.throws(run, (e) => e instanceof SpellError && e.reason === reason && e.where === undefined, reason);
    }
  });

  test('refuse arguments of the wrong type and unknown options', () => {
    const rows = [
      () => readMoney(5, 'MXN'), () => readMoney('cinco pesos', null), () => readMoney('cinco pesos', 'MXN', { upper: true }),
      () => readMoney('cinco pesos', 'MXN', { core: 1 }), () => checkMoney({}, 'MXN', 'cinco pesos'),
      () => checkMoney('5', 'MXN', null),
    ];
    for (const run of rows) assert.throws(run, TypeError, String(run));
  });
});

describe('chequeLines', () => {
  const text = 'MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.';
  test('lays the text out on the cheque\'s lines', () => {
    const rows = [
      [{ width: 60 }, [`${text} **********`]],
      [{ width: 40, firstWidth: 30, lines: 2 }, ['MIL DOSCIENTOS TREINTA Y *****', 'CUATRO PESOS 56/100 M.N. ***************']],
      [{ width: 60, lines: 2, fill: '-' }, [`${text} ----------`, '-'.repeat(60)]],
      [{ width: 60, lines: 2, fill: '' }, [text]],
      // Widths count characters, not UTF-8 bytes: «VEINTIÚN MIL» is 12.
      [{ width: 12, lines: 2 }, ['VEINTIÚN MIL', 'PESOS ******'], 'VEINTIÚN MIL PESOS'],
    ];
    for (const [options, expected, given = text] of rows) {
      assert.deepEqual(chequeLines(given, options), expected, JSON.stringify(options));
    }
    const cheque = chequeLines(spellMoney('1234.56', 'MXN', { upper: true }), { width: 40, firstWidth: 30, lines: 2 });
    assert.deepEqual(cheque, ['MIL DOSCIENTOS TREINTA Y *****', 'CUATRO PESOS 56/100 M.N. ***************']);
    // The largest layout, of two-byte letters, in the header's room at once.
    const words = Array(1500).fill('ÑÑÑÑÑÑÑÑÑ').join(' ');
    const largest = chequeLines(words, { width: 1000, lines: 20 });
    assert.deepEqual(largest.map((line) => line.length), Array(20).fill(1000));
    assert.equal(largest.map((line) => line.replace(/ ?\**$/, '')).filter(Boolean).join(' '), words);
  });

  test('throws SpellError with the library\'s cause when the text cannot be laid out', () => {
    const bytes = Buffer.from(text);
    const rows = [
      [text, { width: 20, lines: 2 }, [20, 20, 2, 42], 'cheque-too-many-lines'],
      ['ABCDEFGHIJKLMNOPQRSTUVWXYZ', { width: 10 }, [10, 10, 1, 42], 'cheque-word-too-long'],
      [`${text} `, { width: 60 }, [60, 60, 1, 42], 'cheque-text'],
      [text, { width: 1001 }, [1001, 1001, 1, 42], 'cheque-layout'],
      [text, { width: 60, lines: 21 }, [60, 60, 21, 42], 'cheque-layout'],
      [text, { width: 60, fill: 'é' }, [60, 60, 1, 0xe9], 'cheque-layout'],
    ];
    for (const [given, options, [first, width, lines, fill], reason] of rows) {
      const code = raw.cheque(given === text ? bytes : Buffer.from(given), 4, first, width, lines, fill);
      assert.equal(typeof code, 'number', `${JSON.stringify(options)}: the library gives no lines`);
      assert.throws(() => chequeLines(given, options), (e) => {
        assert.ok(e instanceof SpellError, JSON.stringify(options));
        assert.equal(e.reason, reason, JSON.stringify(options));
        assert.equal(raw.causeName(code), reason);
        assert.ok(e.message.endsWith(`has no lines: ${raw.causeText(code)}`), e.message);
        return true;
      });
    }
    expectSpellError(() => chequeLines('UNO\0DOS', { width: 10 }), 'cheque-text', 'a NUL in the text');
    expectSpellError(() => chequeLines('UNO DOS', { width: 10, fill: '\0' }), 'cheque-layout', 'a NUL as the fill');
  });

  test('refuses arguments of the wrong type', () => {
    const rows = [[5, { width: 10 }], [text, undefined], [text, {}], [text, { width: 10.5 }], [text, { width: '10' }],
      [text, { width: 10, lines: null }], [text, { width: 10, fill: '**' }],
      [text, { width: 10, fill: 42 }], [text, { width: 10, colour: 'red' }]];
    for (const [given, options] of rows) {
      assert.throws(() => chequeLines(given, options), TypeError, JSON.stringify([given, options]));
    }
  });
});

test('the package\'s facts are the header\'s: currencies, named forms, version', async () => {
  const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
  const header = await readFile(path.join(root, 'include/letrado_money.h'), 'utf8');
  const named = Object.fromEntries([...header.matchAll(/^#define LETRADO_FORM_(\w+) "(.*)"$/gm)]
    .map(([, name, template]) => [name.toLowerCase().replace(/_/g, '-'), template]));
  assert.deepEqual(forms, named);
  assert.ok(currencies.length >= 19 && currencies.includes('MXN'), currencies.join(' '));
  for (const code of currencies) assert.ok(spellMoney('1', code).length > 0, code);

  // The types the package ships list the same codes, forms and causes.
  const types = await readFile(path.join(buildPath('LETRADO_PACKAGE_DIR'), 'index.d.ts'), 'utf8');
  const union = (name) => [...new RegExp(`export type ${name} =\\n((?:  \\| '[^']+'\\n?)+);`).exec(types)[1]
    .matchAll(/'([^']+)'/g)].map((m) => m[1]);
  assert.deepEqual(union('Currency'), [...currencies]);
  assert.deepEqual(union('FormName'), Object.keys(named));
  const count = Number(/^#define LETRADO_CAUSE_COUNT ([0-9]+)$/m.exec(header)[1]);
  assert.deepEqual(union('SpellErrorReason'), Array.from({ length: count - 1 }, (_, i) => raw.causeName(i + 1)));
  assert.equal(await readFile(path.join(buildPath('LETRADO_PACKAGE_DIR'), 'index.d.cts'), 'utf8'), types);

  const version = /^#define LETRADO_VERSION "(.*)"$/m.exec(await readFile(path.join(root, 'include/letrado.h'), 'utf8'))[1];
  const require = createRequire(import.meta.url);
  assert.equal(require(path.join(buildPath('LETRADO_PACKAGE_DIR'), 'package.json')).version, version);
});
