/* letrado_money.h read alone, and with letrado.h before or after it
 * (LETRADO_MONEY_HEADER_ORDER 1 or 2): each must declare what a host
 * needs, the stand-in memory calls off Windows included, once. */
#if LETRADO_MONEY_HEADER_ORDER == 1
#  include "letrado.h"
#endif
#include "letrado_money.h"
#if LETRADO_MONEY_HEADER_ORDER == 2
#  include "letrado.h"
#endif

int main(void) {
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  HGLOBAL block = SpellMoney("1", "MXN", LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8);
  HGLOBAL other = SpellMoneyDouble(1.0, "", LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII);
  HGLOBAL form = SpellMoneyForm("1", "PEN", 0, LETRADO_FORM_SUNAT);
  HGLOBAL doubleForm = SpellMoneyDoubleForm(1.0, "COP", 0, LETRADO_FORM_M_CTE);
  HGLOBAL lines = ChequeLines("UN PESO", 0, 10, 10, LETRADO_CHEQUE_MAX_LINES, '*');
  int causes = LetradoMoneyCause("1", "MXN", 0, LETRADO_FORM_MX) +
               LetradoMoneyDoubleCause(1.0, "USD", 0, LETRADO_FORM_ME) + LetradoCoreCause(1.0, 2) +
               LetradoChequeLinesCause("UNO", 0, LETRADO_CHEQUE_MAX_WIDTH, 1, 1, 0);
  const char *texts[3];
  texts[0] = LetradoCauseName(LETRADO_CAUSE_COUNT - 1);
  texts[1] = LetradoCauseText(LETRADO_CAUSE_NONE);
  texts[2] = LetradoMoneyCurrencies();
  causes += LetradoSpellMoneyInto(buffer, (int)sizeof buffer, "1", "EUR", 0, LETRADO_FORM_CON) +
            LetradoSpellMoneyDoubleInto(buffer, (int)sizeof buffer, 1.0, "GBP", 0,
                                        LETRADO_FORM_CENTS_WORDS) +
            LetradoSpellInto(buffer, (int)sizeof buffer, 1.0, 2) +
            LetradoChequeLinesInto(buffer, (int)sizeof buffer, "UNO", 0, 3, 3, 1, 0);
  (void)LETRADO_MONEY_MAX_AMOUNT_TEXT;
  (void)LETRADO_MONEY_MAX_AMOUNT_LENGTH;
  (void)LETRADO_MONEY_MAX_INTEGRAL_DIGITS;
  (void)LETRADO_MONEY_MAX_FORM_LENGTH;
  (void)LETRADO_FORM_FRACTION;
  (void)texts;
  (void)causes;
  GlobalFree(lines);
  GlobalFree(doubleForm);
  GlobalFree(form);
  GlobalFree(other);
  return GlobalFree(block) == NULL ? 0 : 1;
}
