package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.math.BigDecimal;
import java.util.Arrays;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** The texts of each call, row by row. */
class SpellTest {
  @ParameterizedTest(name = "{0} {1} {2} {3}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "123456.78 | MXN | '' | | ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.\n"
              + "1000000 | MXN | '' | | un millón de pesos 00/100 M.N.\n"
              + "1000000.5 | MXN | '' | | un millón de pesos 50/100 M.N.\n"
              + "0.285 | MXN | '' | | cero pesos 29/100 M.N.\n"
              + "0.005 | USD | '' | | cero dólares 01/100\n"
              + "-0.50 | MXN | '' | | menos cero pesos 50/100 M.N.\n"
              + "21 | '' | '' | | veintiuno\n"
              + "1500.5 | CLP | '' | | mil quinientos un pesos\n"
              + "31.21 | GBP | CENTS_WORDS | | treinta y una libras con veintiún peniques\n"
              + "1000000000 | EUR | UN_MIL | | un mil millones de euros 00/100\n"
              + "2021.21 | MXN | UPPER+ASCII | | DOS MIL VEINTIUN PESOS 21/100 M.N.\n"
              + "118.50 | PEN | UPPER | {words} con {cents}/100 {noun} | CIENTO DIECIOCHO CON 50/100 SOLES\n"
              + "2000000 | COP | '' | {words} {noun}[ con {cents}/100] M/CTE | dos millones de pesos M/CTE\n"
              + "5 | MXN | '' | {{{words}}} [[{noun}]] | {cinco} [pesos]\n"
              + "5 | MXN | '' | '' | cinco pesos 00/100 M.N.\n"
              // Named forms, by their names in any case.
              + "118.50 | PEN | UPPER | sunat | CIENTO DIECIOCHO CON 50/100 SOLES\n"
              + "118.50 | PEN | '' | SUNAT | ciento dieciocho con 50/100 soles\n"
              + "2000000.50 | COP | '' | M-Cte | dos millones de pesos con 50/100 M/CTE\n"
              + "309.51 | BOB | '' | bo | Son: Trescientos nueve 51/100 Bolivianos\n"
              + "230125.12 | ARS | TITLE | Son {Noun} {Words} Con {cents}/100 | Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100\n"
              + "1000000 | MXN | '' | {words} {NOUN} | un millón DE PESOS\n"
              // Characters past the BMP cross whole, as UTF-8.
              + "5 | MXN | '' | {words} \uD83D\uDE00 | cinco \uD83D\uDE00\n"
              + "5 | MXN | '' | «{words}» | «cinco»\n")
  void spellMoney(String amount, String currency, String options, String form, String expected) {
    assertEquals(expected, Letrado.spellMoney(amount, currency, Options.of(options), form));
    assertEquals(
        expected, Letrado.spellMoney(new BigDecimal(amount), currency, Options.of(options), form));
    if (options.isEmpty() && form == null) {
      assertEquals(expected, Letrado.spellMoney(amount, currency));
      assertEquals(expected, Letrado.spellMoney(new BigDecimal(amount), currency));
    }
  }

  @ParameterizedTest(name = "{0} {1}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              // The shortest digits of the double, rounded in decimal.
              + "1.0 | MXN | un peso 00/100 M.N.\n"
              + "0.285 | MXN | cero pesos 29/100 M.N.\n"
              + "2.675 | USD | dos dólares 68/100\n"
              + "1e21 | '' | mil trillones\n"
              + "-0.0 | MXN | cero pesos 00/100 M.N.\n")
  void spellMoneyDouble(double amount, String currency, String expected) {
    assertEquals(expected, Letrado.spellMoney(amount, currency));
    assertEquals(expected, Letrado.spellMoney(amount, currency, null, null));
  }

  @ParameterizedTest(name = "{0} with {1} places")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "0.25 | 2 | cero 25 / 100\n"
              + "123456.78 | 2 | ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100\n"
              + "-0.4 | 0 | cero\n"
              + "21000.5 | 2 | veintiun mil 50 / 100\n"
              + "0.285 | 2 | cero 28 / 100\n")
  void spellDouble(double amount, int places, String expected) {
    assertEquals(expected, Letrado.spell(amount, places));
  }

  @ParameterizedTest(name = "{0} with {1} places")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "0.285 | 2 | cero 29 / 100\n"
              + "118.5 | 20 | ciento dieciocho 50000000000000000000 / 100000000000000000000\n"
              + "9007199254740993 | 0 | nueve trillones siete billones ciento noventa y nueve mil millones doscientos cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y tres\n"
              + "-0.004 | 2 | menos cero 00 / 100\n"
              + "-0.4 | 0 | cero\n")
  void spellDecimal(String amount, int places, String expected) {
    assertEquals(expected, Letrado.spell(amount, places));
    assertEquals(expected, Letrado.spell(new BigDecimal(amount), places));
  }

  @ParameterizedTest(name = "{0} on {2} lines of {1}, the first {3}, fill {4}")
  @CsvSource(
      delimiter = '|',
      textBlock =
          ""
              + "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N. | 40 | 2 | 30 | * | MIL DOSCIENTOS TREINTA Y *****~CUATRO PESOS 56/100 M.N. ***************\n"
              + "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N. | 40 | 2 | 30 | \\0 | MIL DOSCIENTOS TREINTA Y~CUATRO PESOS 56/100 M.N.\n"
              + "UN MILLÓN DE PESOS | 10 | 3 | 10 | - | UN MILLÓN-~DE PESOS -~----------\n"
              + "MIL PESOS | 9 | 1 | 9 | # | MIL PESOS\n")
  void chequeLines(String text, int width, int lines, int firstWidth, String fill, String laid) {
    char fillChar = fill.equals("\\0") ? '\0' : fill.charAt(0);
    assertEquals(
        Arrays.asList(laid.split("~")),
        Letrado.chequeLines(text, width, lines, firstWidth, fillChar));
  }
}
