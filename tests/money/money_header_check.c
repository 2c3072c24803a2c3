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
  HGLOBAL block = SpellMoney("1", "MXN", LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8);
  HGLOBAL other = SpellMoneyDouble(1.0, "", 0);
  (void)LETRADO_MONEY_MAX_AMOUNT_TEXT;
  GlobalFree(other);
  return GlobalFree(block) == NULL ? 0 : 1;
}
