/* letrado_money.h read alone, and with letrado.h before or after it
 * (LETRADO_MONEY_HEADER_ORDER 1 or 2): each must declare what a host
 * needs, the stand-in memory calls off Windows included, once. Linked
 * against the library and run, every call must give its text or 0 as a
 * cause: the program's exit status counts those that did not. */
#if LETRADO_MONEY_HEADER_ORDER == 1
#  include "letrado.h"
#endif
#include "letrado_money.h"
#include <string.h>
#if LETRADO_MONEY_HEADER_ORDER == 2
#  include "letrado.h"
#endif

/* Calls the library from plain C and tallies wrong answers in this one counter, which main
   returns. Functions that return a memory block go through ExpectText, which also frees it; those
   that fill a buffer or return a cause are judged by their return value through Expect. Compiling
   and linking are part of the test, since each name used must be declared and found. */
static int failures = 0;

/* Counts and goes on, so one wrong answer does not hide those after it. */
static void Expect(int ok) {
  if (!ok) ++failures;
}

/* Takes over the block, which must not be used afterwards. GlobalFree returns NULL on success; the
   guard keeps a NULL block from being freed and counted twice. */
static void ExpectText(HGLOBAL block) {
  Expect(block != NULL);
  if (block != NULL) Expect(GlobalFree(block) == NULL);
}

int main(void) {
  /* Shared by the calls that write into a buffer, each overwriting the last; only their return
     values are checked. */
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const char *name = LetradoCauseName(LETRADO_CAUSE_COUNT - 1);
  const char *text = LetradoCauseText(LETRADO_CAUSE_NONE);
  const char *currencies = LetradoMoneyCurrencies();
  /* Starts at a value other than -1, so the later check shows that the call wrote to it. */
  int where = 0;
  ExpectText(
      SpellMoney("1", "MXN", LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8));
  ExpectText(SpellMoneyDouble(1.0, "", LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII));
  ExpectText(SpellMoneyForm("1", "PEN", 0, LETRADO_FORM_SUNAT));
  ExpectText(SpellMoneyDoubleForm(1.0, "COP", 0, LETRADO_FORM_M_CTE));
  ExpectText(ChequeLines("UN PESO", 0, 10, 10, LETRADO_CHEQUE_MAX_LINES, '*'));
  Expect(LetradoMoneyCause("1", "MXN", 0, LETRADO_FORM_MX) == LETRADO_CAUSE_NONE);
  Expect(LetradoMoneyDoubleCause(1.0, "USD", 0, LETRADO_FORM_ME) == LETRADO_CAUSE_NONE);
  Expect(LetradoCoreCause(1.0, 2) == LETRADO_CAUSE_NONE);
  Expect(LetradoChequeLinesCause("UNO", 0, LETRADO_CHEQUE_MAX_WIDTH, 1, 1, 0) ==
         LETRADO_CAUSE_NONE);
  Expect(name != NULL && text != NULL && currencies != NULL);
  Expect(LetradoSpellMoneyInto(buffer, (int)sizeof buffer, "1", "EUR", 0, LETRADO_FORM_CON) > 0);
  Expect(LetradoSpellMoneyDoubleInto(buffer, (int)sizeof buffer, 1.0, "GBP", 0,
                                     LETRADO_FORM_CENTS_WORDS) > 0);
  Expect(LetradoSpellInto(buffer, (int)sizeof buffer, 1.0, 2) > 0);
  /* The result is the length of the text: 3 for "UNO". */
  Expect(LetradoChequeLinesInto(buffer, (int)sizeof buffer, "UNO", 0, 3, 3, 1, 0) == 3);
  /* Two lines filled to width 4 and one character between them make 4 + 1 + 4 = 9. The size passed
     is the macro's own, which must therefore be enough. */
  Expect(LetradoChequeLinesInto(buffer, (int)LETRADO_CHEQUE_LINES_SIZE(strlen("UNO DOS"), 4, 4, 2),
                                "UNO DOS", 0, 4, 4, 2, '*') == 9);
  Expect(LetradoMoneyNamedForm("sunat") != NULL &&
         strcmp(LetradoMoneyNamedForm("sunat"), LETRADO_FORM_SUNAT) == 0);
  Expect(LetradoMoneyFormNames() != NULL);
  ExpectText(SpellNumber("21.5", LETRADO_MONEY_FEMININE | LETRADO_MONEY_DECIMAL_POINT));
  ExpectText(SpellOrdinal("21", LETRADO_MONEY_APOCOPE | LETRADO_MONEY_CAPITALIZE));
  ExpectText(SpellDate("2025-03-01", LETRADO_MONEY_NOTARIAL | LETRADO_MONEY_TITLE));
  /* "uno" has 3 letters and, below, "primera" has 7. */
  Expect(LetradoSpellNumberInto(buffer, (int)sizeof buffer, "1", 0) == 3);
  Expect(LetradoSpellOrdinalInto(buffer, (int)sizeof buffer, "1", LETRADO_MONEY_FEMININE) == 7);
  Expect(LetradoSpellDateInto(buffer, (int)sizeof buffer, "2025-05-01", LETRADO_MONEY_DAY_FIRST) >
         0);
  Expect(LetradoReadMoney(buffer, (int)sizeof buffer, "UN PESO", "MXN", 0, &where) == 4 &&
         where == -1);
  /* The position may be NULL; the 4 characters are those of "1000". */
  Expect(LetradoReadMoney(buffer, (int)sizeof buffer, "mil", "", LETRADO_READ_CORE, NULL) == 4);
  Expect(LetradoCheckMoney("1", "MXN", "UN PESO", LETRADO_MONEY_UTF8) == LETRADO_CAUSE_NONE);
  (void)LETRADO_NUMBER_MAX_DECIMALS;
  (void)LETRADO_ORDINAL_MAX;
  (void)LETRADO_MONEY_MAX_AMOUNT_TEXT;
  (void)LETRADO_MONEY_MAX_AMOUNT_LENGTH;
  (void)LETRADO_MONEY_MAX_INTEGRAL_DIGITS;
  (void)LETRADO_MONEY_MAX_FORM_LENGTH;
  (void)LETRADO_FORM_FRACTION;
  /* Far fewer than 256 checks run, so the count cannot wrap to 0 where a system keeps only eight
     bits of the status. */
  return failures;
}
