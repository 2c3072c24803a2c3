#include "money/exact_decimal.h"

#include "letrado_money.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a run from `first` up to its end, at most `limit` bytes
// ahead; the run's length.
std::size_t DigitRun(const char* first, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && IsDigit(first[length])) ++length;
  return length;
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
