/*
 * bench_loop.c - the package's calls looped inside the module, for
 * bench/js: what a call costs with no JavaScript around it, to hold the
 * package's own calls against.
 *
 *   letrado_bench_money(amounts, count, currency, options, form, rounds)
 *     spells the count NUL-separated amount texts at amounts with
 *     LetradoSpellMoneyInto, rounds times over, into a buffer of
 *     LETRADO_MONEY_MAX_TEXT_SIZE bytes; gives the sum of the lengths, so
 *     that no call can be left out.
 *   letrado_bench_spell(amounts, count, places, rounds)
 *     the same for LetradoSpellInto over count doubles.
 */
#include <emscripten.h>
#include <string.h>

#include "letrado_money.h"

EMSCRIPTEN_KEEPALIVE long letrado_bench_money(const char *amounts, int count, const char *currency,
                                              unsigned options, const char *form, int rounds) {
  static char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  long total = 0;
  for (int round = 0; round < rounds; ++round) {
    const char *amount = amounts;
    for (int i = 0; i < count; ++i) {
      total += LetradoSpellMoneyInto(buffer, sizeof buffer, amount, currency, options, form);
      amount += strlen(amount) + 1;
    }
  }
  return total;
}

EMSCRIPTEN_KEEPALIVE long letrado_bench_spell(const double *amounts, int count, int places,
                                              int rounds) {
  static char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  long total = 0;
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < count; ++i) {
      total += LetradoSpellInto(buffer, sizeof buffer, amounts[i], places);
    }
  }
  return total;
}
