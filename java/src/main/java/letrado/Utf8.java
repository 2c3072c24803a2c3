package letrado;

import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/**
 * A Java string as the library's UTF-8 bytes, and back. A NUL (which would
 * end the library's text early) and a lone surrogate (which has no UTF-8)
 * go as the byte 0xFF, which no UTF-8 text holds: the library refuses that
 * argument with its own cause for it, in its own order of checks, and
 * never reads a text cut short.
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
  int put(String text, int most) {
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
      for (; i < length && at < end; ++i) {
        char c = text.charAt(i);
        if (c == 0 || isLone(text, i)) {
          arguments.put(at++, BAD);
        } else if (c < 0x80) {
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

  /** The byte a NUL or a lone surrogate goes as. */
  private static final byte BAD = (byte) 0xFF;

  /** Whether the char at i is a surrogate that is not half of a pair. */
  private static boolean isLone(String text, int i) {
    char c = text.charAt(i);
    if (Character.isHighSurrogate(c)) {
      return i + 1 == text.length() || !Character.isLowSurrogate(text.charAt(i + 1));
    }
    return Character.isLowSurrogate(c)
        && (i == 0 || !Character.isHighSurrogate(text.charAt(i - 1)));
  }

  /** A whole string's UTF-8 bytes, a NUL or a lone surrogate as 0xFF; null for null. */
  static byte[] encode(String text) {
    if (text == null) {
      return null;
    }
    byte[] utf8 = text.getBytes(StandardCharsets.UTF_8);
    int length = text.length();
    boolean bad = false;
    for (int i = 0; i < length && !bad; ++i) {
      bad = text.charAt(i) == 0 || isLone(text, i);
    }
    if (!bad) {
      return utf8;
    }
    ByteBuffer bytes = ByteBuffer.allocate(utf8.length + length);
    for (int i = 0; i < length; ++i) {
      char c = text.charAt(i);
      if (c == 0 || isLone(text, i)) {
        bytes.put(BAD);
      } else {
        int end = Character.isHighSurrogate(c) ? i + 2 : i + 1;
        bytes.put(text.substring(i, end).getBytes(StandardCharsets.UTF_8));
        i = end - 1;
      }
    }
    return Arrays.copyOf(bytes.array(), bytes.position());
  }

  /** The index in the string of the character at a byte offset of its UTF-8. */
  static int index(byte[] utf8, int offset) {
    int index = 0;
    for (int i = 0; i < offset && i < utf8.length; ++i) {
      int b = utf8[i] & 0xFF;
      if ((b & 0xC0) != 0x80) {
        // Four bytes are a pair of chars; 0xFF is the one char of a NUL or
        // a lone surrogate.
        index += b >= 0xF0 && b <= 0xF4 ? 2 : 1;
      }
    }
    return index;
  }

  static String decode(byte[] text) {
    return new String(text, StandardCharsets.UTF_8);
  }
}
