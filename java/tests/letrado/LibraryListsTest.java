package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.junit.jupiter.api.Test;

/** The JAR's copies of the library's facts, checked against it. */
class LibraryListsTest {
  @Test
  void causesAreTheLibrarys() {
    List<String> library = new ArrayList<>();
    for (int code = 0; Native.causeName(code) != null; ++code) {
      library.add(new String(Native.causeName(code), StandardCharsets.UTF_8));
    }
    List<String> ours = new ArrayList<>();
    for (LetradoCause cause : LetradoCause.values()) {
      assertEquals(cause, LetradoCause.of(cause.code()));
      ours.add(cause.causeName());
    }
    assertEquals(library, ours);
    assertNull(LetradoCause.of(-1));
    assertNull(LetradoCause.of(library.size()));
  }

  static Map<String, Integer> headerMacros() throws IOException {
    String header =
        new String(
            Files.readAllBytes(RefusalTest.source("include/letrado_money.h")),
            StandardCharsets.UTF_8);
    Map<String, Integer> macros = new HashMap<>();
    Matcher m =
        Pattern.compile("(?m)^#define LETRADO_(?:MONEY_)?([A-Z_0-9]+) (\\d+)u$").matcher(header);
    while (m.find()) {
      macros.put(m.group(1), Integer.parseInt(m.group(2)));
    }
    return macros;
  }

  @Test
  void optionBitsAreTheHeaders() throws IOException {
    Map<String, Integer> macros = headerMacros();
    for (MoneyOption option : MoneyOption.values()) {
      assertEquals(macros.get(option.name()), Integer.valueOf(option.bit()), option.name());
    }
    assertEquals(macros.get("UTF8"), Integer.valueOf(Utf8.OPTION));
    // Every bit of the header but UTF-8, which the JAR always sets, is an option.
    assertEquals(macros.size() - 1, MoneyOption.values().length);
  }

  @Test
  void versionAndPomAreTheLibrarys() throws IOException {
    String pom =
        new String(Files.readAllBytes(RefusalTest.source("java/pom.xml")), StandardCharsets.UTF_8);
    assertTrue(
        pom.contains("\n  <version>" + Letrado.version() + "</version>\n"),
        "java/pom.xml gives letrado.h's version " + Letrado.version());
    String header =
        new String(Files.readAllBytes(RefusalTest.source("include/letrado.h")), StandardCharsets.UTF_8);
    assertTrue(header.contains("#define LETRADO_VERSION \"" + Letrado.version() + "\""));
  }

  @Test
  void listsAreTheLibrarys() {
    assertEquals(
        new String(Native.currencies(), StandardCharsets.UTF_8),
        String.join(" ", Letrado.currencies()));
    assertTrue(Letrado.currencies().contains("MXN"));
    assertEquals(
        new String(Native.formNames(), StandardCharsets.UTF_8),
        String.join(" ", Letrado.formNames()));
    assertTrue(Letrado.formNames().contains("sunat"));
  }
}
