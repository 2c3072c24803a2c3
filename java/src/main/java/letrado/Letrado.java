package letrado;

import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Set;

/**
 * Amounts of money in Spanish words, as cheques and invoices print them: the
 * calls of letrado_money for Java.
 *
 * <pre>{@code
 * Letrado.spellMoney("1234.56", "MXN")
 *   -> "mil doscientos treinta y cuatro pesos 56/100 M.N."
 * Letrado.spellMoney(new BigDecimal("118.50"), "PEN", EnumSet.of(MoneyOption.UPPER), "sunat")
 *   -> "CIENTO DIECIOCHO CON 50/100 SOLES"
 * Letrado.spell(0.25, 2) -> "cero 25 / 100"
 * }</pre>
 *
 * <p>An amount as a {@code String} or a {@code BigDecimal} is the exact
 * decimal, rounded half up in decimal to the currency's places; a {@code
 * double} takes the library's double call, which reads it as its shortest
 * digits. A form is a template ({@code "{words} con {cents}/100 {noun}"})
 * or a named form's name ({@link #formNames()}); null or empty is the
 * library's own line. Every call refuses what the library refuses, with a
 * {@link LetradoException} naming the library's cause; a text is never
 * partial. A NUL or a lone surrogate in an argument, which cannot reach the
 * library whole, is that argument's cause: {@code malformed-amount} for an
 * amount, {@code unknown-currency} for a currency, {@code form-encoding}
 * for a form, {@code cheque-text} for a cheque text. Beside the money
 * lines: the core form, cheque lines, numbers, ordinals and dates in words,
 * and the words read back to their amount. The class keeps nothing between
 * calls (each thread writes its arguments into buffers of its own): any
 * thread may call it at any time.
 */
public final class Letrado {
  private Letrado() {}

  /** SpellMoney's line for an exact decimal amount. */
  public static String spellMoney(String amount, String currency) {
    return spellMoney(amount, currency, null, null);
  }

  /** SpellMoney's line for the {@code BigDecimal}'s exact value. */
  public static String spellMoney(BigDecimal amount, String currency) {
    return spellMoney(amount, currency, null, null);
  }

  /** SpellMoney's line for a double, read as its shortest digits. */
  public static String spellMoney(double amount, String currency) {
    return spellMoney(amount, currency, null, null);
  }

  /**
   * The line for an exact decimal amount, with options (null for none) and
   * a form (null for none).
   */
  public static String spellMoney(
      String amount, String currency, Set<MoneyOption> options, String form) {
    Utf8 call = Utf8.mine();
    int amountAt = call.put(amount, Native.MAX_AMOUNT_LENGTH + 1);
    int currencyAt = call.put(currency, Utf8.CURRENCY_LENGTH);
    int formAt = call.put(form, Native.MAX_FORM_LENGTH + 1);
    return call.text(
        Native.spellMoney(
            call.out, call.in, amountAt, currencyAt, formAt, MoneyOption.bits(options) | Utf8.OPTION));
  }

  /** The line for the {@code BigDecimal}'s exact value. */
  public static String spellMoney(
      BigDecimal amount, String currency, Set<MoneyOption> options, String form) {
    return spellMoney(plain(amount), currency, options, form);
  }

  /** The line for a double (the library's double call). */
  public static String spellMoney(
      double amount, String currency, Set<MoneyOption> options, String form) {
    Utf8 call = Utf8.mine();
    int currencyAt = call.put(currency, Utf8.CURRENCY_LENGTH);
    int formAt = call.put(form, Native.MAX_FORM_LENGTH + 1);
    return call.text(
        Native.spellMoneyDouble(
            call.out, call.in, amount, currencyAt, formAt, MoneyOption.bits(options) | Utf8.OPTION));
  }

  /**
   * TranslateNumberToWords' text: the double rounded half up to {@code
   * places} (0 to 20) by the core's steps: {@code spell(0.25, 2)} is «cero
   * 25 / 100».
   */
  public static String spell(double amount, int places) {
    Utf8 call = Utf8.mine();
    return call.latin1(Native.spell(call.out, amount, places));
  }

