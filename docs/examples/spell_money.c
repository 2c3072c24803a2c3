/* spell_money.c - the money forms of letrado from C.
 *
 * Spells the amounts given on the command line, as they are typed, in the
 * currency named first (an upper-case ISO 4217 code: MXN, USD, EUR, ...)
 * and prints each text in UTF-8, one a line. An amount the library gives
 * no text for (a malformed or unknown amount or code: a null result) is
 * reported on standard error with the library's cause, and the exit status
 * is then 1.
 *
 *   spell_money MXN 0.285   ->   cero pesos 29/100 M.N.
 *
 * The amount goes to SpellMoney as the text it is, which is rounded
 * exactly in decimal; a double would be rounded as a double instead.
 *
 * Options, before the currency:
 *   --upper                    the text in upper case, accents kept
 *   --form FORM                the line as a country prints it, through
 *                              SpellMoneyForm: a named form (the names
 *                              LetradoMoneyFormNames gives: fraction, mx,
 *                              sunat, m-cte...) or a template such as
 *                              "SON {words} {noun}"
 *   --cheque FIRST WIDTH LINES the text laid out by ChequeLines on LINES
 *                              ruled lines, the first FIRST characters wide
 *                              and the others WIDTH, filled with '*'
 *
 *   spell_money --upper --form sunat PEN 118.50
 *     ->   CIENTO DIECIOCHO CON 50/100 SOLES
 *   spell_money --upper --form mx --cheque 30 40 2 MXN 1234.56
 *     ->   MIL DOSCIENTOS TREINTA Y *****
 *          CUATRO PESOS 56/100 M.N. ***************
 *
 * Build it from the root of a clone, after installing letrado as
 * docs/c-cpp.md shows:
 *   cc docs/examples/spell_money.c $(pkg-config --cflags --libs letrado_money) \
 *     -o spell_money
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "letrado_money.h"

/* A named form's template, which the library gives for its name; any
 * other form is handed over as the template it is. */
static const char *NamedForm(const char *form) {
  const char *named = LetradoMoneyNamedForm(form);
  return named != NULL ? named : form;
}

/* The cheque's ruled lines; lines 0 when the text goes out as it is. */
struct Cheque {
  int firstWidth;
  int width;
  int lines;
};

/* Prints the text of a result block and frees it; 0 for a null result.
 * The block is the caller's, like TranslateNumberToWords's: lock it to read
 * the text, unlock it, and free it with GlobalFree. */
static int PrintBlock(HGLOBAL block) {
  const char *text;
  int read = 0;
  if (block == NULL) {
    return 0; /* nothing was allocated: nothing to free */
  }
  text = (const char *)GlobalLock(block);
  if (text != NULL) {
    puts(text); /* UTF-8 already, as asked; a cheque's lines end in "\n" */
    GlobalUnlock(block);
    read = 1;
  }
  GlobalFree(block);
  return read;
}

/* Says that amount got no text, with the library's cause when it has one
 * (none when memory ran out); gives 0. */
static int Report(const char *amount, const char *currency, int cause) {
  fprintf(stderr, "letrado gave no text for %s in %s", amount, currency);
  if (cause != LETRADO_CAUSE_NONE) {
    fprintf(stderr, ": %s", LetradoCauseText(cause));
  }
  fputc('\n', stderr);
  return 0;
}

/* Prints the words for amount in currency, laid on the cheque's lines when
 * it has some; 0, reported, when there is no text. A null form is
 * SpellMoney's own. */
static int SpellAmount(const char *amount, const char *currency, unsigned options, const char *form,
                       const struct Cheque *cheque) {
  HGLOBAL words = SpellMoneyForm(amount, currency, options, form);
  HGLOBAL laid;
  const char *text;
  int cause = LETRADO_CAUSE_NONE;
  if (words == NULL) {
    return Report(amount, currency, LetradoMoneyCause(amount, currency, options, form));
  }
  if (cheque->lines == 0) {
    return PrintBlock(words) || Report(amount, currency, LETRADO_CAUSE_NONE);
  }
  text = (const char *)GlobalLock(words);
  if (text == NULL) {
    GlobalFree(words);
    return Report(amount, currency, LETRADO_CAUSE_NONE);
  }
  /* The widths count characters, so the UTF-8 text says so. */
  laid =
      ChequeLines(text, LETRADO_MONEY_UTF8, cheque->firstWidth, cheque->width, cheque->lines, '*');
  if (laid == NULL) {
    cause = LetradoChequeLinesCause(text, LETRADO_MONEY_UTF8, cheque->firstWidth, cheque->width,
                                    cheque->lines, '*');
  }
  GlobalUnlock(words);
  GlobalFree(words);
  return PrintBlock(laid) || Report(amount, currency, cause);
}

/* A width or a count of lines, whole and positive; the library checks its
 * bounds. */
static int ReadCount(const char *text, int *count) {
  char *end;
  long value = strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || value < 1 || value > 100000L) {
    return 0;
  }
  *count = (int)value;
  return 1;
}

int main(int argc, char **argv) {
  unsigned options = LETRADO_MONEY_UTF8;
  const char *form = NULL;
  const char *currency;
  struct Cheque cheque = {0, 0, 0};
  int i = 1;
  int ok = 1;
  for (;;) {
    if (i < argc && strcmp(argv[i], "--upper") == 0) {
      options |= LETRADO_MONEY_UPPER;
      i += 1;
    } else if (i + 1 < argc && strcmp(argv[i], "--form") == 0) {
      form = NamedForm(argv[i + 1]);
      i += 2;
    } else if (i + 3 < argc && strcmp(argv[i], "--cheque") == 0) {
      if (!ReadCount(argv[i + 1], &cheque.firstWidth) || !ReadCount(argv[i + 2], &cheque.width) ||
          !ReadCount(argv[i + 3], &cheque.lines)) {
        fputs("spell_money: --cheque takes three whole numbers: FIRST WIDTH LINES\n", stderr);
        return EXIT_FAILURE;
      }
      i += 4;
    } else {
      break;
    }
  }
  if (argc - i < 2 || argv[i][0] == '-') {
    fprintf(stderr,
            "usage: spell_money [--upper] [--form FORM] [--cheque FIRST WIDTH LINES] "
            "CURRENCY AMOUNT...\nFORM is a template or one of: %s\n",
            LetradoMoneyFormNames());
    return EXIT_FAILURE;
  }
  currency = argv[i];
  for (i = i + 1; i < argc; ++i) {
    if (!SpellAmount(argv[i], currency, options, form, &cheque)) {
      ok = 0;
    }
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
