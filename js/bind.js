// bind.js - spell() and spellMoney() over an instantiated letrado module.
//
// The module's glue gives the address of the text of each call, in its own
// buffer, or 0 for the library's NULL; the block is already freed. This file
// reads those bytes, decodes them, and turns a 0 into a SpellError naming
// why the amount has no words. The page's script is built from this same
// file (its exports made plain declarations), so keep every export a
// top-level `export function` or `export class`.

const MONEY_UPPER = 1;
const MONEY_CENTS_WORDS = 2;
const MONEY_UTF8 = 4;
const MONEY_OPTION_BITS = { upper: MONEY_UPPER, centsInWords: MONEY_CENTS_WORDS, utf8: MONEY_UTF8 };
const MAX_PLACES = 20;
const MAX_AMOUNT_TEXT = 100;
const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

// Windows-1252's 0x80-0x9F; every other byte is the Latin-1 code point of
// the same number. Undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control of the same number, as the WHATWG decoder does.
const CP1252_HIGH =
  '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f' +
  '\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178';

export function decodeCp1252(bytes) {
  let text = '';
  for (const byte of bytes) {
    text += byte >= 0x80 && byte < 0xa0 ? CP1252_HIGH[byte - 0x80] : String.fromCharCode(byte);
  }
  return text;
}

const utf8Decoder = new TextDecoder('utf-8', { fatal: true });
const utf8Encoder = new TextEncoder();

// Why a call gave no text. `reason` is one of the codes below, `message`
// says it in words with the amount.
export class SpellError extends Error {
  constructor(message, reason) {
    super(message);
    this.name = 'SpellError';
    this.reason = reason;
  }
}

const REASONS = {
  'not-a-number': 'not a number',
  infinite: 'infinite',
  overflow: 'the amount times 10^places overflows',
  'too-large': 'too large to spell (10^39 or more)',
  'malformed-amount': 'not a decimal amount (-?digits, optionally .digits)',
  'amount-too-long': `longer than ${MAX_AMOUNT_TEXT} bytes`,
  'unknown-currency': 'not a currency the library knows',
  'fraction-without-currency': 'a fraction cannot be spelled as a bare number ("" currency)',
  'out-of-memory': 'out of memory',
};

// call: the call as its caller wrote it, as in spell(NaN, 2).
function fail(call, reason) {
  return new SpellError(`letrado: ${call} has no words: ${REASONS[reason]}`, reason);
}

function describe(value) {
  if (value === null) return 'null';
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'number') return String(value);
  return `a value of type ${typeof value}`;
}

// The cause of a NULL from TranslateNumberToWords, by the library's own
// rounding: scaled = |amount| * 10^places, integral = floor(floor(scaled +
// 0.5) / 10^places); whatever remains is an allocation that failed.
function translateCause(amount, places) {
  if (Number.isNaN(amount)) return 'not-a-number';
  if (!Number.isFinite(amount)) return 'infinite';
  const scale = 10 ** Math.min(Math.max(places, 0), MAX_PLACES);
  const scaled = Math.abs(amount) * scale;
  if (!Number.isFinite(scaled)) return 'overflow';
  if (Math.floor(Math.floor(scaled + 0.5) / scale) > 1e39) return 'too-large';
  return 'out-of-memory';
}

function optionBits(options) {
  if (options === undefined) return 0;
  if (options === null || typeof options !== 'object') {
    throw new TypeError(`letrado: spellMoney() takes its options as an object, not ${describe(options)}`);
  }
  let bits = 0;
  for (const [name, value] of Object.entries(options)) {
    if (!Object.hasOwn(MONEY_OPTION_BITS, name)) {
      throw new TypeError(`letrado: spellMoney() has no option "${name}" (upper, centsInWords, utf8)`);
    }
    if (value !== undefined && typeof value !== 'boolean') {
      throw new TypeError(`letrado: the option ${name} is true or false, not ${describe(value)}`);
    }
    if (value) bits |= MONEY_OPTION_BITS[name];
  }
  return bits;
}

