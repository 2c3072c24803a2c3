#include "money/exact_decimal.h"

#include "letrado_money.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A digit's value, and above 9 for any other byte.
std::uint32_t DigitValue(char c) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

// The digits of a run from `first` up to its end, at most `limit` bytes
// ahead; the run's length.
std::size_t DigitRun(const char* first, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && IsDigit(first[length])) ++length;
  return length;
}

// The rounded amount from its integral part (below 10^18 + 1) and its
// fraction's `places` digits.
void HoldRounded(std::uint64_t value, std::uint32_t fraction, bool negative,
                 RoundedAmount* rounded) {
  for (std::uint32_t& block : rounded->blocks) block = 0;
  rounded->fraction = fraction;
  rounded->negative = negative && (fraction != 0 || value != 0);
  if (value <= 0xFFFFFFFFu) {
    // One 32-bit division, also on 32-bit processors.
    const std::uint32_t small = static_cast<std::uint32_t>(value);
    rounded->blocks[0] = small % BlockBase;
    rounded->blocks[1] = small / BlockBase;
  } else {
    for (int i = 0; value != 0; ++i) {
      rounded->blocks[i] = static_cast<std::uint32_t>(value % BlockBase);
      value /= BlockBase;
    }
  }
}

// 10^0 .. 10^18.
constexpr std::uint64_t PowerOfTen(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

}  // namespace

bool RoundedAmount::IntegralIsZero() const {
  for (std::uint32_t block : blocks) {
    if (block != 0) return false;
  }
  return true;
}

bool RoundedAmount::IntegralIsOne() const {
  for (int i = 1; i < BlockCount; ++i) {
    if (blocks[i] != 0) return false;
  }
  return blocks[0] == 1;
}

bool RoundedAmount::IntegralIsWholeMillions() const {
  if (blocks[0] != 0) return false;
  for (int i = 1; i < BlockCount; ++i) {
    if (blocks[i] != 0) return true;
  }
  return false;
}

bool ReadAmountText(const char* text, DecimalDigits* digits) {
  if (text == nullptr) return false;
  std::size_t left = LETRADO_MONEY_MAX_AMOUNT_TEXT;
  const char* at = text;
  digits->negative = false;
  if (*at == '-') {
    digits->negative = true;
    ++at;
    --left;
  }
  const std::size_t integral = DigitRun(at, left);
  if (integral == 0) return false;
  digits->integral = at;
  digits->integralLength = integral;
  at += integral;
  left -= integral;
  digits->fraction = at;
  digits->fractionLength = 0;
  if (left > 0 && *at == '.') {
    ++at;
    --left;
    const std::size_t fraction = DigitRun(at, left);
    if (fraction == 0) return false;
    digits->fraction = at;
    digits->fractionLength = fraction;
    at += fraction;
    left -= fraction;
  }
  // The text must end here. With the limit used up this reads the byte
  // just past it, which exists: the 100 bytes before it were not NUL.
  return *at == '\0';
}

bool HasFraction(const DecimalDigits& digits) {
  for (std::size_t i = 0; i < digits.fractionLength; ++i) {
    if (digits.fraction[i] != '0') return true;
  }
  return false;
}

bool RoundToPlaces(const DecimalDigits& digits, int places, RoundedAmount* rounded) {
  std::size_t skip = 0;
  while (skip + 1 < digits.integralLength && digits.integral[skip] == '0') ++skip;
  const char* integral = digits.integral + skip;
  const std::size_t integralLength = digits.integralLength - skip;
  if (integralLength > static_cast<std::size_t>(MaxIntegralDigits)) return false;

  for (std::uint32_t& block : rounded->blocks) block = 0;
  // Blocks of six digits from the right: the highest takes what is left
  // over, each one below it six digits.
  std::size_t at = 0;
  int block = static_cast<int>((integralLength - 1) / BlockDigits);
  std::size_t take = integralLength - static_cast<std::size_t>(block) * BlockDigits;
  for (; block >= 0; --block, take = BlockDigits) {
    std::uint32_t value = 0;
    for (std::size_t end = at + take; at < end; ++at) {
      value = value * 10 + static_cast<std::uint32_t>(integral[at] - '0');
    }
    rounded->blocks[block] = value;
  }

  std::uint32_t fraction = 0;
  std::uint32_t scale = 1;
  for (int i = 0; i < places; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    const std::uint32_t digit =
        at < digits.fractionLength ? static_cast<std::uint32_t>(digits.fraction[at] - '0') : 0;
    fraction = fraction * 10 + digit;
    scale *= 10;
  }
  const std::size_t dropped = static_cast<std::size_t>(places);
  const bool up = dropped < digits.fractionLength && digits.fraction[dropped] >= '5';
  if (up && ++fraction == scale) {
    fraction = 0;
    int i = 0;
    while (i < BlockCount && ++rounded->blocks[i] == BlockBase) {
      rounded->blocks[i] = 0;
      ++i;
    }
    // 999...9.5 to 10^39: the top block holds three digits only.
    if (i == BlockCount || rounded->blocks[BlockCount - 1] >= 1000) return false;
  }
  rounded->fraction = fraction;
  rounded->negative = digits.negative && (fraction != 0 || !rounded->IntegralIsZero());
  return true;
}

