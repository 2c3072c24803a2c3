package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.EnumSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.Function;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.Arguments;
import org.junit.jupiter.params.provider.CsvSource;
import org.junit.jupiter.params.provider.MethodSource;

/** Every refusal is a LetradoException with the library's cause. */
class RefusalTest {
  static void assertCause(String cause, Executable call) {
    LetradoException refused = assertThrows(LetradoException.class, call);
    assertEquals(cause, refused.getCauseName());
    assertEquals(cause, refused.getCauseCode().causeName());
    assertTrue(refused.getMessage().startsWith(cause + ": "), refused.getMessage());
    assertTrue(refused instanceof IllegalArgumentException);
  }

  @ParameterizedTest(name = "{0} {1} {2} {3}: {4}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "12,50 | MXN | '' | | malformed-amount\n"
              + "'' | MXN | '' | | malformed-amount\n"
              + " | MXN | '' | | malformed-amount\n"
              + "1e3 | MXN | '' | | malformed-amount\n"
              + "١٢ | MXN | '' | | malformed-amount\n"
              + "1000000000000000000000000000000000000000 | MXN | '' | | too-large\n"
              + "1.5 | '' | '' | | fraction-without-currency\n"
              + "12 | XXX | '' | | unknown-currency\n"
              + "12 | | '' | | unknown-currency\n"
              + "12 | MXNXXXXXXXXXXXXXXXXXXX | '' | | unknown-currency\n"
              + "12 | MXN | DAY_FIRST | | undefined-option\n"
              + "12 | MXN | CENTS_WORDS | {words} | form-cents-words\n"
              + "12 | MXN | '' | {words} {words} | form-repeated-field\n"
              + "12 | MXN | '' | {noun} | form-words\n"
              + "12 | MXN | '' | sunta | unknown-form-name\n"
              + "12 | MXN | '' | words | unknown-form-name\n"
              + "12 | '' | '' | {words} {noun} | form-currency\n"
              + "12 | MXN | ASCII | {words} ¢ | form-encoding\n"
              + "12 | MXN | '' | {words}\u0001x | form-encoding\n")
  void spellMoney(String amount, String currency, String options, String form, String cause) {
    assertCause(cause, () -> Letrado.spellMoney(amount, currency, Options.of(options), form));
  }

  @ParameterizedTest(name = "{0}: {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "NaN | not-a-number\n"
              + "Infinity | infinite\n"
              + "-Infinity | infinite\n"
              + "1e39 | too-large\n")
  void spellMoneyDouble(double amount, String cause) {
    assertCause(cause, () -> Letrado.spellMoney(amount, "MXN"));
  }

  @ParameterizedTest(name = "{0} with {1} places: {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "5 | 21 | places-range\n"
              + "5 | -1 | places-range\n"
              + "1e300 | 10 | scaled-overflow\n"
              + "2e39 | 0 | too-large\n"
              + "NaN | 2 | not-a-number\n")
  void spellDouble(double amount, int places, String cause) {
    assertCause(cause, () -> Letrado.spell(amount, places));
  }

  @ParameterizedTest(name = "{0} with {1} places: {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "5 | 21 | places-range\n"
              + "5,5 | 2 | malformed-amount\n"
              + " | 2 | malformed-amount\n"
              + "1000000000000000000000000000000000000000 | 0 | too-large\n")
  void spellDecimal(String amount, int places, String cause) {
    assertCause(cause, () -> Letrado.spell(amount, places));
  }

  @ParameterizedTest(name = "{0}: {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              // Written out, these would be longer than the library takes:
              // refused as too long, without a gigabyte of digits.
              + "1E+1000000000 | amount-too-long\n"
              + "1E-1000000000 | amount-too-long\n"
              + "1E+39 | too-large\n")
  void bigDecimal(String amount, String cause) {
    assertCause(cause, () -> Letrado.spellMoney(new BigDecimal(amount), "MXN"));
  }

