import com.ibm.icu.text.RuleBasedNumberFormat;
import com.ibm.icu.util.ULocale;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;
import letrado.Letrado;

/**
 * The JAR's calls timed on the amounts of a file (one a line), in ROUNDS
 * rounds, each call in a loop of its own, the fastest round counting, in
 * ns a call:
 * - Letrado.spellMoney(String, "MXN"), the amount as text;
 * - Letrado.spellMoney(BigDecimal, "MXN");
 * - ICU4J's RuleBasedNumberFormat, Spanish spellout (%spellout-numbering)
 *   of the same amounts as doubles, its soft hyphens removed: a general
 *   speller, without the currency and the cents' line.
 * Prints the total length of the money texts in UTF-8, as native_bench
 * does, so that the runs are seen to make the same texts.
 *
 *   java -cp letrado.jar:icu4j.jar:. Bench AMOUNTS ROUNDS
 */
public class Bench {
  static volatile long sink;

  public static void main(String[] args) throws Exception {
    List<String> lines = Files.readAllLines(Paths.get(args[0]), StandardCharsets.US_ASCII);
    String[] amounts = lines.toArray(new String[0]);
    BigDecimal[] decimals = new BigDecimal[amounts.length];
    double[] doubles = new double[amounts.length];
    for (int i = 0; i < amounts.length; ++i) {
      decimals[i] = new BigDecimal(amounts[i]);
      doubles[i] = Double.parseDouble(amounts[i]);
    }
    int rounds = Integer.parseInt(args[1]);
    RuleBasedNumberFormat icu = new RuleBasedNumberFormat(new ULocale("es"), RuleBasedNumberFormat.SPELLOUT);
    icu.setDefaultRuleSet("%spellout-numbering");

    double text = Double.MAX_VALUE, decimal = Double.MAX_VALUE, spellout = Double.MAX_VALUE;
    long bytes = 0;
    for (int round = 0; round < rounds; ++round) {
      long started = System.nanoTime();
      long length = 0;
      for (String amount : amounts) {
        length += Letrado.spellMoney(amount, "MXN").length();
      }
      text = Math.min(text, (System.nanoTime() - started) / (double) amounts.length);
      sink += length;

      started = System.nanoTime();
      length = 0;
      for (BigDecimal amount : decimals) {
        length += Letrado.spellMoney(amount, "MXN").length();
      }
      decimal = Math.min(decimal, (System.nanoTime() - started) / (double) amounts.length);
      sink += length;

      started = System.nanoTime();
      length = 0;
      for (double amount : doubles) {
        length += icu.format(amount).replace("\u00AD", "").length();
      }
      spellout = Math.min(spellout, (System.nanoTime() - started) / (double) amounts.length);
      sink += length;
    }
    for (String amount : amounts) {
      bytes += Letrado.spellMoney(amount, "MXN").getBytes(StandardCharsets.UTF_8).length;
    }
    System.out.printf("Letrado.spellMoney(String)\t%.1f ns\t%d bytes%n", text, bytes);
    System.out.printf("Letrado.spellMoney(BigDecimal)\t%.1f ns%n", decimal);
    System.out.printf("ICU4J RuleBasedNumberFormat spellout\t%.1f ns%n", spellout);
    System.out.println("ICU4J of " + amounts[0] + ": " + icu.format(doubles[0]).replace("\u00AD", ""));
  }
}
