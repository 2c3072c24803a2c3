package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * How a JVM finds the native library: from the JAR, into a temporary folder
 * of its own that is gone when the JVM exits, or from -Dletrado.library.path.
 * Each case runs a JVM of its own.
 */
class LoaderTest {
  /** Prints a money line; the JVM's exit status says whether it could. */
  public static void main(String[] arguments) {
    System.out.println(Letrado.spellMoney("21", "EUR"));
  }

  static String java() {
    return Paths.get(System.getProperty("java.home"), "bin", "java").toString();
  }

  /** The JAR the tests run against (the natives inside). */
  static String jar() {
    String jar = location(Letrado.class);
    assertTrue(jar.matches(".*letrado-[0-9.]+\\.jar"), jar + " is not the JAR");
    return jar;
  }

  static String tests() {
    return location(LoaderTest.class);
  }

  static String location(Class<?> loaded) {
    try {
      return Paths.get(loaded.getProtectionDomain().getCodeSource().getLocation().toURI())
          .toString();
    } catch (java.net.URISyntaxException e) {
      throw new AssertionError(e);
    }
  }

  static String[] run(String... properties) throws IOException, InterruptedException {
    List<String> argv = new ArrayList<>(Arrays.asList(java(), "-cp", jar() + File.pathSeparator + tests()));
    argv.addAll(Arrays.asList(properties));
    argv.add(LoaderTest.class.getName());
    Process process = new ProcessBuilder(argv).redirectErrorStream(true).start();
    String printed = new String(readAll(process), StandardCharsets.UTF_8).trim();
    return new String[] {Integer.toString(process.waitFor()), printed};
  }

  static byte[] readAll(Process process) throws IOException {
    return process.getInputStream().readAllBytes();
  }

  @Test
  void fromTheJarIntoATemporaryFolderGoneAtExit(@TempDir Path temporary) throws Exception {
    String[] result = run("-Djava.io.tmpdir=" + temporary);
    assertEquals("0", result[0], result[1]);
    assertEquals("veintiún euros 00/100", result[1]);
    try (Stream<Path> left = Files.list(temporary)) {
      assertEquals(0, left.count(), "the JVM left its extracted library behind");
    }
  }

  @Test
  void fromTheLibraryPath(@TempDir Path folder) throws Exception {
    Path file = folder.resolve(System.mapLibraryName(Native.LIBRARY));
    try (java.io.InputStream in =
        Native.class.getResourceAsStream("/letrado/native/linux-x86_64/" + file.getFileName())) {
      Files.copy(in, file);
    }
    for (Path given : new Path[] {file, folder}) {
      String[] result = run("-Dletrado.library.path=" + given);
      assertEquals("0", result[0], result[1]);
      assertEquals("veintiún euros 00/100", result[1]);
    }
    String[] missing = run("-Dletrado.library.path=" + folder.resolve("none"));
    assertTrue(!missing[0].equals("0") && missing[1].contains("UnsatisfiedLinkError"), missing[1]);
  }

  @Test
  void platformNames() {
    assertEquals("linux-x86_64", Native.platform());
  }
}
