package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.math.BigDecimal;
import java.time.LocalDate;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Numbers, ordinals and dates in words, and their refusals, row by row. */
class NumbersTest {
  @ParameterizedTest(name = "{0} {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "3.05 | '' | tres coma cero cinco\n"
              + "3.50 | '' | tres coma cincuenta\n"
              + "0.1000 | '' | cero coma mil\n"
              + "0.001 | '' | cero coma cero cero uno\n"
              + "1.21 | '' | uno coma veintiuno\n"
              + "-0.5 | '' | menos cero coma cinco\n"
              + "-0.00 | '' | cero coma cero cero\n"
              + "21 | '' | veintiuno\n"
              + "21 | APOCOPE | veintiún\n"
              + "21.0 | APOCOPE | veintiuno coma cero\n"
              + "21.21 | FEMININE | veintiuna coma veintiuno\n"
              + "201000 | FEMININE | doscientas una mil\n"
              + "1001000 | UN_MIL | un millón un mil\n"
              + "3.05 | DECIMAL_POINT | tres punto cero cinco\n"
              + "21.21 | FEMININE+CAPITALIZE | Veintiuna coma veintiuno\n"
              + "1500 | UPPER | MIL QUINIENTOS\n")
  void spellNumber(String number, String options, String expected) {
    assertEquals(expected, Letrado.spellNumber(number, Options.of(options)));
    assertEquals(expected, Letrado.spellNumber(new BigDecimal(number), Options.of(options)));
    if (!number.contains(".")) {
      assertEquals(expected, Letrado.spellNumber(Long.parseLong(number), Options.of(options)));
    }
  }

  @ParameterizedTest(name = "{0} {1}: {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "1e3 | '' | malformed-amount\n"
              + " | '' | malformed-amount\n"
              + "1\u00002 | '' | malformed-amount\n"
              + "1000000000000000000000000000000000000000 | '' | too-large\n"
              + "0.123456789012345678901234567890123456789 | '' | too-many-decimals\n"
              + "5 | UPPER+CAPITALIZE | conflicting-options\n"
              + "5 | CENTS_WORDS | undefined-option\n")
  void spellNumberRefused(String number, String options, String cause) {
    RefusalTest.assertCause(cause, () -> Letrado.spellNumber(number, Options.of(options)));
  }

  @ParameterizedTest(name = "{0} {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "1 | '' | primero\n"
              + "1 | APOCOPE | primer\n"
              + "13 | APOCOPE | decimotercer\n"
              + "21 | FEMININE | vigesimoprimera\n"
              + "31 | FEMININE | trigésima primera\n"
              + "121 | '' | centésimo vigesimoprimero\n"
              + "2345 | '' | dosmilésimo tricentésimo cuadragésimo quinto\n"
              + "1001 | APOCOPE | milésimo primer\n"
              + "9999 | TITLE | Nuevemilésimo Noningentésimo Nonagésimo Noveno\n")
  void spellOrdinal(int number, String options, String expected) {
    assertEquals(expected, Letrado.spellOrdinal(number, Options.of(options)));
  }

  @ParameterizedTest(name = "{0}: {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "0 | ordinal-range\n"
              + "10000 | ordinal-range\n"
              + "-1 | malformed-amount\n")
  void spellOrdinalRefused(int number, String cause) {
    RefusalTest.assertCause(cause, () -> Letrado.spellOrdinal(number));
  }

  @ParameterizedTest(name = "{0} {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "2025-03-15 | '' | quince de marzo de dos mil veinticinco\n"
              + "1999-12-31 | '' | treinta y uno de diciembre de mil novecientos noventa y nueve\n"
              + "2025-05-01 | DAY_FIRST | primero de mayo de dos mil veinticinco\n"
              + "2021-03-21 | NOTARIAL | a los veintiún días del mes de marzo del año dos mil veintiuno\n"
              + "2025-05-01 | NOTARIAL | al primer día del mes de mayo del año dos mil veinticinco\n"
              + "1990-09-07 | UN_MIL | siete de septiembre de un mil novecientos noventa\n"
              + "2025-03-15 | TITLE | Quince de Marzo de Dos Mil Veinticinco\n"
              + "0001-01-01 | '' | uno de enero de uno\n")
  void spellDate(String date, String options, String expected) {
    assertEquals(expected, Letrado.spellDate(LocalDate.parse(date), Options.of(options)));
    assertEquals(expected, Letrado.spellDate(date, Options.of(options)));
  }

  @ParameterizedTest(name = "{0} {1}: {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "2025-02-29 | '' | malformed-date\n"
              + "2025-3-15 | '' | malformed-date\n"
              + "0000-01-01 | '' | malformed-date\n"
              + "2025-03-15T10:00 | '' | malformed-date\n"
              + " | '' | malformed-date\n"
              + "2025-03-15 | DAY_FIRST+NOTARIAL | conflicting-options\n"
              + "2025-03-15 | FEMININE | undefined-option\n")
  void spellDateRefused(String date, String options, String cause) {
    RefusalTest.assertCause(cause, () -> Letrado.spellDate(date, Options.of(options)));
  }

  @ParameterizedTest(name = "{0}-{1}-{2}")
  @CsvSource({"10000, 1, 1", "-1, 12, 31", "0, 6, 1"})
  void datesBeyondTheYearsAreRefused(int year, int month, int day) {
    RefusalTest.assertCause(
        "malformed-date", () -> Letrado.spellDate(LocalDate.of(year, month, day), null));
  }
}
