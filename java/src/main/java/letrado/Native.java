package letrado;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Locale;

/**
 * The library's calls, through the native library letrado_jni, which has
 * the library linked in. Texts go both ways as UTF-8 byte arrays (the core
 * form comes back in Windows-1252); a refusal throws {@link
 * LetradoException}.
 *
 * <p>The native library is loaded once, when this class is first used:
 * from the file or folder the system property {@code letrado.library.path}
 * names, or else from the JAR's {@code /letrado/native/<os>-<arch>/},
 * copied into a temporary folder of its own (readable by its owner only)
 * that is deleted when the JVM exits.
 */
final class Native {
  private Native() {}

  static final String LIBRARY = "letrado_jni";

  static {
    load();
  }

  // The money and core calls: the arguments' UTF-8 bytes in the direct
  // buffer at address `in`, each NUL-terminated at its offset (-1 for null);
  // the text is written into the direct buffer at `out`, and its length
  // given, or minus the cause. The caller keeps both buffers alive.

  static native int spellMoney(
      long out, long in, int amountAt, int currencyAt, int formAt, int options);

  static native int spellMoneyDouble(
      long out, long in, double amount, int currencyAt, int formAt, int options);

  static native int spell(long out, double amount, int places);

  static native int spellDecimal(long out, long in, int amountAt, int places);

  static native int spellNumber(long out, long in, int textAt, int options);

  static native int spellOrdinal(long out, long in, int textAt, int options);

  static native int spellDate(long out, long in, int textAt, int options);

  /** The address of a direct buffer. */
  static native long address(java.nio.ByteBuffer buffer);

  // The words read back: the decimal into `out` (its length, or minus the
  // cause, the offset of the word the line stops at in where[0]), and the
  // check (0, or the cause).

  static native int readMoney(byte[] out, byte[] text, byte[] currency, int options, int[] where);

  static native int checkMoney(byte[] amount, byte[] currency, byte[] text, int options);

  // The others give the text's bytes, or throw LetradoException.

  static native byte[] chequeLines(byte[] text, int firstWidth, int width, int lines, int fill);

  static native byte[] currencies();

  static native byte[] formNames();

  static native byte[] causeName(int cause);

  static native byte[] causeText(int cause);

  static native byte[] version();

  /** The longest amount, the longest form, the room for a text, the room for the arguments. */
  static native int[] limits();

  private static final int[] LIMITS = limits();
  static final int MAX_AMOUNT_LENGTH = LIMITS[0];
  static final int MAX_FORM_LENGTH = LIMITS[1];
  static final int TEXT_SIZE = LIMITS[2];
  static final int ARGUMENTS_SIZE = LIMITS[3];

  /** "linux-x86_64", "windows-x86", "windows-x86_64": the JAR's folder. */
  static String platform() {
    String os = System.getProperty("os.name", "").toLowerCase(Locale.ROOT);
    String arch = System.getProperty("os.arch", "").toLowerCase(Locale.ROOT);
    String system = os.startsWith("windows") ? "windows" : os.startsWith("linux") ? "linux" : os;
    String machine =
        arch.equals("amd64") || arch.equals("x86_64")
            ? "x86_64"
            : arch.equals("x86") || arch.matches("i[3-6]86") ? "x86" : arch;
    return system + "-" + machine;
  }

  private static void load() {
    String path = System.getProperty("letrado.library.path");
    if (path != null && !path.isEmpty()) {
      File file = new File(path);
      if (file.isDirectory()) {
        file = new File(file, System.mapLibraryName(LIBRARY));
      }
      System.load(file.getAbsolutePath());
      return;
    }
    String name = System.mapLibraryName(LIBRARY);
    String resource = "/letrado/native/" + platform() + "/" + name;
    try (InputStream in = Native.class.getResourceAsStream(resource)) {
      if (in == null) {
        throw new UnsatisfiedLinkError(
            "letrado: no native library for " + platform() + " in the JAR (" + resource
                + "); set -Dletrado.library.path to one built for this machine");
      }
      Path folder = Files.createTempDirectory("letrado-");
      Path file = folder.resolve(name);
      // Deleted in the reverse order: the file, then its folder. (A DLL
      // still loaded on Windows stays behind.)
      folder.toFile().deleteOnExit();
      file.toFile().deleteOnExit();
      Files.copy(in, file, StandardCopyOption.REPLACE_EXISTING);
      System.load(file.toAbsolutePath().toString());
    } catch (IOException e) {
      UnsatisfiedLinkError error =
          new UnsatisfiedLinkError("letrado: cannot extract " + resource + ": " + e);
      error.initCause(e);
      throw error;
    }
  }
}
