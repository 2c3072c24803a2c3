// bind.js - spell(), spellMoney(), chequeLines(), spellNumber(),
// spellOrdinal(), spellDate(), readMoney() and checkMoney() over an
// instantiated letrado module.
//
// Each function makes one call of the library's buffer door
// (LetradoSpellInto, LetradoSpellDecimalInto, LetradoSpellMoneyInto,
// LetradoSpellMoneyDoubleInto, LetradoChequeLinesInto, LetradoSpellNumberInto,
// LetradoSpellOrdinalInto, LetradoSpellDateInto), or of the reader
// (LetradoReadMoney, LetradoCheckMoney): the strings are encoded into input buffers of
// the module's that are kept from call to call, the text is written into an
// output buffer that is kept too, and the call gives the text's length or
// minus the library's cause. The cause's name and text come from the
// library (LetradoCauseName, LetradoCauseText), and so do the currencies
// and the named forms (LetradoMoneyCurrencies, LetradoMoneyFormNames,
// LetradoMoneyNamedForm); the limits and option bits from its header,
// through the glue's letrado_constants().
// What is checked here is only what the library cannot see: the types of
// the arguments. A U+0000, which would end the C string early, and a lone
// surrogate, which has no UTF-8, go as the byte 0xFF, which no UTF-8 text
// holds: the library refuses that argument with its own cause for it.
//
// The CommonJS entry and the page's script are built from this same file
// (its exports made plain declarations), so keep every export a top-level
// `export function` or `export class`, and import nothing.

// Why a call gave no text. `reason` is the library's name of the cause
// (LetradoCauseName), `message` its text (LetradoCauseText) with the call
// as it was made; `where`, for a line that cannot be read, the index in it
// of the first word at which it cannot go on (else undefined).
export class SpellError extends Error {
  constructor(message, reason, where) {
    super(message);
    this.name = 'SpellError';
    this.reason = reason;
    if (where !== undefined) this.where = where;
  }
}

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

// The JavaScript names of the options and the header's names of their
// bits: the money calls', and the numbers', ordinals' and dates'. A call
// that does not take a bit refuses it with the library's undefined-option.
const MONEY_OPTIONS = {
  upper: 'LETRADO_MONEY_UPPER',
  centsInWords: 'LETRADO_MONEY_CENTS_WORDS',
  utf8: 'LETRADO_MONEY_UTF8',
  unMil: 'LETRADO_MONEY_UN_MIL',
  ascii: 'LETRADO_MONEY_ASCII',
  capitalize: 'LETRADO_MONEY_CAPITALIZE',
  title: 'LETRADO_MONEY_TITLE',
};
const WORDS_OPTIONS = {
  upper: 'LETRADO_MONEY_UPPER',
  unMil: 'LETRADO_MONEY_UN_MIL',
  ascii: 'LETRADO_MONEY_ASCII',
  capitalize: 'LETRADO_MONEY_CAPITALIZE',
  title: 'LETRADO_MONEY_TITLE',
  feminine: 'LETRADO_MONEY_FEMININE',
  apocope: 'LETRADO_MONEY_APOCOPE',
  decimalPoint: 'LETRADO_MONEY_DECIMAL_POINT',
  dayFirst: 'LETRADO_MONEY_DAY_FIRST',
  notarial: 'LETRADO_MONEY_NOTARIAL',
};
const CHEQUE_OPTIONS = ['width', 'lines', 'firstWidth', 'fill'];

function describe(value) {
  if (value === null) return 'null';
  if (value === undefined) return 'undefined';
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'number') return String(value);
  return `a value of type ${typeof value}`;
}

// The decimal that a number's shortest round-trip digits denote, written
// out without an exponent (1e21 is '1000000000000000000000'); NaN and the
// infinities as their names, which the library refuses.
function shortestDecimal(number) {
  const text = String(number);
  const parts = /^(-?)([0-9])(?:\.([0-9]+))?e([+-][0-9]+)$/.exec(text);
  if (parts === null) return text;
  const [, sign, first, rest = '', exponent] = parts;
  const digits = first + rest;
  const point = 1 + Number(exponent);
  if (point <= 0) return `${sign}0.${'0'.repeat(-point)}${digits}`;
  if (point >= digits.length) return sign + digits + '0'.repeat(point - digits.length);
  return `${sign}${digits.slice(0, point)}.${digits.slice(point)}`;
}

