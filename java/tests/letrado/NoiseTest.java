package letrado;

import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Random;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

/**
 * Every call on 20 000 random arguments: each gives a text or refuses with
 * one of the library's causes, and the JVM stays up.
 */
class NoiseTest {
  static final String ALPHABET = "0123456789.-{}[] wordsnuncetMXNPENé\u0000\uD800\uDC00*";

  static String noise(Random pick) {
    int length = new int[] {0, 1, 3, 12, 40, 300}[pick.nextInt(6)];
    StringBuilder text = new StringBuilder();
    for (int i = 0; i < length; ++i) {
      text.append(ALPHABET.charAt(pick.nextInt(ALPHABET.length())));
    }
    return text.toString();
  }

  static void gives(Executable call) {
    try {
      call.execute();
    } catch (LetradoException e) {
      assertNotNull(e.getCauseCode(), e.getMessage());
      assertTrue(e.getCauseCode() != LetradoCause.NONE, e.getMessage());
    } catch (Throwable e) {
      throw new AssertionError("not a LetradoException", e);
    }
  }

  @Test
  void randomArguments() {
    Random pick = new Random(34);
    int[] numbers = {-1, 0, 1, 2, 20, 21, 30, 1000, 1001, 9999, Integer.MAX_VALUE, Integer.MIN_VALUE};
    for (int i = 0; i < 20_000; ++i) {
      String a = noise(pick), b = noise(pick), c = noise(pick);
      int n = numbers[pick.nextInt(numbers.length)];
      int m = pick.nextInt(8192);
      java.util.Set<MoneyOption> options = Options.of("");
      for (MoneyOption option : MoneyOption.values()) {
        if ((m & option.bit()) != 0) {
          options.add(option);
        }
      }
      gives(() -> Letrado.spellMoney(a, b, options, c));
      gives(() -> Letrado.spellMoney(pick.nextDouble() * Math.pow(10, n % 60), b, options, c));
      gives(() -> Letrado.spell(a, n));
      gives(() -> Letrado.chequeLines(a, n, n % 25, m, c.isEmpty() ? '\0' : c.charAt(0)));
      gives(() -> Letrado.spellNumber(a, options));
      gives(() -> Letrado.spellOrdinal(n, options));
      gives(() -> Letrado.spellDate(a, options));
      gives(() -> Letrado.readMoney(a, b, options));
      gives(() -> Letrado.checkMoney(a, b, c, options));
    }
  }
}
