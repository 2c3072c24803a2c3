#include "money/amount_digits.h"

#include "platform/target.h"

namespace {

constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 52;

// The places tried: 10^19 is the last power of ten below 2^64.
constexpr int MostPlaces = 19;
constexpr auto PowersOfTen = [] {
  struct Table {
    std::uint64_t power[MostPlaces + 1];
  } table{};
  std::uint64_t power = 1;
  for (int p = 0; p <= MostPlaces; ++p, power *= 10) table.power[p] = power;
  return table;
}();

// The double's denominator 2^shift is at most 2^124, so that four times a
// remainder below it still fits in 128 bits; that is every double from
// 2^-72 up.
constexpr int MostShift = 124;

// A 128-bit number as two halves, for the few steps the search takes.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

// n >> shift for 0 < shift < 128.
Wide ShiftRight(Wide n, int shift) {
  if (shift >= 64) return {0, n.high >> (shift - 64)};
  return {n.high >> shift, (n.low >> shift) | (n.high << (64 - shift))};
}

// n mod 2^shift for 0 < shift < 128.
Wide LowBits(Wide n, int shift) {
  if (shift >= 64) return {n.high & ((std::uint64_t{1} << (shift - 64)) - 1), n.low};
  return {0, n.low & ((std::uint64_t{1} << shift) - 1)};
}

// 2^shift - n for n <= 2^shift, 0 < shift < 128.
Wide Complement(Wide n, int shift) {
  const std::uint64_t powerHigh = shift >= 64 ? std::uint64_t{1} << (shift - 64) : 0;
  const std::uint64_t powerLow = shift >= 64 ? 0 : std::uint64_t{1} << shift;
  const std::uint64_t borrow = powerLow < n.low ? 1 : 0;
  return {powerHigh - n.high - borrow, powerLow - n.low};
}

// Whether distance * factor < limit (or <=, where ties are allowed), for
// factor 2 or 4 and a limit below 2^64.
bool Within(Wide distance, std::uint64_t factor, std::uint64_t limit, bool tiesFit) {
  if (distance.high != 0 || distance.low >= (std::uint64_t{1} << 62)) return false;
  const std::uint64_t scaled = distance.low * factor;
  return tiesFit ? scaled <= limit : scaled < limit;
}

ShortDecimal WithoutTrailingZeros(std::uint64_t digits, int exponent) {
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace

bool AmountDigits(std::uint64_t bits, ShortDecimal* out) {
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  // Zero and the subnormals take the exact generation.
  if (biased == 0) return false;
  const std::uint64_t stored = bits & FractionMask;
  const std::uint64_t mantissa = stored | HiddenBit;
  // value = mantissa / 2^shift.
  const int shift = 1075 - biased;
  if (shift < 0 || shift > MostShift) return false;

  // A whole double below 2^53: the doubles next to it are at most 1 away,
  // so no other whole number, and no number with fewer digits, reads back
  // to it.
  if (shift == 0) {
    *out = WithoutTrailingZeros(mantissa, 0);
    return true;
  }
  if (shift <= 52 && (mantissa & ((std::uint64_t{1} << shift) - 1)) == 0) {
    *out = WithoutTrailingZeros(mantissa >> shift, 0);
    return true;
  }

  // The decimals that read back to the value lie within half the step to
  // the next double (2^-shift) above it and half the step below, which at
  // a power of two is half as long; an even mantissa wins the ties of
  // rounding to nearest, so the ends belong to it.
  const bool tiesFit = (mantissa & 1) == 0;
  const std::uint64_t lowFactor = stored == 0 ? 4 : 2;

  // p places at a time, from the fewest: value * 10^p = q + rest / 2^shift,
  // and the candidates are q and q + 1 (times 10^-p), at distances rest and
  // 2^shift - rest (over 10^p * 2^shift) from the value; one reads back
  // when its distance is below 10^p / 2 (10^p / 4 below a power of two).
  // These are the generation's candidates at each place, tried in its order:
  // a value that is not whole is at least a step from every whole number,
  // so none fits at the units or above, and the first place where one fits
  // gives the shortest digits, and of two the nearer.
  for (int p = 1; p <= MostPlaces; ++p) {
    const std::uint64_t power = PowersOfTen.power[p];
    const WideProduct product = MultiplyWide(mantissa, power);
    const Wide scaled{product.high, product.low};
    const Wide quotient = ShiftRight(scaled, shift);
    if (quotient.high != 0) return false;
    const Wide rest = LowBits(scaled, shift);
    const Wide other = Complement(rest, shift);
    const bool lowFits = Within(rest, lowFactor, power, tiesFit);
    const bool highFits = Within(other, 2, power, tiesFit);
    if (!lowFits && !highFits) continue;
    std::uint64_t digits = quotient.low;
    if (lowFits && highFits) {
      // The nearer; of two as near, the even one.
      const bool below = rest.high != other.high ? rest.high < other.high : rest.low < other.low;
      const bool tie = rest.high == other.high && rest.low == other.low;
      if (!below && !(tie && digits % 2 == 0)) ++digits;
    } else if (highFits) {
      ++digits;
    }
    if (digits == 0) return false;
    *out = WithoutTrailingZeros(digits, -p);
    return true;
  }
  return false;
}
