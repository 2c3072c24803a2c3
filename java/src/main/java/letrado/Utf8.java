package letrado;

import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;

/**
 * A Java string as the library's UTF-8 bytes, and back. A string holding a
 * NUL (which would end the library's text early) or a lone surrogate (which
 * has no UTF-8) cannot be passed whole: it is that argument's cause.
 *
 * <p>The money and core calls write their arguments and take their text in
 * a thread's own pair of direct buffers ({@link #mine()}), which the native
 * library reads and writes by their addresses: a call allocates nothing but
 * its result, and crosses JNI with numbers only.
 */
final class Utf8 {
  /** LETRADO_MONEY_UTF8: the JAR's texts are UTF-8. */
  static final int OPTION = 4;

  /** The longest currency written: longer text is no code, and stays none. */
  static final int CURRENCY_LENGTH = 15;

  private static final ThreadLocal<Utf8> MINE =
      new ThreadLocal<Utf8>() {
        @Override
        protected Utf8 initialValue() {
          return new Utf8();
        }
      };

  // The buffers the library reads the arguments from and writes the text
  // into, and their addresses; the text is copied out into `text`.
  private final ByteBuffer arguments = ByteBuffer.allocateDirect(Native.ARGUMENTS_SIZE);
  private final ByteBuffer written = ByteBuffer.allocateDirect(Native.TEXT_SIZE);
  final long in = Native.address(arguments);
  final long out = Native.address(written);
  private final byte[] text = new byte[Native.TEXT_SIZE];
  private int at;

  private Utf8() {}

  /** The thread's arrays, with no argument written yet. */
  static Utf8 mine() {
    Utf8 mine = MINE.get();
    mine.at = 0;
    return mine;
  }

  /**
   * Writes the text's UTF-8 and a NUL at the next offset of {@link #in}, cut
   * after {@code most} bytes (the library then refuses it as too long);
   * gives the offset, or -1 for null.
   */
  int put(String text, int most, LetradoCause cause) {
    if (text == null) {
      return -1;
    }
    int start = at;
    int end = start + most;
    int length = text.length();
    int i = 0;
    // Plain ASCII, the amounts and the codes, in one pass.
    for (char c; i < length && at < end && (c = text.charAt(i)) < 0x80 && c != 0; ++i) {
      arguments.put(at++, (byte) c);
    }
    if (i < length) {
      check(text, cause);
      for (; i < length && at < end; ++i) {
        char c = text.charAt(i);
        if (c < 0x80) {
          arguments.put(at++, (byte) c);
        } else if (c < 0x800) {
          arguments.put(at++, (byte) (0xC0 | c >> 6));
          arguments.put(at++, (byte) (0x80 | (c & 0x3F)));
        } else if (Character.isHighSurrogate(c)) {
          int point = Character.toCodePoint(c, text.charAt(++i));
          arguments.put(at++, (byte) (0xF0 | point >> 18));
          arguments.put(at++, (byte) (0x80 | (point >> 12 & 0x3F)));
          arguments.put(at++, (byte) (0x80 | (point >> 6 & 0x3F)));
          arguments.put(at++, (byte) (0x80 | (point & 0x3F)));
        } else {
          arguments.put(at++, (byte) (0xE0 | c >> 12));
          arguments.put(at++, (byte) (0x80 | (c >> 6 & 0x3F)));
          arguments.put(at++, (byte) (0x80 | (c & 0x3F)));
        }
      }
    }
    arguments.put(at++, (byte) 0);
    return start;
  }

  /** The text of a call's result: its length, or minus its cause. */
  String text(int length) {
    return new String(copied(length), 0, length, StandardCharsets.UTF_8);
  }

  /** The written text's bytes, in {@link #text}; throws the cause instead. */
  private byte[] copied(int length) {
    if (length < 0) {
      throw new LetradoException(-length);
    }
    // Absolute bulk gets come with Java 13; this one moves the position.
    written.clear();
    written.get(text, 0, length);
    return text;
  }

  /** The core form's text, letters of Latin-1's range only. */
  String latin1(int length) {
    return new String(copied(length), 0, length, StandardCharsets.ISO_8859_1);
  }

  /** Throws the cause for a NUL or a lone surrogate anywhere in the text. */
  static void check(String text, LetradoCause cause) {
    if (badAt(text) >= 0) {
      throw new LetradoException(cause.code());
    }
  }

  /** The index of the first NUL or lone surrogate in the text, or -1. */
  static int badAt(String text) {
    int length = text.length();
    for (int i = 0; i < length; ++i) {
      char c = text.charAt(i);
      if (c == 0) {
        return i;
      }
      if (Character.isSurrogate(c)) {
        if (!Character.isHighSurrogate(c)
            || i + 1 == length
            || !Character.isLowSurrogate(text.charAt(i + 1))) {
          return i;
        }
        ++i;
      }
    }
    return -1;
  }

  /** A whole string's UTF-8 bytes, or null for null. */
  static byte[] encode(String text, LetradoCause cause) {
    if (text == null) {
      return null;
    }
    check(text, cause);
    return text.getBytes(StandardCharsets.UTF_8);
  }

  /** The index in the string of the character at a byte offset of its UTF-8. */
  static int index(byte[] utf8, int offset) {
    int index = 0;
    for (int i = 0; i < offset && i < utf8.length; ++i) {
      int b = utf8[i] & 0xFF;
      if ((b & 0xC0) != 0x80) {
        index += b >= 0xF0 ? 2 : 1;
      }
    }
    return index;
  }

  static String decode(byte[] text) {
    return new String(text, StandardCharsets.UTF_8);
  }
}
