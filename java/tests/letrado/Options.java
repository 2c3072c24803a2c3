package letrado;

import java.util.EnumSet;
import java.util.Set;

/** The tests' way of writing options: names joined by "|" (or "+" in a table whose columns "|" separates), "" for none. */
final class Options {
  private Options() {}

  static Set<MoneyOption> of(String names) {
    Set<MoneyOption> options = EnumSet.noneOf(MoneyOption.class);
    if (names != null) {
      for (String name : names.split("[|+]")) {
        if (!name.isEmpty()) {
          options.add(MoneyOption.valueOf(name));
        }
      }
    }
    return options;
  }
}
