/**
 * An upper-case ISO 4217 code the library knows. The package's own copy of
 * this file lists them, from the library's LetradoMoneyCurrencies, as it is
 * made; `currencies` has the same list at run time.
 */
export type Currency = string;

/**
 * Why a call gave no text: the library's name of the cause
 * (LetradoCauseName), such as 'malformed-amount' or 'unknown-currency'; the
 * package's own copy of this file lists them all.
 */
export type SpellErrorReason = string;

/**
 * The core form: the integral part in Spanish words and the fraction as
 * digits over a power of ten, in the words of the library's
 * `TranslateNumberToWords`. A number is rounded as that double, exactly as
 * `TranslateNumberToWords` rounds it; decimal text (`-?[0-9]+(\.[0-9]+)?`)
 * or a bigint exactly in decimal (`SpellDecimal`):
 *
 *     spell(123456.78)      // 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
 *     spell(21021, 0)       // 'veintiun mil veintiuno'
 *     spell(0.285)          // 'cero 28 / 100' (the double is just below 0.285)
 *     spell('0.285')        // 'cero 29 / 100'
 *
 * `places` is a whole number, 0 to 20 (two unless given); others are
 * refused with 'places-range'. Throws `SpellError` when the amount has no
 * words (NaN, an infinity, 10^39 or more, an amount times 10^places that
 * overflows, malformed or over-long text) and `TypeError` for an amount
 * that is not a number, a string or a bigint, or places that are not whole.
 */
export function spell(amount: number | string | bigint, places?: number): string;

/**
 * The name of one of the library's forms, such as 'sunat' or 'm-cte' (its
 * LETRADO_FORM_SUNAT, LETRADO_FORM_M_CTE); the package's own copy of this
 * file lists them as the library does (LetradoMoneyFormNames), and `forms`
 * gives their templates (LetradoMoneyNamedForm).
 */
export type FormName = string;

export interface SpellMoneyOptions {
  /** The whole text in upper case, accents kept (the form's own text too). */
  upper?: boolean;
  /** The cents as " con <words> <cents noun>" instead of " NN/100" (not with a form). */
  centsInWords?: boolean;
  /** Accepted for older callers: the text is always asked for in UTF-8, and the string is the same. */
  utf8?: boolean;
  /** Every «mil» whose count is one as «un mil» (1500: «un mil quinientos»). */
  unMil?: boolean;
  /** á é í ó ú ü ñ without their accent, in upper and lower case: the text is plain ASCII. */
  ascii?: boolean;
  /** The first letter of the text in capitals ('Mil quinientos pesos 00/100 M.N.'). */
  capitalize?: boolean;
  /**
   * The first letter of every word in capitals but the joining words'
   * ('Mil Quinientos Pesos 00/100 M.N.'): what ERP templates print, not the
   * Real Academia's usage. At most one of upper, capitalize and title.
   */
  title?: boolean;
  /**
   * The layout: a named form, or a template with `{words}` and any of
   * `{noun}`, `{cents}`, `{cents words}`, and `[...]` for a part left out
   * when the fraction is zero ('SON {words} CON {cents}/100 {noun}').
   */
  form?: FormName | (string & {});
}

/**
 * The words printed on cheques and invoices, with the currency, as the
 * library's `SpellMoney` (or `SpellMoneyForm`, with a form) gives them:
 *
 *     spellMoney('123456.78', 'MXN')  // 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'
 *     spellMoney(31.21, 'GBP', { centsInWords: true })  // 'treinta y una libras con veintiún peniques'
 *     spellMoney('118.50', 'PEN', { form: 'sunat', upper: true })  // 'CIENTO DIECIOCHO CON 50/100 SOLES'
 *
 * A string is passed exactly (-?digits, optionally .digits); a bigint as
 * its decimal digits; a number through `SpellMoneyDouble`, standing for the
 * decimal its shortest round-trip digits denote (0.285 is 0.285).
 * `currency` is an upper-case ISO 4217 code, or "" for the bare number.
 * Throws `SpellError` when the call gives no text, and `TypeError` for
 * arguments of the wrong type or an unknown option.
 */
export function spellMoney(
  amount: string | number | bigint,
  currency: Currency | '',
  options?: SpellMoneyOptions,
): string;

export interface ChequeLinesOptions {
  /** The most characters (Unicode code points) on each line, 1 to 1000. */
  width: number;
  /** How many lines the cheque has, 1 to 20 (1 unless given). */
  lines?: number;
  /** The first line's width, when a label before it makes it shorter (`width` unless given). */
  firstWidth?: number;
  /** The printable ASCII character that fills each line to its width, after a blank ('*' unless given); '' for none. */
  fill?: string;
}

/**
 * The text laid out on the cheque's lines by the library's `ChequeLines`:
 * words never broken, each line filled so that nothing can be added, and
 * every unused line all fill (with a fill, always `lines` lines):
 *
 *     chequeLines('MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', { width: 40, firstWidth: 30, lines: 2 })
 *     // ['MIL DOSCIENTOS TREINTA Y *****', 'CUATRO PESOS 56/100 M.N. ***************']
 *
 * Throws `SpellError` when the text cannot be laid out (a word longer than
 * its line, more lines needed than there are) and `TypeError` for
 * arguments of the wrong type.
 */
export function chequeLines(text: string, options: ChequeLinesOptions): string[];

/**
 * The options of `spellNumber`, `spellOrdinal` and `spellDate`: the library's
 * bits, one set for the three; a call refuses one it does not take with
 * SpellError 'undefined-option', and two letter cases (or dayFirst with
 * notarial) with 'conflicting-options'.
 */
