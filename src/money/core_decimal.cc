#include "money/core_decimal.h"

#include <cstring>
#include <string_view>

#include "letrado_money.h"
#include "money/exact_decimal.h"
#include "money/money_call.h"

namespace {

// A digit before the integral part for the carry, the integral part as
// typed, and the places.
constexpr std::size_t MaxRoundedDigits = 1 + LETRADO_MONEY_MAX_AMOUNT_LENGTH + MaxDecimalPlaces;

bool AnyDigitNotZero(const char* digits, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (digits[i] != '0') return true;
  }
  return false;
}

// The groups of three digits of a whole number written without leading
// zeros, units first; none for an empty one (zero).
GroupList GroupsOf(const char* digits, std::size_t length) {
  GroupList groups;
  groups.count = 0;
  while (length > 0) {
    const std::size_t first = length > 3 ? length - 3 : 0;
    unsigned value = 0;
    for (std::size_t i = first; i < length; ++i) value = value * 10 + (digits[i] - '0');
    groups.values[groups.count++] = value;
    length = first;
  }
  return groups;
}

}  // namespace

int ReadCoreDecimal(const char* amount, int places, CoreDecimal* decimal) {
  if (places < 0 || places > MaxDecimalPlaces) return LETRADO_CAUSE_PLACES_RANGE;
  DecimalDigits typed;
  const int cause = ReadAmountOrCause(amount, &typed);
  if (cause != LETRADO_CAUSE_NONE) return cause;

  // The digits kept, a zero before them for the carry and zeros after the
  // fraction up to the places; then one unit of the last place more when
  // the first digit dropped is 5 or above.
  const std::size_t kept = static_cast<std::size_t>(places);
  const std::size_t typedKept = typed.fractionLength < kept ? typed.fractionLength : kept;
  char digits[MaxRoundedDigits];
  std::size_t length = 0;
  digits[length++] = '0';
  std::memcpy(digits + length, typed.integral, typed.integralLength);
  length += typed.integralLength;
  if (typedKept > 0) std::memcpy(digits + length, typed.fraction, typedKept);
  std::memset(digits + length + typedKept, '0', kept - typedKept);
  length += kept;
  if (typed.fractionLength > kept && typed.fraction[kept] >= '5') {
    std::size_t at = length;
    while (digits[--at] == '9') digits[at] = '0';
    ++digits[at];
  }

  const std::size_t integralEnd = 1 + typed.integralLength;
  std::size_t first = 0;
  while (first < integralEnd && digits[first] == '0') ++first;
  if (integralEnd - first > LETRADO_MAX_INTEGRAL_DIGITS) return LETRADO_CAUSE_TOO_LARGE;

  decimal->negative = typed.negative && (AnyDigitNotZero(typed.integral, typed.integralLength) ||
                                         AnyDigitNotZero(typed.fraction, typed.fractionLength));
  decimal->places = places;
  decimal->groups = GroupsOf(digits + first, integralEnd - first);
  decimal->fractionLength =
      WriteFractionDigitsText(digits + integralEnd, places, decimal->fraction);
  return LETRADO_CAUSE_NONE;
}

std::size_t WriteCoreDecimal(const CoreDecimal& decimal, OpenCoreText open, void* context) {
  return WriteCoreWordsInPlace(decimal.negative, decimal.places, decimal.groups,
                               std::string_view(decimal.fraction, decimal.fractionLength), open,
                               context);
}
