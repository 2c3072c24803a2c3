/* spell_money.c - the money forms of letrado from C.
 *
 * Spells the amounts given on the command line, as they are typed, in the
 * currency named first (an upper-case ISO 4217 code: MXN, USD, EUR, ...)
 * and prints each text in UTF-8, one a line. An amount the library gives
 * no text for (a malformed or unknown amount or code: a null result) is
 * reported on standard error, and the exit status is then 1.
 *
 *   spell_money MXN 0.285   ->   cero pesos 29/100 M.N.
 *
 * The amount goes to SpellMoney as the text it is, which is rounded
 * exactly in decimal; a double would be rounded as a double instead.
 *
 * Build it from the root of a clone, after installing letrado as
 * docs/c-cpp.md shows:
 *   cc docs/examples/spell_money.c $(pkg-config --cflags --libs letrado_money) \
 *     -o spell_money
 */
#include <stdio.h>
#include <stdlib.h>

#include "letrado_money.h"

/* Prints the words for amount in currency; 0 when the library gives none.
 * The block is the caller's, like TranslateNumberToWords's: lock it to read
 * the text, unlock it, and free it with GlobalFree. */
static int SpellAmount(const char *amount, const char *currency) {
  HGLOBAL block = SpellMoney(amount, currency, LETRADO_MONEY_UTF8);
  const char *text;
  int read = 0;
  if (block == NULL) {
    return 0; /* nothing was allocated: nothing to free */
  }
  text = (const char *)GlobalLock(block);
  if (text != NULL) {
    puts(text); /* UTF-8 already, as asked */
    GlobalUnlock(block);
    read = 1;
  }
  GlobalFree(block);
  return read;
}

int main(int argc, char **argv) {
  int i;
  int ok = 1;
  if (argc < 3) {
    fputs("usage: spell_money CURRENCY AMOUNT...\n", stderr);
    return EXIT_FAILURE;
  }
  for (i = 2; i < argc; ++i) {
    if (!SpellAmount(argv[i], argv[1])) {
      fprintf(stderr, "letrado gave no text for %s in %s\n", argv[i], argv[1]);
      ok = 0;
    }
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
