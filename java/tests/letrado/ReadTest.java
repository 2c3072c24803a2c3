package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.math.BigDecimal;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** The words read back, and the check of words against figures. */
class ReadTest {
  @ParameterizedTest(name = "{0} {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "un millón de pesos 00/100 M.N. | MXN | '' | 1000000.00\n"
              + "VEINTE Y 50/100 SOLES | PEN | '' | 20.50\n"
              + "Son: Trescientos nueve 51/100 Bolivianos | BOB | '' | 309.51\n"
              + "MIL DOSCIENTOS TREINTA Y *****~CUATRO PESOS 56/100 M.N. *** | MXN | '' | 1234.56\n"
              + "veintiún mil pesos | CLP | '' | 21000\n"
              + "menos cero pesos 50/100 M.N. | MXN | '' | -0.50\n"
              + "mil millones un millón 05 / 100 | '' | READ_CORE | 1001000000.05\n")
  void readMoney(String text, String currency, String options, String amount) {
    assertEquals(
        new BigDecimal(amount),
        Letrado.readMoney(text.replace('~', '\n'), currency, Options.of(options)));
  }

  @ParameterizedTest(name = "{0} {1}: {2} at {3}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "veinte y | '' | unreadable-words | 8\n"
              + "ciento cien pesos | MXN | unreadable-words | 7\n"
              + "veinte y pesos | MXN | unreadable-words | 9\n"
              + "cinco dólares | MXN | wrong-currency | 6\n"
              // The index is the string's, not the UTF-8 byte offset.
              + "un millón de dólares | MXN | wrong-currency | 13\n"
              // A NUL is refused as part of its word, where the line stops.
              + "cinco\u0000 pesos | MXN | unreadable-words | 0\n"
              + "cinco \u0000pesos | MXN | unreadable-words | 6\n"
              + "'' | MXN | malformed-amount | -1\n"
              + " | MXN | malformed-amount | -1\n"
              + "cinco pesos | XXX | unknown-currency | -1\n")
  void readMoneyRefused(String text, String currency, String cause, int where) {
    LetradoException refused =
        assertThrows(LetradoException.class, () -> Letrado.readMoney(text, currency));
    assertEquals(cause, refused.getCauseName());
    assertEquals(where, refused.getWhere());
  }

  @ParameterizedTest(name = "{0} {1} {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "123456.78 | MXN | '' | \n"
              + "1000000.00 | MXN | UPPER | \n"
              + "31.21 | GBP | CENTS_WORDS | \n"
              + "1500.00 | MXN | UN_MIL+ASCII | \n"
              + "118.50 | PEN | UPPER | sunat\n"
              + "309.51 | BOB | '' | bo\n"
              + "230125.12 | ARS | TITLE | Son {Noun} {Words} Con {cents}/100\n"
              + "999999999999999999999999999999999999999.99 | USD | '' | \n")
  void spelledLinesReadBack(String amount, String currency, String options, String form) {
    String line = Letrado.spellMoney(amount, currency, Options.of(options), form);
    assertEquals(new BigDecimal(amount), Letrado.readMoney(line, currency));
    assertTrue(Letrado.checkMoney(amount, currency, line));
    assertTrue(Letrado.checkMoney(new BigDecimal(amount), currency, line));
  }

  @ParameterizedTest(name = "{0} {1} {2}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "1234.565 | MXN | mil doscientos treinta y cuatro pesos 57/100 M.N. | true\n"
              + "1234.56 | MXN | mil doscientos treinta y cinco pesos | false\n"
              + "21 | CLP | veintiún pesos | true\n")
  void checkMoney(String amount, String currency, String text, boolean agree) {
    assertEquals(agree, Letrado.checkMoney(amount, currency, text));
  }

  @ParameterizedTest(name = "{0} {1} {2}: {3}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "12,50 | MXN | doce pesos | malformed-amount\n"
              + "12.50 | XXX | doce pesos | unknown-currency\n"
              + "12.50 | MXN | doce tres pesos | unreadable-words\n"
              + "12.50 | MXN | doce dólares | wrong-currency\n")
  void checkMoneyRefused(String amount, String currency, String text, String cause) {
    RefusalTest.assertCause(cause, () -> Letrado.checkMoney(amount, currency, text));
    assertFalse(cause.equals("words-differ"));
  }
}
