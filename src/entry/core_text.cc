/*
 * Turns a double into its wording in two stages. ReadCoreAmount refuses or rounds the amount and
 * fills a CoreAmount; a writer then spells it into the buffer that the open callback returns for
 * the size it is given. WriteCoreText works through allocated pieces that it frees,
 * WriteCoreTextInPlace through a stack buffer. Both finish in WriteZeroText or WriteAmountInWords,
 * and a null buffer from open makes the result 0.
 */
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
std::size_t WriteZeroText(bool negative, int places, std::string_view fraction, OpenCoreText open,
                          void* context) {
  // With 2 places, -0.001 rounds to zero and still keeps its minus.
  const bool minus = negative && places > 0;
  char* text = open(ZeroTextSize(fraction, minus), context);
  return text != nullptr ? MakeZeroText(text, fraction, minus) : 0;
}

std::size_t WriteAmountInWords(bool negative, const SpelledGroups& spelled,
                               std::string_view fraction, OpenCoreText open, void* context) {
  if (spelled.count == 0) return 0;
  char* text = open(AmountTextSize(spelled, fraction.size(), negative), context);
  return text != nullptr ? JoinAmountText(text, spelled, fraction, negative) : 0;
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
  // Clamping keeps SplitAmount's index inside PowersOfTen: 25 becomes 20. The clamped value is
  // stored so that the writers use the places the fraction was split with.
  if (places > MaxDecimalPlaces) places = MaxDecimalPlaces;
  if (places < 0) places = 0;
  core->places = places;

  // An amount whose scaled value overflows rounds to an infinite integral
  // part; from 10^39 up there are more groups than scale words.
  core->parts = SplitAmount(amount, places);
  // At 20 places 1e300 overflows when scaled, giving ScaledOverflow; 1e40 at 2 places stays finite
  // and gives TooLarge.
  if (!(core->parts.integral <= LargestWordedIntegral)) {
    return std::isinf(core->parts.integral) ? CoreRefusal::ScaledOverflow : CoreRefusal::TooLarge;
  }
  return CoreRefusal::None;
}

std::size_t WriteCoreText(const CoreAmount& core, OpenCoreText open, void* context) {
  char* fraction = FormatFractionText(core.parts.fraction, core.places);
  // With 0 places null is the normal result; otherwise it means the allocation failed.
  if (core.places > 0 && fraction == nullptr) return 0;
  const std::string_view fractionText{fraction, FractionTextLength(core.places)};
  std::size_t written = 0;
  if (core.parts.integral == 0.0) {
    written = WriteZeroText(core.negative, core.places, fractionText, open, context);
  } else {
    SpelledGroups spelled;
    if (SpellGroups(SplitIntoGroups(core.parts.integral), spelled)) {
      written = WriteAmountInWords(core.negative, spelled, fractionText, open, context);
      FreeGroupWords(spelled);
    }
  }
  std::free(fraction);
  return written;
}

std::size_t WriteCoreTextInPlace(const CoreAmount& core, OpenCoreText open, void* context) {
  // Sized for MaxDecimalPlaces, so core.places must already be clamped.
  char fraction[FractionTextLength(MaxDecimalPlaces)];
  const std::string_view fractionText{
      fraction, WriteFractionText(core.parts.fraction, core.places, fraction)};
  GroupList groups;
  groups.count = 0;
  if (core.parts.integral != 0.0) {
    groups = SplitIntoGroups(core.parts.integral);
    // An empty list means zero to WriteCoreWordsInPlace, so a nonzero integral part that gives no
    // groups has to stop here.
    if (groups.count == 0) return 0;
  }
  return WriteCoreWordsInPlace(core.negative, core.places, groups, fractionText, open, context);
}

std::size_t WriteCoreWordsInPlace(bool negative, int places, const GroupList& groups,
                                  std::string_view fraction, OpenCoreText open, void* context) {
  if (groups.count == 0) return WriteZeroText(negative, places, fraction, open, context);
  SpelledGroups spelled;
  SpellGroupsInPlace(groups, spelled);
  return WriteAmountInWords(negative, spelled, fraction, open, context);
}
