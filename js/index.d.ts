/**
 * The integral part in Spanish words and the fraction as digits over a
 * power of ten, exactly as the library's `TranslateNumberToWords` gives it:
 *
 *     spell(123456.78)  // 'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
 *     spell(21021, 0)   // 'veintiun mil veintiuno'
 *
 * `places` is a whole number; above 20 acts as 20, below 0 as 0.
 * Throws `SpellError` when the amount has no words (NaN, an infinity, 10^39
 * or more, an amount times 10^places that overflows) and `TypeError` for an
 * amount that is not a number or places that are not whole.
 */
export function spell(amount: number, places?: number): string;

export interface SpellMoneyOptions {
  /** The whole text in upper case, accents kept. */
  upper?: boolean;
  /** The cents as " con <words> <cents noun>" instead of " NN/100". */
  centsInWords?: boolean;
  /** Ask the library for UTF-8 instead of Windows-1252; the string returned is the same. */
  utf8?: boolean;
}

/**
 * The words printed on cheques and invoices, with the currency, as the
 * library's `SpellMoney` gives them:
 *
 *     spellMoney('123456.78', 'MXN')  // 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'
 *     spellMoney(31.21, 'GBP', { centsInWords: true })  // 'treinta y una libras con veintiún peniques'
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
  currency: string,
  options?: SpellMoneyOptions,
): string;

export type SpellErrorReason =
  | 'not-a-number'
  | 'infinite'
  | 'overflow'
  | 'too-large'
  | 'malformed-amount'
  | 'amount-too-long'
  | 'unknown-currency'
  | 'fraction-without-currency'
  | 'out-of-memory';

/** The library gave no text (its NULL); `reason` says why. */
export class SpellError extends Error {
  readonly name: 'SpellError';
  readonly reason: SpellErrorReason;
}
