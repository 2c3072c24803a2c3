/* A host of letrado_money.dll built from the Windows ZIP alone: it includes
 * the ZIP's letrado_money.h, links one of its import libraries
 * (libletrado_money.dll.a or letrado_money.lib) and writes the texts of a
 * few calls, one a line, or NULL. */
#include <stdio.h>

#include "letrado_money.h"

static void Show(HGLOBAL block) {
  if (block == NULL) {
    puts("NULL");
    return;
  }
  puts((const char *)GlobalLock(block));
  GlobalUnlock(block);
  GlobalFree(block);
}

int main(void) {
  Show(SpellMoney("123456.78", "MXN", 0));
  Show(SpellMoney("1000000", "MXN", LETRADO_MONEY_UPPER));
  Show(SpellMoney("31.21", "GBP", LETRADO_MONEY_CENTS_WORDS));
  Show(SpellMoney("21000", "", LETRADO_MONEY_UTF8));
  Show(SpellMoney("1,000.50", "MXN", 0));
  Show(SpellMoneyDouble(0.285, "MXN", 0));
  return 0;
}
