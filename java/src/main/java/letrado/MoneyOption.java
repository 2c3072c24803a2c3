package letrado;

import java.util.Set;

/**
 * The library's option bits, for {@link Letrado#spellMoney(String, String,
 * Set, String)} and the other calls (each call refuses an option it does
 * not take, with {@link LetradoCause#UNDEFINED_OPTION}). UTF-8 is not one
 * of them: the JAR always asks for it. A test checks each bit against the
 * header's macro.
 */
public enum MoneyOption {
  /** The whole text in upper case, accents kept. */
  UPPER(1),
  /** The cents as «con veintiún centavos» instead of «21/100». */
  CENTS_WORDS(2),
  /** «un mil» for every «mil» of count one. */
  UN_MIL(8),
  /** No accents: plain ASCII. */
  ASCII(16),
  /** The feminine words of a number or an ordinal. */
  FEMININE(32),
  /** The form before a noun («un», «primer»). */
  APOCOPE(64),
  /** The first letter of the text in capitals. */
  CAPITALIZE(128),
  /** The first letter of every word in capitals, but the joining words. */
  TITLE(256),
  /** «punto» instead of «coma». */
  DECIMAL_POINT(512),
  /** Day 1 of a date as «primero». */
  DAY_FIRST(1024),
  /** A date in notarial style. */
  NOTARIAL(2048),
  /** Read the core form's text back. */
  READ_CORE(4096);

  private final int bit;

  MoneyOption(int bit) {
    this.bit = bit;
  }

  /** The library's bit for the option. */
  public int bit() {
    return bit;
  }

  /** The options' bits, or'ed together (none for null). */
  static int bits(Set<MoneyOption> options) {
    int bits = 0;
    if (options != null) {
      for (MoneyOption option : options) {
        bits |= option.bit;
      }
    }
    return bits;
  }
}