  @ParameterizedTest(name = "{0} on {2} lines of {1}, the first {3}, fill {4}: {5}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N. | 20 | 2 | 30 | * | cheque-too-many-lines\n"
              + "CUATROCIENTOS PESOS | 30 | 2 | 10 | * | cheque-word-too-long\n"
              + "MIL  PESOS | 30 | 1 | 30 | * | cheque-text\n"
              + " | 30 | 1 | 30 | * | cheque-text\n"
              + "'' | 30 | 1 | 30 | * | cheque-text\n"
              + "MIL PESOS | 0 | 1 | 30 | * | cheque-layout\n"
              + "MIL PESOS | 30 | 21 | 30 | * | cheque-layout\n"
              + "MIL PESOS | 30 | 1 | 1001 | * | cheque-layout\n"
              + "MIL PESOS | 30 | 1 | -2147483648 | * | cheque-layout\n"
              + "MIL PESOS | 30 | 1 | 30 | é | cheque-layout\n"
              + "MIL PESOS | 30 | 1 | 30 | \uD800 | cheque-layout\n")
  void chequeLines(String text, int width, int lines, int firstWidth, char fill, String cause) {
    assertCause(cause, () -> Letrado.chequeLines(text, width, lines, firstWidth, fill));
  }

  static String repeat(char c, int count) {
    char[] text = new char[count];
    java.util.Arrays.fill(text, c);
    return new String(text);
  }

  /** Nulls and huge arguments: each refused with its cause, nothing read past. */
  @org.junit.jupiter.api.Test
  void nullsAndHugeArguments() {
    assertCause("malformed-amount", () -> Letrado.spellMoney((String) null, "MXN"));
    assertCause("malformed-amount", () -> Letrado.spellMoney((BigDecimal) null, "MXN"));
    assertCause("unknown-currency", () -> Letrado.spellMoney("5", null));
    assertCause("unknown-currency", () -> Letrado.spellMoney(5.0, null));
    assertCause("malformed-amount", () -> Letrado.spell((String) null, 2));
    assertCause("malformed-amount", () -> Letrado.spellNumber((String) null, null));
    assertCause("malformed-date", () -> Letrado.spellDate((java.time.LocalDate) null, null));
    assertCause("cheque-text", () -> Letrado.chequeLines(null, 30, 1, 30, '*'));
    assertCause("malformed-amount", () -> Letrado.readMoney(null, "MXN"));
    assertCause("unknown-currency", () -> Letrado.readMoney("cinco pesos", null));
    assertCause("malformed-amount", () -> Letrado.checkMoney((String) null, "MXN", "cinco pesos"));
    String huge = repeat('1', 10_000_000);
    assertCause("amount-too-long", () -> Letrado.spellMoney(huge, "MXN"));
    assertCause("amount-too-long", () -> Letrado.spellNumber(huge, null));
    assertCause("unknown-currency", () -> Letrado.spellMoney("5", huge));
    assertCause("form-too-long", () -> Letrado.spellMoney("5", "MXN", null, "{words}" + huge));
    assertCause("form-too-long", () -> Letrado.spellMoney("5", "MXN", null, "{words}" + repeat('é', 1_000_000)));
    assertCause("cheque-word-too-long", () -> Letrado.chequeLines(huge, 30, 1, 30, '*'));
    assertCause("unreadable-words", () -> Letrado.readMoney(huge, "MXN"));
    assertCause("amount-too-long", () -> Letrado.checkMoney(huge, "MXN", "cinco pesos"));
  }

  // --- the tables every host's tests read --------------------------------

  static Path source(String name) {
    String root = System.getProperty("letrado.source");
    assertNotNull(root, "-Dletrado.source names the root of the sources");
    return Paths.get(root, name);
  }

  /** The rows of a shared table: the header's first fields, then name=value. */
  static List<Map<String, String>> rows(String name, int fixed) throws IOException {
    List<Map<String, String>> rows = new ArrayList<>();
    String[] header = null;
    for (String line : Files.readAllLines(source(name), StandardCharsets.UTF_8)) {
      if (line.isEmpty() || line.startsWith("#")) {
        continue;
      }
      String[] fields = line.split("\t", -1);
      if (header == null) {
        header = fields;
        continue;
      }
      Map<String, String> row = new LinkedHashMap<>();
      for (int i = 0; i < fields.length; ++i) {
        if (i < fixed) {
          row.put(header[i], fields[i]);
        } else {
          int equals = fields[i].indexOf('=');
          row.put(fields[i].substring(0, equals), fields[i].substring(equals + 1));
        }
      }
      rows.add(row);
    }
    return rows;
  }

