#include "entry/core_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "amount/group_list.h"
#include "amount/powers_of_ten.h"
#include "wording/amount_sentence.h"
#include "wording/fraction_text.h"
#include "wording/zero_text.h"

namespace {

// Without places a negative amount that rounds to zero has no sign.
bool WriteZeroText(std::string_view fraction, bool minus, OpenCoreText open, void* context) {
  char* text = open(ZeroTextSize(fraction, minus), context);
  if (text == nullptr) return false;
  MakeZeroText(text, fraction, minus);
  return true;
}

bool WriteAmountInWords(double integral, bool negative, std::string_view fraction,
                        OpenCoreText open, void* context) {
  const GroupList list = SplitIntoGroups(integral);
  SpelledGroups spelled;
  if (list.count == 0 || !SpellGroups(list, spelled)) return false;
  char* text = open(AmountTextSize(spelled, fraction.size(), negative), context);
  if (text != nullptr) JoinAmountText(text, spelled, fraction, negative);
  FreeGroupWords(spelled);
  return text != nullptr;
}

}  // namespace

CoreRefusal ReadCoreAmount(double amount, int places, CoreAmount* core) {
  // A NaN compares false with everything, so it counts as negative; -0.0
  // compares equal to zero and does not.
  core->negative = !(amount >= 0.0);
  if (core->negative) amount = -amount;
  // NaN and the infinities have no words.
  if (amount != amount) return CoreRefusal::NotANumber;
  if (!(amount <= std::numeric_limits<double>::max())) return CoreRefusal::Infinite;
  if (places > MaxDecimalPlaces) places = MaxDecimalPlaces;
  if (places < 0) places = 0;
  core->places = places;

  // An amount whose scaled value overflows rounds to an infinite integral
  // part; from 10^39 up there are more groups than scale words.
  core->parts = SplitAmount(amount, places);
  if (!(core->parts.integral <= LargestWordedIntegral)) {
    return std::isinf(core->parts.integral) ? CoreRefusal::ScaledOverflow : CoreRefusal::TooLarge;
  }
  return CoreRefusal::None;
}

bool WriteCoreText(const CoreAmount& core, OpenCoreText open, void* context) {
  char* fraction = FormatFractionText(core.parts.fraction, core.places);
  if (core.places > 0 && fraction == nullptr) return false;
  const std::string_view fractionText{fraction, FractionTextLength(core.places)};
  const bool written =
      core.parts.integral == 0.0
          ? WriteZeroText(fractionText, core.negative && core.places > 0, open, context)
          : WriteAmountInWords(core.parts.integral, core.negative, fractionText, open, context);
  std::free(fraction);
  return written;
}
