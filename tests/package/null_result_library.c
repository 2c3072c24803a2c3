/* A libletrado.so whose export gives a null result for every amount, and
 * whose memory calls abort: the guides' examples are run against it to show
 * that a host takes NULL as a failure, reports it, and never locks or frees
 * the null handle. */
#include <stdlib.h>

#include "letrado.h"

HGLOBAL TranslateNumberToWords(double amount, int places) {
  (void)amount;
  (void)places;
  return NULL;
}

void *GlobalLock(HGLOBAL block) {
  (void)block;
  abort();
}

BOOL GlobalUnlock(HGLOBAL block) {
  (void)block;
  abort();
}

HGLOBAL GlobalFree(HGLOBAL block) {
  (void)block;
  abort();
}
