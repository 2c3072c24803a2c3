package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;

/**
 * Amounts of every size drawn at random with a fixed seed, none of them
 * written down anywhere, spelled through the JAR and by the letrado command
 * ({@code -Dletrado.command}): the same lines.
 */
class CorpusTest {
  static final String[] CURRENCIES = {"MXN", "USD", "EUR", "ARS", "COP", "CLP", "PEN", "GBP",
      "BOB", "PYG", "VES", ""};
  static final String[][] FLAGS = {{}, {"--upper"}, {"--cents", "words"}, {"--un-mil"},
      {"--upper", "--ascii"}};
  static final String[] OPTIONS = {"", "UPPER", "CENTS_WORDS", "UN_MIL", "UPPER|ASCII"};

  static List<String> amounts(long seed, int count, int maxDigits) {
    Random pick = new Random(seed);
    List<String> amounts = new ArrayList<>();
    for (int i = 0; i < count; ++i) {
      int digits = 1 + pick.nextInt(maxDigits);
      StringBuilder whole = new StringBuilder();
      whole.append(1 + pick.nextInt(9));
      boolean round = pick.nextInt(3) == 0;
      for (int d = 1; d < digits; ++d) {
        whole.append(round ? 0 : pick.nextInt(10));
      }
      if (digits == 1 && pick.nextBoolean()) {
        whole.setLength(0);
        whole.append('0');
      }
      String sign = pick.nextInt(10) == 0 ? "-" : "";
      amounts.add(sign + whole + "." + pick.nextInt(10) + pick.nextInt(10) + pick.nextInt(10));
    }
    return amounts;
  }

  /** The command's lines for the amounts on its input. */
  static List<String> command(List<String> amounts, String... options) throws IOException {
    String command = System.getProperty("letrado.command");
    assertNotNull(command, "-Dletrado.command names the letrado command");
    List<String> argv = new ArrayList<>();
    argv.add(command);
    argv.addAll(Arrays.asList(options));
    Process process = new ProcessBuilder(argv).redirectError(ProcessBuilder.Redirect.DISCARD).start();
    Thread feeder =
        new Thread(
            () -> {
              try (OutputStream in = process.getOutputStream()) {
                for (String amount : amounts) {
                  in.write((amount + "\n").getBytes(StandardCharsets.UTF_8));
                }
              } catch (IOException e) {
                throw new RuntimeException(e);
              }
            });
    feeder.start();
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    try (InputStream printed = process.getInputStream()) {
      byte[] chunk = new byte[65536];
      for (int n; (n = printed.read(chunk)) > 0; ) {
        out.write(chunk, 0, n);
      }
    }
    List<String> lines = Arrays.asList(new String(out.toByteArray(), StandardCharsets.UTF_8).split("\n", -1));
    return lines.subList(0, amounts.size());
  }

  static String spellOrCause(String amount, String currency, String options) {
    try {
      return Letrado.spellMoney(new BigDecimal(amount), currency, Options.of(options), null);
    } catch (LetradoException e) {
      return "";
    }
  }

  @Test
  void moneyLinesAreTheCommands() throws IOException {
    int compared = 0;
    for (int c = 0; c < CURRENCIES.length; ++c) {
      for (int f = 0; f < FLAGS.length; ++f) {
        List<String> amounts = amounts(20270104L * 31 + c * 7 + f, 150, 39);
        List<String> flags = new ArrayList<>(Arrays.asList("--currency", CURRENCIES[c]));
        flags.addAll(Arrays.asList(FLAGS[f]));
        List<String> expected = command(amounts, flags.toArray(new String[0]));
        for (int i = 0; i < amounts.size(); ++i) {
          assertEquals(
              expected.get(i),
              spellOrCause(amounts.get(i), CURRENCIES[c], OPTIONS[f]),
              amounts.get(i) + " " + flags);
          ++compared;
        }
      }
    }
    assertEquals(CURRENCIES.length * FLAGS.length * 150, compared);
  }

  @Test
  void coreFormIsTheCommands() throws IOException {
    for (int places = 0; places <= 4; ++places) {
      // Amounts of up to 10 integral digits: the command spells a typed
      // amount only when a double holds it at the places.
      List<String> amounts = amounts(4242L + places, 400, 10);
      List<String> expected = command(amounts, "--places", Integer.toString(places));
      for (int i = 0; i < amounts.size(); ++i) {
        assertEquals(expected.get(i), Letrado.spell(amounts.get(i), places), amounts.get(i));
      }
    }
  }
}