// Binds the functions to an instantiated module (the factory's result).
export function bindLetrado(wasm) {
  const utf8 = new TextDecoder('utf-8');
  const utf8Encoder = new TextEncoder();

  // The module's memory: its views are replaced when it grows, which a
  // call may do, so each is taken again after any call.
  function cText(address) {
    const heap = wasm.HEAPU8;
    return utf8.decode(heap.subarray(address, heap.indexOf(0, address)));
  }

  const constants = {};
  for (const line of cText(wasm._letrado_constants()).split('\n')) {
    if (line === '') continue;
    const at = line.indexOf('=');
    const value = line.slice(at + 1);
    constants[line.slice(0, at)] = /^[0-9]+u?$/.test(value) ? parseInt(value, 10) : value;
  }
  const constant = (name) => {
    if (!Object.hasOwn(constants, name)) throw new Error(`letrado: the module has no ${name}`);
    return constants[name];
  };
  const UTF8 = constant('LETRADO_MONEY_UTF8');
  const CHEQUE_LAYOUT = constant('LETRADO_CAUSE_CHEQUE_LAYOUT');
  const WORDS_DIFFER = constant('LETRADO_CAUSE_WORDS_DIFFER');
  const UNREADABLE = constant('LETRADO_CAUSE_UNREADABLE_WORDS');
  const WRONG_CURRENCY = constant('LETRADO_CAUSE_WRONG_CURRENCY');
  const READ_CORE = constant('LETRADO_READ_CORE');
  const OUT_OF_MEMORY = constant('LETRADO_CAUSE_OUT_OF_MEMORY');
  const optionBits = Object.fromEntries(Object.entries(MONEY_OPTIONS).map(([name, macro]) => [name, constant(macro)]));
  const wordsBits = Object.fromEntries(Object.entries(WORDS_OPTIONS).map(([name, macro]) => [name, constant(macro)]));
  const currencies = Object.freeze(cText(wasm._LetradoMoneyCurrencies()).split(' '));

  const causes = new Map();
  function cause(code) {
    if (!causes.has(code)) {
      causes.set(code, { name: cText(wasm._LetradoCauseName(code)), text: cText(wasm._LetradoCauseText(code)) });
    }
    return causes.get(code);
  }
  function fail(code, call, verb = 'has no words') {
    const { name, text } = cause(code);
    return new SpellError(`letrado: ${call} ${verb}: ${text}`, name);
  }

  // A NUL-terminated UTF-8 copy of a string in the module's memory, kept
  // from call to call: the same string again (a currency, a form) is not
  // written again. Short ASCII strings, such as amounts, are written a byte
  // at a time, which costs less than a call of encodeInto.
  function inputBuffer(initial) {
    let capacity = initial;
    let address = wasm._malloc(capacity);
    if (address === 0) throw new Error('letrado: no memory for the module\'s input buffers');
    let view = new Uint8Array(wasm.HEAPU8.buffer, address, capacity);
    let last = null;
    return {
      // The address of the text; 0 when the module's memory ran out.
      put(text) {
        if (text === last) return address;
        const length = text.length;
        if (view.byteLength === 0) view = new Uint8Array(wasm.HEAPU8.buffer, address, capacity);
        let i = 0;
        if (length < capacity) {
          for (; i < length; i += 1) {
            const code = text.charCodeAt(i);
            if (code === 0 || code >= 0x80) break;
            view[i] = code;
          }
        }
        if (i === length) {
          view[length] = 0;
        } else {
          if (length * 3 + 1 > capacity) {
            const grown = wasm._malloc(length * 3 + 1);
            if (grown === 0) return 0;
            wasm._free(address);
            address = grown;
            capacity = length * 3 + 1;
            view = new Uint8Array(wasm.HEAPU8.buffer, address, capacity);
          }
          view[text.includes('\0') || /\p{Cs}/u.test(text) ? marked(text, view)
            : utf8Encoder.encodeInto(text, view).written] = 0;
        }
        last = text;
        return address;
      },
    };
  }
  // The UTF-8 of a text holding a U+0000 or a lone surrogate, each
  // written as 0xFF, into view; its length.
  function marked(text, view) {
    let at = 0;
    for (const character of text) {
      const code = character.codePointAt(0);
      if (code === 0 || (code >= 0xd800 && code <= 0xdfff)) view[at++] = 0xff;
      else at += utf8Encoder.encodeInto(character, view.subarray(at)).written;
    }
    return at;
  }
  const amountInput = inputBuffer(128);
  const currencyInput = inputBuffer(16);
  const formInput = inputBuffer(256);
  const chequeInput = inputBuffer(256);
  const wordsInput = inputBuffer(128);
  const readInput = inputBuffer(256);
  // Where LetradoReadMoney writes the place of a line it cannot read.
  const whereAt = wasm._malloc(4);
  if (whereAt === 0) throw new Error('letrado: no memory for the module\'s reading buffer');

  // The named forms by name, as the library names them ("sunat", "m-cte"),
  // asked once, for the package's `forms`.
  const forms = {};
  for (const name of cText(wasm._LetradoMoneyFormNames()).split(' ')) {
    forms[name] = cText(wasm._LetradoMoneyNamedForm(formInput.put(name)));
  }
  const formNames = Object.keys(forms).join(', ');

  // The texts' buffer: room for any text but a long cheque layout's, for
  // which it grows to the header's room for it.
  let outputSize = constant('LETRADO_MONEY_MAX_TEXT_SIZE');
  let output = wasm._malloc(outputSize);
  if (output === 0) throw new Error('letrado: no memory for the module\'s text buffer');
  function growOutput(size) {
    const grown = wasm._malloc(size);
    if (grown === 0) return false;
    wasm._free(output);
    output = grown;
    outputSize = size;
    return true;
  }
  const CHEQUE_MAX_WIDTH = constant('LETRADO_CHEQUE_MAX_WIDTH');
  const CHEQUE_MAX_LINES = constant('LETRADO_CHEQUE_MAX_LINES');

  // The texts without a form: the library writes Windows-1252 but never a
  // byte in 0x80-0x9F, so each byte is the Latin-1 code point of the same
  // number. Node's Buffer has the fastest such decoder; elsewhere the
  // WHATWG "latin1" decoder (which is Windows-1252's) gives the same.
  const nodeLatin1 = typeof Buffer === 'function' && typeof Buffer.prototype.latin1Slice === 'function'
    ? Buffer.prototype.latin1Slice : null;
  const latin1Decoder = new TextDecoder('latin1');
  function latin1(length) {
    if (nodeLatin1 !== null) return nodeLatin1.call(wasm.HEAPU8, output, output + length);
    return latin1Decoder.decode(wasm.HEAPU8.subarray(output, output + length));
  }

  // The core's own form: TranslateNumberToWords's words for a number, as
  // that double (LetradoSpellInto), and for decimal text or a bigint,
  // exactly (LetradoSpellDecimalInto).
  function spell(amount, places = 2) {
    if (!Number.isInteger(places)) {
      throw new TypeError(`letrado: places is a whole number, not ${describe(places)}`);
    }
    // The library refuses places outside 0..20; only the int's own range is
    // cut here, so that 2^32 + 2 places is not read as 2.
    const placesInt = places < INT32_MIN ? INT32_MIN : places > INT32_MAX ? INT32_MAX : places;
    let length;
    if (typeof amount === 'number') {
      length = wasm._LetradoSpellInto(output, outputSize, amount, placesInt);
    } else if (typeof amount === 'string' || typeof amount === 'bigint') {
      const amountAt = amountInput.put(typeof amount === 'string' ? amount : amount.toString());
      if (amountAt === 0) throw fail(OUT_OF_MEMORY, `spell(${describe(amount)}, ${places})`);
      length = wasm._LetradoSpellDecimalInto(output, outputSize, amountAt, placesInt);
    } else {
      throw new TypeError(`letrado: spell() takes the amount as a number, a string or a bigint, not ${describe(amount)}`);
    }
    if (length < 0) throw fail(-length, `spell(${typeof amount === 'number' ? amount : describe(amount)}, ${places})`);
    return latin1(length);
  }

  // The option bits of spellMoney's options object; its form (a template,
  // or null) is left in optionsForm.
  let optionsForm = null;
  function moneyOptions(options) {
    optionsForm = null;
    if (options === undefined) return 0;
    if (options === null || typeof options !== 'object') {
      throw new TypeError(`letrado: spellMoney() takes its options as an object, not ${describe(options)}`);
    }
    let bits = 0;
    for (const name in options) {
      const value = options[name];
      if (name === 'form') {
        if (value === undefined || value === null) continue;
        if (typeof value !== 'string') {
          throw new TypeError(`letrado: the form is a name (${formNames}) or a template, not ${describe(value)}`);
        }
        // A named form's name goes as it is: the library matches it in any case.
        optionsForm = value;
        continue;
      }
      if (!Object.hasOwn(optionBits, name)) {
        throw new TypeError(`letrado: spellMoney() has no option "${name}" (${Object.keys(optionBits).join(', ')}, form)`);
      }
      if (value !== undefined && typeof value !== 'boolean') {
        throw new TypeError(`letrado: the option ${name} is true or false, not ${describe(value)}`);
      }
      if (value) bits |= optionBits[name];
    }
    return bits;
  }

  function moneyError(code, amount, currency, options) {
    const form = options?.form;
    return fail(code, `spellMoney(${describe(amount)}, ${describe(currency)}${form == null ? '' : `, { form: ${describe(form)} }`})`);
  }

  // SpellMoney / SpellMoneyDouble, or their forms: the words printed on
  // cheques and invoices, with the currency. The library's own words are
  // asked for in Windows-1252 and decoded as Latin-1; a form may hold any
  // character, so its text is asked for in UTF-8.
  function spellMoney(amount, currency, options) {
    if (typeof currency !== 'string') {
      throw new TypeError(`letrado: the currency is an ISO 4217 code as a string, not ${describe(currency)}`);
    }
    let bits = moneyOptions(options) & ~UTF8;
    const form = optionsForm;
    let formAt = 0;
    if (form !== null) {
      bits |= UTF8;
      formAt = formInput.put(form);
      if (formAt === 0) throw moneyError(OUT_OF_MEMORY, amount, currency, options);
    }
    const currencyAt = currencyInput.put(currency);
    if (currencyAt === 0) throw moneyError(OUT_OF_MEMORY, amount, currency, options);
    let length;
    if (typeof amount === 'number') {
      length = wasm._LetradoSpellMoneyDoubleInto(output, outputSize, amount, currencyAt, bits, formAt);
    } else {
      let text;
      if (typeof amount === 'string') text = amount;
      else if (typeof amount === 'bigint') text = amount.toString();
      else {
        throw new TypeError(
          `letrado: spellMoney() takes the amount as a string, number or bigint, not ${describe(amount)}`);
      }
      const amountAt = amountInput.put(text);
      if (amountAt === 0) throw moneyError(OUT_OF_MEMORY, amount, currency, options);
      length = wasm._LetradoSpellMoneyInto(output, outputSize, amountAt, currencyAt, bits, formAt);
    }
    if (length < 0) throw moneyError(-length, amount, currency, options);
    if (form === null) return latin1(length);
    return utf8.decode(wasm.HEAPU8.subarray(output, output + length));
  }

  function whole(name, value) {
    if (!Number.isInteger(value)) {
      throw new TypeError(`letrado: chequeLines()'s ${name} is a whole number, not ${describe(value)}`);
    }
    // The library refuses any width or count out of its range; the int's
    // range is kept here so that none wraps into it.
    return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value;
  }

  // ChequeLines: the text laid out on the cheque's lines, filled so that
  // nothing can be added, as an array of lines.
  function chequeLines(text, options) {
    if (typeof text !== 'string') {
      throw new TypeError(`letrado: chequeLines() takes the text as a string, not ${describe(text)}`);
    }
    if (options === null || typeof options !== 'object') {
      throw new TypeError(`letrado: chequeLines() takes its options as an object with a width, not ${describe(options)}`);
    }
    for (const name in options) {
      if (!CHEQUE_OPTIONS.includes(name)) {
        throw new TypeError(`letrado: chequeLines() has no option "${name}" (${CHEQUE_OPTIONS.join(', ')})`);
      }
    }
    const { width, lines = 1, firstWidth = width, fill = '*' } = options;
    const widthInt = whole('width', width);
    const linesInt = whole('lines', lines);
    const firstInt = whole('firstWidth', firstWidth);
    // One character, or '' for no fill.
    if (typeof fill !== 'string' || [...fill].length > 1) {
      throw new TypeError(`letrado: chequeLines()'s fill is one character, or '' for none, not ${describe(fill)}`);
    }
    const fillCode = fill === '' ? 0 : fill.codePointAt(0);
    const call = () => `chequeLines(${describe(text)}, { width: ${width}, lines: ${lines}, firstWidth: ${firstWidth}, fill: ${describe(fill)} })`;
    // The library's 0 is no fill, which a U+0000 must not silently be.
    if (fill === '\0') throw fail(CHEQUE_LAYOUT, call(), 'has no lines');
    const textAt = chequeInput.put(text);
    if (textAt === 0) throw fail(OUT_OF_MEMORY, call(), 'has no lines');
    // The header's room for the lines (LETRADO_CHEQUE_LINES_SIZE, through
    // the glue), in one call; a layout out of range is refused before any
    // text is written, in whatever room.
    if (linesInt >= 1 && linesInt <= CHEQUE_MAX_LINES && Math.min(widthInt, firstInt) >= 1
      && Math.max(widthInt, firstInt) <= CHEQUE_MAX_WIDTH) {
      const textLength = wasm.HEAPU8.indexOf(0, textAt) - textAt;
      const room = wasm._letrado_cheque_lines_size(textLength, firstInt, widthInt, linesInt);
      if (room > outputSize && !growOutput(room)) throw fail(OUT_OF_MEMORY, call(), 'has no lines');
    }
    const length = wasm._LetradoChequeLinesInto(output, outputSize, textAt, UTF8, firstInt, widthInt, linesInt, fillCode);
    if (length < 0) throw fail(-length, call(), 'has no lines');
    return utf8.decode(wasm.HEAPU8.subarray(output, output + length)).split('\n');
  }

  // The bits of a number's, ordinal's or date's options object.
  function wordsOptions(call, options) {
    if (options === undefined) return 0;
    if (options === null || typeof options !== 'object') {
      throw new TypeError(`letrado: ${call}() takes its options as an object, not ${describe(options)}`);
    }
    let bits = 0;
    for (const name in options) {
      const value = options[name];
      if (!Object.hasOwn(wordsBits, name)) {
        throw new TypeError(`letrado: ${call}() has no option "${name}" (${Object.keys(wordsBits).join(', ')})`);
      }
      if (value !== undefined && typeof value !== 'boolean') {
        throw new TypeError(`letrado: the option ${name} is true or false, not ${describe(value)}`);
      }
      if (value) bits |= wordsBits[name];
    }
    return bits;
  }

  // One of the words calls (LetradoSpellNumberInto and the others) on text,
  // in UTF-8.
  function words(call, into, text, given, options) {
    const bits = wordsOptions(call, options) | UTF8;
    const textAt = wordsInput.put(text);
    if (textAt === 0) throw fail(OUT_OF_MEMORY, `${call}(${describe(given)})`);
    const length = into(output, outputSize, textAt, bits);
    if (length < 0) throw fail(-length, `${call}(${describe(given)})`);
    return utf8.decode(wasm.HEAPU8.subarray(output, output + length));
  }

  // SpellNumber: a plain number in words, from decimal text, a bigint, or
  // a number as the decimal its shortest round-trip digits denote.
  function spellNumber(number, options) {
    let text;
    if (typeof number === 'string') text = number;
    else if (typeof number === 'bigint') text = number.toString();
    else if (typeof number === 'number') text = shortestDecimal(number);
    else {
      throw new TypeError(`letrado: spellNumber() takes the number as a string, number or bigint, not ${describe(number)}`);
    }
    return words('spellNumber', wasm._LetradoSpellNumberInto, text, number, options);
  }

  // SpellOrdinal: an ordinal, 1 to 9999, from its digits.
  function spellOrdinal(number, options) {
    let text;
    if (typeof number === 'string') text = number;
    else if (typeof number === 'bigint') text = number.toString();
    else if (typeof number === 'number' && Number.isInteger(number)) text = shortestDecimal(number);
    else {
      throw new TypeError(`letrado: spellOrdinal() takes a whole number, a bigint or its digits as a string, not ${describe(number)}`);
    }
    return words('spellOrdinal', wasm._LetradoSpellOrdinalInto, text, number, options);
  }

  // SpellDate: a day in words, from 'YYYY-MM-DD' or a Date's day in the
  // local calendar (its year, month and day as getFullYear(), getMonth()
  // and getDate() give them).
  function spellDate(date, options) {
    let text;
    if (typeof date === 'string') text = date;
    else if (date instanceof Date) {
      const year = date.getFullYear();
      const pad = (value, digits) => String(value).padStart(digits, '0');
      text = `${year < 0 ? '-' : ''}${pad(Math.abs(year), 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;
    } else {
      throw new TypeError(`letrado: spellDate() takes a Date or 'YYYY-MM-DD', not ${describe(date)}`);
    }
    return words('spellDate', wasm._LetradoSpellDateInto, text, typeof date === 'string' ? date : text, options);
  }

  // The bits of readMoney's and checkMoney's options object ({ core }).
  function readOptions(call, options) {
    if (options === undefined) return UTF8;
    if (options === null || typeof options !== 'object') {
      throw new TypeError(`letrado: ${call}() takes its options as an object, not ${describe(options)}`);
    }
    for (const name in options) {
      if (name !== 'core') throw new TypeError(`letrado: ${call}() has no option "${name}" (core)`);
    }
    if (options.core !== undefined && typeof options.core !== 'boolean') {
      throw new TypeError(`letrado: the option core is true or false, not ${describe(options.core)}`);
    }
    return UTF8 | (options.core ? READ_CORE : 0);
  }

  // The index in text of the word at a byte offset of its UTF-8 (where
  // the reader stopped): the UTF-16 units of the characters before it.
  function unitsBefore(text, offset) {
    let bytes = 0;
    let units = 0;
    for (const character of text) {
      if (bytes >= offset) break;
      const code = character.codePointAt(0);
      bytes += code === 0 || (code >= 0xd800 && code <= 0xdfff) ? 1 : utf8Encoder.encode(character).length;
      units += character.length;
    }
    return units;
  }

  function readFailure(code, call, text, textAt, currencyAt, bits, verb) {
    // The place of a line that cannot be read: the reading's own, the same
    // text read for the same currency.
    let where;
    if (code === UNREADABLE || code === WRONG_CURRENCY) {
      wasm.HEAP32[whereAt >> 2] = -1;
      wasm._LetradoReadMoney(output, outputSize, textAt, currencyAt, bits, whereAt);
      const offset = wasm.HEAP32[whereAt >> 2];
      if (offset >= 0) where = unitsBefore(text, offset);
    }
    const { name, text: message } = cause(code);
    const at = where === undefined ? '' : ` (at ${where})`;
    return new SpellError(`letrado: ${call} ${verb}${at}: ${message}`, name, where);
  }

  function readingArguments(call, text, currency) {
    if (typeof text !== 'string') {
      throw new TypeError(`letrado: ${call}() takes the text as a string, not ${describe(text)}`);
    }
    if (typeof currency !== 'string') {
      throw new TypeError(`letrado: the currency is an ISO 4217 code as a string, not ${describe(currency)}`);
    }
    const textAt = readInput.put(text);
    const currencyAt = currencyInput.put(currency);
    if (textAt === 0 || currencyAt === 0) throw fail(OUT_OF_MEMORY, `${call}(${describe(text)})`);
    return [textAt, currencyAt];
  }

  // LetradoReadMoney: the exact amount an amount line says, as decimal
  // text with the currency's places ('1234.56').
  function readMoney(text, currency, options) {
    const bits = readOptions('readMoney', options);
    const [textAt, currencyAt] = readingArguments('readMoney', text, currency);
    const length = wasm._LetradoReadMoney(output, outputSize, textAt, currencyAt, bits, 0);
    const call = `readMoney(${describe(text)}, ${describe(currency)})`;
    if (length < 0) throw readFailure(-length, call, text, textAt, currencyAt, bits, 'cannot read it');
    return cText(output);
  }

  // LetradoCheckMoney: whether an amount line says exactly the figures.
  function checkMoney(amount, currency, text, options) {
    const bits = readOptions('checkMoney', options);
    let figures;
    if (typeof amount === 'string') figures = amount;
    else if (typeof amount === 'bigint') figures = amount.toString();
    else if (typeof amount === 'number') figures = shortestDecimal(amount);
    else {
      throw new TypeError(`letrado: checkMoney() takes the amount as a string, number or bigint, not ${describe(amount)}`);
    }
    const [textAt, currencyAt] = readingArguments('checkMoney', text, currency);
    const amountAt = amountInput.put(figures);
    if (amountAt === 0) throw fail(OUT_OF_MEMORY, 'checkMoney()');
    const code = wasm._LetradoCheckMoney(amountAt, currencyAt, textAt, bits);
    if (code === 0) return true;
    if (code === WORDS_DIFFER) return false;
    const call = `checkMoney(${describe(amount)}, ${describe(currency)}, ${describe(text)})`;
    throw readFailure(code, call, text, textAt, currencyAt, bits, 'cannot check it');
  }

  return {
    spell, spellMoney, chequeLines, spellNumber, spellOrdinal, spellDate, readMoney, checkMoney,
    currencies, forms: Object.freeze({ ...forms }), SpellError,
  };
}
