/*
 * Builds failure text from the library's own name and message for a cause code, substituting
 * out-of-memory when the code reports none.
 */
#include "cause.h"

#include "letrado_money.h"

namespace letrado_cli {

std::string CauseReason(int cause) {
  const int named = cause == LETRADO_CAUSE_NONE ? LETRADO_CAUSE_OUT_OF_MEMORY : cause;
  return std::string(LetradoCauseName(named)) + " (" + LetradoCauseText(named) + ")";
}

bool IsAmountCause(int cause) {
  return cause == LETRADO_CAUSE_MALFORMED_AMOUNT || cause == LETRADO_CAUSE_AMOUNT_TOO_LONG;
}

}  // namespace letrado_cli
