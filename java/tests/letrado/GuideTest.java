package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import javax.tools.JavaCompiler;
import javax.tools.ToolProvider;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.MethodSource;

/**
 * docs/java.md as a reader pastes it: each ```java block, a program of its
 * own, compiled against the JAR (for Java 8) and run; it must print the
 * ```text block that follows it.
 */
class GuideTest {
  static final Pattern EXAMPLE =
      Pattern.compile("(?ms)^```java\\n(.*?)^```\\n+(?:[^`\\n][^\\n]*\\n+)*?```text\\n(.*?)^```$");

  static Stream<Arguments> examples() throws IOException {
    String guide =
        new String(Files.readAllBytes(RefusalTest.source("docs/java.md")), StandardCharsets.UTF_8);
    List<Arguments> examples = new ArrayList<>();
    Matcher m = EXAMPLE.matcher(guide);
    while (m.find()) {
      Matcher name = Pattern.compile("public class (\\w+)").matcher(m.group(1));
      assertTrue(name.find(), "an example without a public class:\n" + m.group(1));
      examples.add(Arguments.of(name.group(1), m.group(1), m.group(2)));
    }
    assertTrue(examples.size() >= 3, "docs/java.md has " + examples.size() + " examples");
    return examples.stream();
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("examples")
  void printsWhatTheGuideShows(String name, String code, String shown, @TempDir Path folder)
      throws Exception {
    Path file = folder.resolve(name + ".java");
    Files.write(file, code.getBytes(StandardCharsets.UTF_8));
    JavaCompiler javac = ToolProvider.getSystemJavaCompiler();
    ByteArrayOutputStream messages = new ByteArrayOutputStream();
    int status =
        javac.run(
            null, messages, messages, "--release", "8", "-Xlint:-options", "-encoding", "UTF-8",
            "-cp", LoaderTest.jar(), "-d", folder.toString(),
            file.toString());
    assertEquals(0, status, messages.toString("UTF-8"));

    PrintStream standard = System.out;
    ByteArrayOutputStream printed = new ByteArrayOutputStream();
    try (URLClassLoader loader =
        new URLClassLoader(new URL[] {folder.toUri().toURL()}, GuideTest.class.getClassLoader())) {
      Method main = loader.loadClass(name).getMethod("main", String[].class);
      System.setOut(new PrintStream(printed, true, "UTF-8"));
      main.invoke(null, (Object) new String[0]);
    } finally {
      System.setOut(standard);
    }
    assertEquals(shown, new String(printed.toByteArray(), StandardCharsets.UTF_8));
  }
}