  /**
   * The core form of an exact decimal amount, rounded half up in decimal:
   * {@code spell("0.285", 2)} is «cero 29 / 100» (the double 0.285 lies
   * below it and gives 28).
   */
  public static String spell(String amount, int places) {
    Utf8 call = Utf8.mine();
    int amountAt = call.put(amount, Native.MAX_AMOUNT_LENGTH + 1);
    return call.latin1(Native.spellDecimal(call.out, call.in, amountAt, places));
  }

  /** The core form of the {@code BigDecimal}'s exact value. */
  public static String spell(BigDecimal amount, int places) {
    return spell(plain(amount), places);
  }

  /**
   * A number as it is said, from its exact decimal text: {@code
   * spellNumber("3.05", none)} is «tres coma cero cinco», {@code
   * spellNumber("21.21", EnumSet.of(MoneyOption.FEMININE))} «veintiuna coma
   * veintiuno». Options: UPPER, ASCII, CAPITALIZE, TITLE, UN_MIL, FEMININE,
   * APOCOPE, DECIMAL_POINT (null for none).
   */
  public static String spellNumber(String number, Set<MoneyOption> options) {
    Utf8 call = Utf8.mine();
    int at = call.put(number, Native.MAX_AMOUNT_LENGTH + 1);
    return call.text(Native.spellNumber(call.out, call.in, at, MoneyOption.bits(options) | Utf8.OPTION));
  }

  /** A number as it is said, from the {@code BigDecimal}'s exact value. */
  public static String spellNumber(BigDecimal number, Set<MoneyOption> options) {
    return spellNumber(plain(number), options);
  }

  /** A whole number as it is said. */
  public static String spellNumber(long number, Set<MoneyOption> options) {
    return spellNumber(Long.toString(number), options);
  }

  /** A number as it is said, with no options. */
  public static String spellNumber(String number) {
    return spellNumber(number, null);
  }

  /**
   * An ordinal from 1 to 9 999: {@code spellOrdinal(121, none)} is
   * «centésimo vigesimoprimero». Options: UPPER, ASCII, CAPITALIZE, TITLE,
   * FEMININE, APOCOPE (null for none).
   */
  public static String spellOrdinal(int number, Set<MoneyOption> options) {
    Utf8 call = Utf8.mine();
    int at = call.put(Integer.toString(number), Native.MAX_AMOUNT_LENGTH + 1);
    return call.text(Native.spellOrdinal(call.out, call.in, at, MoneyOption.bits(options) | Utf8.OPTION));
  }

  /** An ordinal, with no options. */
  public static String spellOrdinal(int number) {
    return spellOrdinal(number, null);
  }

  /**
   * A day in words: {@code spellDate(LocalDate.of(2025, 3, 15), none)} is
   * «quince de marzo de dos mil veinticinco». Options: UPPER, ASCII,
   * CAPITALIZE, TITLE, UN_MIL (the year), DAY_FIRST, NOTARIAL (null for
   * none). Years 1 to 9 999.
   */
  public static String spellDate(LocalDate date, Set<MoneyOption> options) {
    return spellDate(date == null ? null : date.toString(), options);
  }

  /** A day in words, from exactly {@code YYYY-MM-DD}. */
  public static String spellDate(String isoDate, Set<MoneyOption> options) {
    Utf8 call = Utf8.mine();
    int at = call.put(isoDate, Native.MAX_AMOUNT_LENGTH + 1);
    return call.text(Native.spellDate(call.out, call.in, at, MoneyOption.bits(options) | Utf8.OPTION));
  }

  /** A day in words, with no options. */
  public static String spellDate(LocalDate date) {
    return spellDate(date, null);
  }

  /**
   * The exact amount an amount line says, read back by the library's
   * grammar, with the currency's places: {@code readMoney("un millón de
   * pesos 00/100 M.N.", "MXN")} is 1000000.00. Everything the library
   * writes reads back, in any option or named form, and the usual ways of
   * writing the same («VEINTE Y 50/100 SOLES»); anything else is refused,
   * never guessed: {@code unreadable-words} or {@code wrong-currency}, with
   * {@link LetradoException#getWhere()} the index of the word where the
   * line stops.
   */
  public static BigDecimal readMoney(String text, String currency) {
    return readMoney(text, currency, null);
  }

