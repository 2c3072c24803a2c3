/* A libletrado_money.so.1 whose exports give a null result for every
 * amount: the guides' examples are run against it, beside the null
 * libletrado.so.1 (whose memory calls abort), to show that a host of the
 * money forms takes NULL as a failure, reports it, and never locks or frees
 * the null handle. */
#include "letrado_money.h"

HGLOBAL SpellMoney(const char *amount, const char *currency, unsigned options) {
  (void)amount;
  (void)currency;
  (void)options;
  return NULL;
}

HGLOBAL SpellMoneyDouble(double amount, const char *currency, unsigned options) {
  (void)amount;
  (void)currency;
  (void)options;
  return NULL;
}
