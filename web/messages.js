// The page's words for why an amount has no words. The library names the
// cause (SpellError.reason, its LetradoCauseName); the page says what to
// change, in the terms of the page's fields. A cause this page has no words
// for gets the library's own text (LetradoCauseText), so a new cause is
// never silent. The limits in the messages are the library's, found by
// asking it, never copied here. The page's one example amount is here too,
// since the messages show it.
'use strict';

window.letradoMessages = function (letrado) {
  const example = '1500.50';

  // The library's cause for a call, or '' when it gives a text.
  function reasonOf(call) {
    try {
      call();
      return '';
    } catch (e) {
      if (e instanceof letrado.SpellError) return e.reason;
      throw e;
    }
  }

  // The largest n for which accepts(n) holds, accepts being true from 1 up
  // to it and false above (a limit of the library's).
  function largest(accepts) {
    let low = 1;
    let high = 2;
    while (accepts(high)) {
      low = high;
      high *= 2;
      if (high > 1 << 16) return low;
    }
    while (high - low > 1) {
      const middle = (low + high) >> 1;
      if (accepts(middle)) low = middle;
      else high = middle;
    }
    return low;
  }

  const probeCurrency = letrado.currencies[0];
  const spells = (amount) => reasonOf(() => letrado.spellMoney(amount, probeCurrency)) === '';
  // Leading zeros count as characters, and a run of nines as digits.
  const maxLength = largest((n) => spells('0'.repeat(n)));
  const maxDigits = largest((n) => spells('9'.repeat(n)));

  // Each message for (the chosen style's name, whether that style writes
  // the cents in words itself, the chosen currency's name or '' for none).
  const messages = {
    'malformed-amount': () => `Use only digits, with a point for the decimals: ${example}`,
    'amount-too-long': () => `At most ${maxLength} characters`,
    'too-large': () => `Too large: at most ${maxDigits} digits before the point`,
    'fraction-without-currency': () => 'A bare number takes no cents: choose a currency, or type a whole number',
    'form-currency': ({ style, currency }) => (currency === ''
      ? `${style} writes a currency: choose a currency, or the standard style for the number alone`
      : `${style} writes cents, and the ${currency} has none: choose another style or currency`),
    'form-cents-words': ({ style, writesCentsWords }) => (writesCentsWords
      ? `${style} writes the cents in words itself: choose cents as figures`
      : `${style} prints the cents as figures: choose figures, or the standard style for cents in words`),
  };

  // The text could still become an amount: the library takes it with one
  // more digit ("-", "12.") or it is empty. Asked with the plainest call,
  // since only the amount's text is in question.
  function couldBecomeAmount(text) {
    if (text === '') return true;
    const reason = reasonOf(() => letrado.spellMoney(text + '0', probeCurrency));
    return reason !== 'malformed-amount' && reason !== 'amount-too-long';
  }

  // The plain numbers and ordinals: their examples, limits (asked of the
  // library as the amounts' are) and messages.
  const numberExample = '12.5';
  const ordinalExample = '21';
  const numberSpells = (text) => reasonOf(() => letrado.spellNumber(text)) === '';
  const numberLength = largest((n) => numberSpells('0'.repeat(n)));
  const numberDigits = largest((n) => numberSpells('9'.repeat(n)));
  const numberDecimals = largest((n) => numberSpells(`0.${'1'.repeat(n)}`));
  const lastOrdinal = largest((n) => reasonOf(() => letrado.spellOrdinal(String(n))) === '');
  const numberMessages = {
    'malformed-amount': (kind) => (kind === 'number'
      ? `Use only digits, with a point for the decimals: ${numberExample}`
      : `Use only digits: ${ordinalExample}`),
    'amount-too-long': () => `At most ${numberLength} characters`,
    'too-large': () => `Too large: at most ${numberDigits} digits before the point`,
    'too-many-decimals': () => `At most ${numberDecimals} digits after the point`,
    'ordinal-range': () => `An ordinal from 1 to ${lastOrdinal}`,
    'malformed-date': () => 'Not a day of the calendar: choose one from the year 1 to 9999',
  };
  const numberHint = (kind) => (kind === 'number'
    ? `Digits, with a point for the decimals: ${numberExample}`
    : `A whole number from 1 to ${lastOrdinal}: ${ordinalExample}`);

  // The text could still become a number of its kind: one more digit
  // makes it one, or it is empty.
  function couldBecomeNumber(kind, text) {
    if (text === '') return true;
    const call = kind === 'number' ? letrado.spellNumber : letrado.spellOrdinal;
    const reason = reasonOf(() => call(`${text}1`));
    return reason !== 'malformed-amount' && reason !== 'amount-too-long';
  }

  const libraryText = (error) => error.message.replace(/^.* has no (words|lines|amount): /, '');

  function forNumber(kind, error) {
    if (Object.hasOwn(numberMessages, error.reason)) return numberMessages[error.reason](kind);
    return 'No words for this: ' + libraryText(error);
  }

  // Why a line of words reads as no amount: where it stops, when the
  // library says, in the words as pasted.
  function forReading(error, text, { currency }) {
    if (error.reason === 'wrong-currency') return `It names another currency than ${currency}, the one chosen above.`;
    if (error.reason === 'unreadable-words' && Number.isInteger(error.where)) {
      const rest = text.slice(error.where).trim();
      if (rest === '') return 'It ends before its amount does: the words stop too soon.';
      return `It cannot be read as an amount from «${rest.split(/\s+/)[0]}» on.`;
    }
    return 'It cannot be read as an amount: ' + libraryText(error);
  }

  function forError(error, choices = {}) {
    if (Object.hasOwn(messages, error.reason)) return messages[error.reason](choices);
    return 'No words for this: ' + error.message.replace(/^.* has no (words|lines): /, '');
  }

  return {
    example, reasonOf, couldBecomeAmount, forError, maxLength, maxDigits,
    numberExample, ordinalExample, numberHint, couldBecomeNumber, forNumber, forReading,
  };
};
