// The library's one export: sign, places, rounding, and the hand-over of the
// result block to the caller.
#include <cstdlib>
#include <limits>
#include <string_view>

#include "amount/group_list.h"
#include "amount/powers_of_ten.h"
#include "amount/split_amount.h"
#include "platform/fp_guard.h"
#include "platform/result_block.h"
#include "wording/amount_sentence.h"
#include "wording/fraction_text.h"
#include "wording/zero_text.h"

namespace {

// Without places a negative amount that rounds to zero has no sign.
HGLOBAL ZeroForm(std::string_view fraction, bool minus) {
  const ResultBlock block = OpenResultBlock(ZeroTextSize(fraction, minus));
  if (block.text != nullptr) MakeZeroText(block.text, fraction, minus);
  return HandOverResultBlock(block);
}

HGLOBAL AmountInWords(double integral, bool negative, std::string_view fraction) {
  const GroupList list = SplitIntoGroups(integral);
  SpelledGroups spelled;
  if (list.count == 0 || !SpellGroups(list, spelled)) return nullptr;
  const ResultBlock block = OpenResultBlock(AmountTextSize(spelled, fraction.size(), negative));
  if (block.text != nullptr) JoinAmountText(block.text, spelled, fraction, negative);
  FreeGroupWords(spelled);
  return HandOverResultBlock(block);
}

// The whole text of the amount, or null: a call never hands over a text
// that names another amount or lacks a piece.
HGLOBAL Translate(double amount, int places) {
  // A NaN compares false with everything, so it counts as negative; -0.0
  // compares equal to zero and does not.
  const bool negative = !(amount >= 0.0);
  if (negative) amount = -amount;
  // NaN and the infinities have no words.
  if (!(amount <= std::numeric_limits<double>::max())) return nullptr;
  if (places > MaxDecimalPlaces) places = MaxDecimalPlaces;
  if (places < 0) places = 0;

  // An amount whose scaled value overflows rounds to an infinite integral
  // part; from 10^39 up there are more groups than scale words.
  const AmountParts parts = SplitAmount(amount, places);
  if (!(parts.integral <= LargestWordedIntegral)) return nullptr;

  char* fraction = FormatFractionText(parts.fraction, places);
  if (places > 0 && fraction == nullptr) return nullptr;
  const std::string_view fractionText{fraction, FractionTextLength(places)};
  HGLOBAL block = parts.integral == 0.0 ? ZeroForm(fractionText, negative && places > 0)
                                        : AmountInWords(parts.integral, negative, fractionText);
  std::free(fraction);
  return block;
}

}  // namespace

extern "C" LETRADO_API void* LETRADO_CALL TranslateNumberToWords(double amount, int places) {
  // Before any arithmetic on the amount, even the sign test: the host's
  // floating-point state must neither change the result nor trap.
  const CallerFloatState callerFloatState = EnterLibraryFloatState();
  HGLOBAL block = Translate(amount, places);
  RestoreCallerFloatState(callerFloatState);
  return block;
}
