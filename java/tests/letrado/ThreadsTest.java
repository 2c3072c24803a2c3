package letrado;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.jupiter.api.Test;

/** 8 threads at once give, call for call, what one thread gives. */
class ThreadsTest {
  static final int CALLS = 100_000;

  static List<String> spellAll() {
    List<String> texts = new ArrayList<>(CALLS);
    for (int i = 0; i < CALLS; ++i) {
      long cents = (i * 7919L * 104729L) % 100_000_000_000L;
      String amount = (cents / 100) + "." + String.format("%02d", cents % 100);
      switch (i % 4) {
        case 0:
          texts.add(Letrado.spellMoney(amount, "MXN"));
          break;
        case 1:
          texts.add(Letrado.spellMoney(amount, "GBP", Options.of("CENTS_WORDS"), null));
          break;
        case 2:
          texts.add(Letrado.spell(amount, 2));
          break;
        default:
          try {
            texts.add(String.join("\n", Letrado.chequeLines(
                Letrado.spellMoney(amount, "USD", Options.of("UPPER"), null), 30, 2, 25, '*')));
          } catch (LetradoException e) {
            texts.add(e.getCauseName());
          }
      }
    }
    return texts;
  }

  @Test
  void eightThreadsGiveWhatOneGives() throws Exception {
    List<String> alone = spellAll();
    ExecutorService pool = Executors.newFixedThreadPool(8);
    try {
      List<Future<List<String>>> together = new ArrayList<>();
      for (int t = 0; t < 8; ++t) {
        together.add(pool.submit(ThreadsTest::spellAll));
      }
      for (Future<List<String>> texts : together) {
        assertEquals(alone, texts.get());
      }
    } finally {
      pool.shutdown();
    }
  }
}