// Binds the functions to an instantiated module (the factory's result).
export function bindLetrado(wasm) {
  // The heap may grow during a call, which replaces wasm.HEAPU8: read it
  // only after the call.
  function bytesAt(address) {
    const heap = wasm.HEAPU8;
    const end = heap.indexOf(0, address);
    return heap.slice(address, end);
  }

  function decode(address, utf8) {
    const bytes = bytesAt(address);
    return utf8 ? utf8Decoder.decode(bytes) : decodeCp1252(bytes);
  }

  // Runs call(address...) with each text copied NUL-terminated into the
  // module's heap, and frees them after, whatever happens.
  function withTexts(texts, call) {
    const addresses = [];
    try {
      for (const text of texts) {
        const bytes = utf8Encoder.encode(text);
        const address = wasm._malloc(bytes.length + 1);
        if (address === 0) {
          throw new SpellError(`letrado: no memory for a text of ${bytes.length} bytes`, 'out-of-memory');
        }
        addresses.push(address);
        wasm.HEAPU8.set(bytes, address);
        wasm.HEAPU8[address + bytes.length] = 0;
      }
      return call(...addresses);
    } finally {
      for (const address of addresses) wasm._free(address);
    }
  }

  function currencyKnown(currency) {
    return withTexts(['0', currency], (a, c) => wasm._letrado_spell_money(a, c, 0)) !== 0;
  }

  // The cause of a NULL from SpellMoney, checked in the order the amount
  // text, its length, the currency, then what the rounding gives.
  function moneyTextCause(amount, currency) {
    if (!/^-?[0-9]+(\.[0-9]+)?$/.test(amount)) return 'malformed-amount';
    if (amount.length > MAX_AMOUNT_TEXT) return 'amount-too-long';
    if (!currencyKnown(currency)) return 'unknown-currency';
    const [integral, fraction = ''] = amount.replace(/^-/, '').split('.');
    if (integral.replace(/^0+/, '').length >= 39) return 'too-large';
    if (currency === '' && /[1-9]/.test(fraction)) return 'fraction-without-currency';
    return 'out-of-memory';
  }

  function moneyDoubleCause(amount, currency) {
    if (Number.isNaN(amount)) return 'not-a-number';
    if (!Number.isFinite(amount)) return 'infinite';
    if (!currencyKnown(currency)) return 'unknown-currency';
    if (Math.abs(amount) >= 1e38) return 'too-large';
    if (currency === '' && !Number.isInteger(amount)) return 'fraction-without-currency';
    return 'out-of-memory';
  }

  // TranslateNumberToWords(amount, places): the core's own form.
  function spell(amount, places = 2) {
    if (typeof amount !== 'number') {
      throw new TypeError(`letrado: spell() takes the amount as a number, not ${describe(amount)}`);
    }
    if (!Number.isInteger(places)) {
      throw new TypeError(`letrado: places is a whole number, not ${describe(places)}`);
    }
    // Any whole number of places: above 20 acts as 20, below 0 as 0, as the
    // library clamps its int; only the int's own range is cut here, so that
    // 2^32 + 2 places is not read as 2.
    const clamped = Math.min(Math.max(places, INT32_MIN), INT32_MAX);
    const address = wasm._letrado_translate(amount, clamped);
    if (address === 0) {
      throw fail(`spell(${amount}, ${places})`, translateCause(amount, clamped));
    }
    return decode(address, false);
  }

  // SpellMoney / SpellMoneyDouble: the words printed on cheques and
  // invoices, with the currency.
  function spellMoney(amount, currency, options) {
    if (typeof currency !== 'string') {
      throw new TypeError(`letrado: the currency is an ISO 4217 code as a string, not ${describe(currency)}`);
    }
    const bits = optionBits(options);
    const utf8 = (bits & MONEY_UTF8) !== 0;
    // A NUL would end the C text early and name another amount or code.
    const call = `spellMoney(${describe(amount)}, ${describe(currency)})`;
    if (currency.includes('\0')) throw fail(call, 'unknown-currency');
    if (typeof amount === 'number') {
      const address = withTexts([currency], (c) => wasm._letrado_spell_money_double(amount, c, bits));
      if (address === 0) {
        throw fail(call, moneyDoubleCause(amount, currency));
      }
      return decode(address, utf8);
    }
    let text;
    if (typeof amount === 'string') text = amount;
    else if (typeof amount === 'bigint') text = amount.toString();
    else {
      throw new TypeError(
        `letrado: spellMoney() takes the amount as a string, number or bigint, not ${describe(amount)}`);
    }
    if (text.includes('\0')) throw fail(call, 'malformed-amount');
    const address = withTexts([text, currency], (a, c) => wasm._letrado_spell_money(a, c, bits));
    if (address === 0) {
      throw fail(call, moneyTextCause(text, currency));
    }
    return decode(address, utf8);
  }

  return { spell, spellMoney };
}