  /**
   * The same, with options: {@code READ_CORE} and the currency {@code ""}
   * read the core form ({@code "mil millones un millón 05 / 100"}).
   */
  public static BigDecimal readMoney(String text, String currency, Set<MoneyOption> options) {
    byte[] words = Utf8.encode(text);
    byte[] amount = new byte[Native.MAX_AMOUNT_LENGTH + 1];
    int[] where = {-1};
    int length =
        Native.readMoney(
            amount,
            words,
            Utf8.encode(currency),
            MoneyOption.bits(options) | Utf8.OPTION,
            where);
    if (length < 0) {
      throw new LetradoException(-length, where[0] < 0 ? -1 : Utf8.index(words, where[0]));
    }
    return new BigDecimal(new String(amount, 0, length, StandardCharsets.US_ASCII));
  }

  /**
   * Whether the words of {@code text} say exactly {@code amount}, rounded
   * as SpellMoney rounds it to the currency's places: true, false when they
   * say another amount ({@code words-differ}); a text that cannot be read,
   * and bad figures, are refused with their cause.
   */
  public static boolean checkMoney(String amount, String currency, String text) {
    return checkMoney(amount, currency, text, null);
  }

  /** The same for the {@code BigDecimal}'s exact value. */
  public static boolean checkMoney(BigDecimal amount, String currency, String text) {
    return checkMoney(plain(amount), currency, text, null);
  }

  /** The same, with options ({@code READ_CORE}). */
  public static boolean checkMoney(
      String amount, String currency, String text, Set<MoneyOption> options) {
    int cause =
        Native.checkMoney(
            Utf8.encode(amount),
            Utf8.encode(currency),
            Utf8.encode(text),
            MoneyOption.bits(options) | Utf8.OPTION);
    if (cause == LetradoCause.NONE.code()) {
      return true;
    }
    if (cause == LetradoCause.WORDS_DIFFER.code()) {
      return false;
    }
    throw new LetradoException(cause);
  }

  /**
   * ChequeLines: the words on at most {@code lines} ruled lines, the first
   * {@code firstWidth} characters wide and the others {@code width}, each
   * filled with a blank and {@code fill} to its width ({@code '\0'} for no
   * fill), so that nothing can be written after them.
   */
  public static List<String> chequeLines(
      String text, int width, int lines, int firstWidth, char fill) {
    byte[] laid =
        Native.chequeLines(
            Utf8.encode(text), firstWidth, width, lines, fill);
    return Collections.unmodifiableList(Arrays.asList(Utf8.decode(laid).split("\n", -1)));
  }

  /** The currency codes the library knows, in its order. */
  public static List<String> currencies() {
    return words(Native.currencies());
  }

  /** The names of the named forms ({@code "sunat"}, {@code "m-cte"}, ...). */
  public static List<String> formNames() {
    return words(Native.formNames());
  }

  /** The library's version, such as {@code "1.4.0"}. */
  public static String version() {
    return Utf8.decode(Native.version());
  }

  private static List<String> words(byte[] list) {
    List<String> words = new ArrayList<String>();
    for (String word : Utf8.decode(list).split(" ")) {
      if (!word.isEmpty()) {
        words.add(word);
      }
    }
    return Collections.unmodifiableList(words);
  }

  /**
   * The BigDecimal's digits as plain text; one too long for the library is
   * not written out (1E+1000000000 would take a gigabyte), but handed over
   * as a text of the library's length plus one, which it refuses as too
   * long.
   */
  private static String plain(BigDecimal amount) {
    if (amount == null) {
      return null;
    }
    long precision = amount.precision();
    long scale = amount.scale();
    long length =
        (amount.signum() < 0 ? 1 : 0)
            + (scale <= 0 ? precision - scale : Math.max(precision, scale + 1) + 1);
    int most = Native.MAX_AMOUNT_LENGTH;
    if (length > most) {
      char[] ones = new char[most + 1];
      Arrays.fill(ones, '1');
      return new String(ones);
    }
    return amount.toPlainString();
  }
}
