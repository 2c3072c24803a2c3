package letrado;

import java.nio.charset.StandardCharsets;

/**
 * A call the library refuses: its message is the library's short name of
 * the cause and its English text ({@code "unknown-currency: not one of the
 * currency codes ..."}), and {@link #getCauseName()} and {@link
 * #getCauseCode()} tell the cause apart in code. Every refusal of an
 * argument is one of these, the library's cause for it: nothing is clamped
 * or guessed.
 */
public class LetradoException extends IllegalArgumentException {
  private static final long serialVersionUID = 1L;

  private final int code;
  private final int where;

  /** The library's cause code (the native library throws it so). */
  LetradoException(int code) {
    this(code, -1);
  }

  /** The cause, and where in the text read back the line stops. */
  LetradoException(int code, int where) {
    super(message(code) + (where >= 0 ? " (at " + where + ")" : ""));
    this.code = code;
    this.where = where;
  }

  private static String message(int code) {
    byte[] name = Native.causeName(code);
    byte[] text = Native.causeText(code);
    if (name == null) {
      return "letrado: cause " + code;
    }
    return new String(name, StandardCharsets.UTF_8)
        + (text == null ? "" : ": " + new String(text, StandardCharsets.UTF_8));
  }

  /** The library's short name of the cause, such as {@code "malformed-amount"}. */
  public String getCauseName() {
    byte[] name = Native.causeName(code);
    return name == null ? null : new String(name, StandardCharsets.UTF_8);
  }

  /** The cause, from the library's list. */
  public LetradoCause getCauseCode() {
    return LetradoCause.of(code);
  }

  /**
   * For words read back ({@link Letrado#readMoney}) that are unreadable or
   * of another currency: the index in the text of the first word at which
   * the line can no longer go on (the text's length when it ends too soon);
   * -1 otherwise.
   */
  public int getWhere() {
    return where;
  }
}
