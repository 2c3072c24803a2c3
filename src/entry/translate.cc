// The library's one export: sign, places, rounding, and the hand-over of the
// result block to the caller.
#include <cstdlib>

#include "amount/fraction_text.h"
#include "amount/powers_of_ten.h"
#include "amount/split_amount.h"
#include "entry/zero_text.h"
#include "platform/fp_guard.h"
#include "wording/amount_sentence.h"
#include "wording/vocabulary.h"

extern "C" LETRADO_API void* LETRADO_CALL TranslateNumberToWords(double amount,
                                                                 int places) {
  // Before any arithmetic on the amount, even the sign test: the host's
  // floating-point state must neither change the result nor trap.
  const CallerFloatState callerFloatState = EnterLibraryFloatState();
  // A NaN compares false with everything, so it counts as negative; -0.0
  // compares equal to zero and does not.
  const bool negative = !(amount >= 0.0);
  if (negative) amount = -amount;
  if (places > MaxDecimalPlaces) places = MaxDecimalPlaces;
  if (places < 0) places = 0;

  const AmountParts parts = SplitAmount(amount, places);
  char* fraction = FormatFractionText(parts.fraction, places);
  // The integral part is never below zero; a NaN one, like zero, takes the
  // zero form. Without places a negative amount that rounds to zero is
  // plain "cero".
  HGLOBAL block = !(parts.integral > 0.0)
                      ? MakeZeroText(OnesWords[0], fraction, negative && places > 0)
                      : MakeAmountText(parts.integral, negative, fraction);
  std::free(fraction);
  RestoreCallerFloatState(callerFloatState);
  return block;
}