Short ReadShortAmount(const char* text, int places, RoundedAmount* rounded, bool* fractional) {
  if (text == nullptr) return Short::Malformed;
  const char* at = text;
  const bool negative = *at == '-';
  if (negative) ++at;
  const char* const integral = at;
  // The run is read two digits a step (the second byte is read only after
  // a digit, so never past the NUL), up to 20 digits at most: past 18 the
  // value wraps (unsigned, harmlessly) and is not used, since the general
  // way takes the amount.
  std::uint64_t value = 0;
  while (at - integral <= ShortIntegralDigits) {
    const std::uint32_t first = DigitValue(at[0]);
    if (first > 9) break;
    const std::uint32_t second = DigitValue(at[1]);
    if (second > 9) {
      value = value * 10 + first;
      ++at;
      break;
    }
    value = value * 100 + (first * 10 + second);
    at += 2;
  }
  if (at == integral) return Short::Malformed;
  if (at - integral > ShortIntegralDigits) return Short::Long;

  // The first `places` fraction digits, the one after them that decides
  // the rounding, and whether any is nonzero; at most the text's limit.
  std::uint32_t fraction = 0;
  bool up = false;
  bool nonzero = false;
  int count = 0;
  if (*at == '.' && places == 2 && IsDigit(at[1]) && IsDigit(at[2]) && at[3] == '\0') {
    // Exactly the cents, as cheques have them.
    fraction =
        static_cast<std::uint32_t>(at[1] - '0') * 10 + static_cast<std::uint32_t>(at[2] - '0');
    nonzero = fraction != 0;
    count = 2;
    at += 3;
  } else if (*at == '.') {
    ++at;
    const char* const first = at;
    const char* const end = text + LETRADO_MONEY_MAX_AMOUNT_TEXT;
    for (; at < end && IsDigit(*at); ++at) {
      const std::uint32_t digit = static_cast<std::uint32_t>(*at - '0');
      if (count < places) {
        fraction = fraction * 10 + digit;
        ++count;
      } else if (at - first == places) {
        up = digit >= 5;
      }
      nonzero = nonzero || digit != 0;
    }
    if (at == first) return Short::Malformed;
  }
  // With the limit used up this reads the byte just past it, which exists:
  // the 100 bytes before it were not NUL.
  if (*at != '\0') return Short::Malformed;
  for (; count < places; ++count) fraction *= 10;

  if (up && ++fraction == (places == 0 ? 1u : 100u)) {
    fraction = 0;
    ++value;  // below 10^18 + 1
  }
  HoldRounded(value, fraction, negative, rounded);
  *fractional = nonzero;
  return Short::Rounded;
}

bool RoundScaledDigits(std::uint64_t digits, int exponent, bool negative, int places,
                       RoundedAmount* rounded, bool* fractional) {
  constexpr std::uint64_t DigitsBound = PowerOfTen(17);
  if (exponent >= 0) {
    // Whole: below 10^17 times at most 10 stays within the short way.
    if (exponent > ShortIntegralDigits - 17) {
      std::uint64_t value = digits;
      for (int i = 0; i < exponent; ++i) {
        if (value >= PowerOfTen(ShortIntegralDigits - 1)) return false;
        value *= 10;
      }
      HoldRounded(value, 0, negative, rounded);
    } else {
      HoldRounded(digits * PowerOfTen(exponent), 0, negative, rounded);
    }
    *fractional = false;
    return true;
  }
  // With more than 17 places every digit lies in the fraction, and from 18
  // places beyond the kept ones every digit is dropped, the first of them a
  // zero: the amount rounds to zero.
  const int fractionDigits = -exponent;
  const std::uint64_t scale = fractionDigits <= 17 ? PowerOfTen(fractionDigits) : DigitsBound;
  const std::uint64_t whole = fractionDigits <= 17 ? digits / scale : 0;
  const std::uint64_t rest = fractionDigits <= 17 ? digits - whole * scale : digits;
  std::uint64_t value = whole;
  std::uint32_t fraction = 0;
  if (fractionDigits <= places) {
    fraction = static_cast<std::uint32_t>(rest * PowerOfTen(places - fractionDigits));
  } else if (fractionDigits - places <= 17) {
    const std::uint64_t dropped = PowerOfTen(fractionDigits - places);
    fraction = static_cast<std::uint32_t>(rest / dropped);
    // Half up: the first dropped digit 5 or more.
    if (rest - fraction * dropped >= dropped / 2 && ++fraction == PowerOfTen(places)) {
      fraction = 0;
      ++value;
    }
  }
  HoldRounded(value, fraction, negative, rounded);
  *fractional = rest != 0;
  return true;
}