export interface WordsOptions {
  /** The whole text in upper case, accents kept. */
  upper?: boolean;
  /** The first letter of the text in capitals. */
  capitalize?: boolean;
  /** The first letter of every word in capitals but the joining words' ('Quince de Marzo de Dos Mil Veinticinco'). */
  title?: boolean;
  /** á é í ó ú ü ñ without their accent. */
  ascii?: boolean;
  /** Every «mil» whose count is one as «un mil» (numbers; a date's year). */
  unMil?: boolean;
  /** The words before a feminine noun: «veintiuna», «doscientas una mil»; «vigesimoprimera» (numbers, ordinals). */
  feminine?: boolean;
  /** The words before a masculine noun: «veintiún», «treinta y un» (a whole number); «primer», «decimotercer» (ordinals). */
  apocope?: boolean;
  /** «punto» instead of «coma» before the fraction (numbers). */
  decimalPoint?: boolean;
  /** Day 1 as «primero» (dates). */
  dayFirst?: boolean;
  /** The deeds' style: «a los quince días del mes de marzo del año dos mil veinticinco» (dates). */
  notarial?: boolean;
}

/**
 * A plain number in words, as contracts write rates and quantities, from
 * the library's `SpellNumber`:
 *
 *     spellNumber('12.5')                        // 'doce coma cinco'
 *     spellNumber('21', { feminine: true })      // 'veintiuna'
 *     spellNumber(31, { apocope: true })         // 'treinta y un'
 *
 * A string is taken exactly (-?digits, optionally .digits, the fraction's
 * trailing zeros kept: '3.50' is «tres coma cincuenta»); a bigint as its
 * digits; a number as the decimal its shortest round-trip digits denote
 * (12.5 is '12.5'). Below 10^39, at most 38 decimals. Throws `SpellError`
 * with the library's cause, and `TypeError` for arguments of the wrong type.
 */
export function spellNumber(number: string | number | bigint, options?: WordsOptions): string;

/**
 * An ordinal from 1 to 9999 in words, from the library's `SpellOrdinal`:
 *
 *     spellOrdinal(21, { feminine: true })  // 'vigesimoprimera'
 *     spellOrdinal('13', { apocope: true }) // 'decimotercer'
 *
 * Throws `SpellError` ('ordinal-range' outside 1..9999, 'malformed-amount'
 * for anything but digits) and `TypeError` for a number that is not whole.
 */
export function spellOrdinal(number: number | string | bigint, options?: WordsOptions): string;

/**
 * A day in words, from the library's `SpellDate`:
 *
 *     spellDate('2025-03-15')                     // 'quince de marzo de dos mil veinticinco'
 *     spellDate('2025-03-21', { notarial: true }) // 'a los veintiún días del mes de marzo del año dos mil veinticinco'
 *
 * A string is exactly 'YYYY-MM-DD'; a Date gives its day in the local
 * calendar (getFullYear, getMonth, getDate), so `new Date(2025, 2, 15)` is
 * the 15th wherever it runs, while `new Date('2025-03-15')` is midnight UTC
 * and may be the 14th in the Americas: pass the string when you have it.
 * Throws `SpellError` ('malformed-date' for a day that is not one) and
 * `TypeError` for another type.
 */
export function spellDate(date: Date | string, options?: WordsOptions): string;

/** The options of `readMoney` and `checkMoney`. */
export interface ReadOptions {
  /**
   * With the currency '', read the core form's words (what `spell` writes,
   * whose «trillón» is 10^15 and whose fraction is digits over a power of
   * ten) instead of the bare whole number.
   */
  core?: boolean;
}

/**
 * The exact amount an amount line says, read back from its words by the
 * library's `LetradoReadMoney`, as decimal text with the currency's places:
 *
 *     readMoney('MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.', 'MXN')  // '1234.56'
 *     readMoney('un millón de pesos', 'COP')                                 // '1000000.00'
 *
 * It reads everything the library writes for the currency (any form, case
 * or option, with or without accents, a cheque's fill) and the usual ways
 * people write the same. Throws `SpellError`: 'unreadable-words' or
 * 'wrong-currency' with `where`, the index in the text of the first word at
 * which the line cannot go on; 'unknown-currency', 'malformed-amount' for
 * an empty text, 'too-large'. Nothing is guessed.
 */
export function readMoney(text: string, currency: Currency | '', options?: ReadOptions): string;

/**
 * Whether an amount line says exactly the figures (rounded half up to the
 * currency's places as `spellMoney` rounds them), by the library's
 * `LetradoCheckMoney`: false when the words say another amount, which
 * prevails on a cheque. Throws `SpellError` where the amount or the text
 * cannot be read at all.
 *
 *     checkMoney('1234.56', 'MXN', 'mil doscientos treinta y cinco pesos 56/100 M.N.')  // false
 */
export function checkMoney(
  amount: string | number | bigint,
  currency: Currency | '',
  text: string,
  options?: ReadOptions,
): boolean;

/** The codes the library knows, in its own order. */
export const currencies: readonly Currency[];

/** The named forms' templates, by name. */
export const forms: Readonly<Record<FormName, string>>;

/** The library gave no text (its NULL); `reason` names the cause. */
export class SpellError extends Error {
  readonly name: 'SpellError';
  readonly reason: SpellErrorReason;
  /** For a line that cannot be read: the index of the first word at which it cannot go on. */
  readonly where?: number;
}