  /** The host's call for a row, with one text argument changed. */
  static Executable call(Map<String, String> row, Function<String, String> argument) {
    Set<MoneyOption> options = Options.of(row.getOrDefault("options", ""));
    switch (row.get("call")) {
      case "SpellMoneyForm":
        return () ->
            Letrado.spellMoney(
                argument.apply("amount"),
                argument.apply("currency"),
                Options.of(row.getOrDefault("options", "")),
                argument.apply("form"));
      case "ChequeLines":
        String fill = argument.apply("fill");
        return () ->
            Letrado.chequeLines(
                argument.apply("text"),
                Integer.parseInt(row.get("width")),
                Integer.parseInt(row.get("lines")),
                Integer.parseInt(row.get("firstWidth")),
                fill.isEmpty() ? '\0' : fill.charAt(0));
      case "LetradoSpellInto":
        return () ->
            Letrado.spell(Double.parseDouble(row.get("amount")), Integer.parseInt(row.get("places")));
      case "LetradoSpellDecimalInto":
        return () -> Letrado.spell(argument.apply("amount"), Integer.parseInt(row.get("places")));
      case "SpellNumber":
        return () -> Letrado.spellNumber(argument.apply("number"), options);
      case "SpellOrdinal":
        return () -> Letrado.spellOrdinal(Integer.parseInt(row.get("number")), options);
      case "SpellDate":
        return () -> Letrado.spellDate(argument.apply("date"), options);
      case "LetradoReadMoney":
        return () -> Letrado.readMoney(argument.apply("text"), argument.apply("currency"), options);
      case "LetradoCheckMoney":
        return () -> {
          // checkMoney's false: the words say another amount.
          if (!Letrado.checkMoney(
              argument.apply("amount"),
              argument.apply("currency"),
              argument.apply("text"),
              options)) {
            throw new LetradoException(LetradoCause.WORDS_DIFFER.code());
          }
        };
      default:
        throw new IllegalArgumentException("no call " + row.get("call"));
    }
  }

  /**
   * Whether the JAR's call can be given the row: spellOrdinal takes an int,
   * which holds neither text that is not an int's digits nor a character.
   */
  static boolean expressible(Map<String, String> row) {
    if (!row.get("call").equals("SpellOrdinal")) {
      return true;
    }
    if (row.containsKey("argument")) {
      return false;
    }
    try {
      Integer.parseInt(row.get("number"));
      return true;
    } catch (NumberFormatException notAnInt) {
      return false;
    }
  }

  static Stream<Arguments> sharedBadInputs() throws IOException {
    return rows("tests/shared_bad_inputs.tsv", 2).stream()
        .filter(RefusalTest::expressible)
        .map(row -> Arguments.of(row));
  }

  @ParameterizedTest(name = "{0}")
  @MethodSource("sharedBadInputs")
  void sharedBadInput(Map<String, String> row) {
    if (row.get("call").equals("ChequeLines") && row.get("fill").length() != 1) {
      // A fill is one Java char; "" is no fill, which the other fields
      // then decide.
      assertEquals("", row.get("fill"));
    }
    assertCause(row.get("cause"), call(row, row::get));
  }

  @Test
  void aNulIsRefusedInTheLibrarysOrderOfChecks() {
    // The options and the currency are checked before the text.
    assertCause(
        "conflicting-options",
        () -> Letrado.spellNumber("1\u00002", EnumSet.of(MoneyOption.UPPER, MoneyOption.TITLE)));
    assertCause("unknown-currency", () -> Letrado.spellMoney("1\u00002", "XXX"));
    assertCause("unknown-currency", () -> Letrado.checkMoney("1\uD8002", "XXX", "doce pesos"));
  }

  static Stream<Arguments> argumentRules() throws IOException {
    List<Arguments> cases = new ArrayList<>();
    for (Map<String, String> row : rows("tests/argument_rules.tsv", 3)) {
      if (!expressible(row)) {
        continue;
      }
      cases.add(Arguments.of(row, "\u0000"));
      cases.add(Arguments.of(row, "\uD800"));
    }
    return cases.stream();
  }

  @ParameterizedTest(name = "{0} with {1}")
  @MethodSource("argumentRules")
  void argumentRule(Map<String, String> row, String bad) throws Throwable {
    call(row, row::get).execute();
    String argument = row.get("argument");
    String good = row.get(argument);
    String changed =
        argument.equals("fill") ? bad : good.substring(0, 1) + bad + good.substring(1);
    if (argument.equals("fill") && bad.equals("\u0000")) {
      // The JAR's fill is a char, and '\0' is no fill, by its contract:
      // the one bad character it cannot tell from none.
      call(row, name -> name.equals(argument) ? changed : row.get(name)).execute();
      return;
    }
    assertCause(
        row.get("cause"), call(row, name -> name.equals(argument) ? changed : row.get(name)));
  }
}
