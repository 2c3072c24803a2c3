package letrado;

/**
 * Why the library refuses a call: its list of causes, each with the code
 * and the short name the library gives it ({@code LetradoCauseName}). A
 * test checks this list against the library's, name for name.
 */
public enum LetradoCause {
  NONE("none"),
  MALFORMED_AMOUNT("malformed-amount"),
  AMOUNT_TOO_LONG("amount-too-long"),
  NOT_A_NUMBER("not-a-number"),
  INFINITE("infinite"),
  TOO_LARGE("too-large"),
  SCALED_OVERFLOW("scaled-overflow"),
  UNKNOWN_CURRENCY("unknown-currency"),
  UNDEFINED_OPTION("undefined-option"),
  FRACTION_WITHOUT_CURRENCY("fraction-without-currency"),
  FORM_TOO_LONG("form-too-long"),
  FORM_ENCODING("form-encoding"),
  FORM_UNKNOWN_FIELD("form-unknown-field"),
  FORM_REPEATED_FIELD("form-repeated-field"),
  FORM_WORDS("form-words"),
  FORM_BRACKETS("form-brackets"),
  FORM_CURRENCY("form-currency"),
  FORM_CENTS_WORDS("form-cents-words"),
  CHEQUE_TEXT("cheque-text"),
  CHEQUE_WORD_TOO_LONG("cheque-word-too-long"),
  CHEQUE_TOO_MANY_LINES("cheque-too-many-lines"),
  CHEQUE_LAYOUT("cheque-layout"),
  BUFFER_TOO_SMALL("buffer-too-small"),
  OUT_OF_MEMORY("out-of-memory"),
  UNKNOWN_FORM_NAME("unknown-form-name"),
  PLACES_RANGE("places-range"),
  CONFLICTING_OPTIONS("conflicting-options"),
  TOO_MANY_DECIMALS("too-many-decimals"),
  ORDINAL_RANGE("ordinal-range"),
  MALFORMED_DATE("malformed-date"),
  UNREADABLE_WORDS("unreadable-words"),
  WRONG_CURRENCY("wrong-currency"),
  WORDS_DIFFER("words-differ");

  private final String causeName;

  LetradoCause(String causeName) {
    this.causeName = causeName;
  }

  /** The library's code of the cause (its place in the list). */
  public int code() {
    return ordinal();
  }

  /** The library's short name of the cause, such as {@code "malformed-amount"}. */
  public String causeName() {
    return causeName;
  }

  /** The cause of a code, or null for a code the list does not have. */
  public static LetradoCause of(int code) {
    LetradoCause[] all = values();
    return code >= 0 && code < all.length ? all[code] : null;
  }
}
