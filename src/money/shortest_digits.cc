#include "money/shortest_digits.h"

#include <cassert>

#include "money/amount_digits.h"

namespace {

// A nonnegative integer of up to 40 * 32 bits: enough for every scaled
// value, margin and power below, whose largest is about 2^1080 (the
// smallest subnormal's denominator 2^1076, times 10 while a digit is made).
class BigNumber {
 public:
  static constexpr int Limbs = 40;

  explicit BigNumber(std::uint64_t value = 0) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    used_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      assert(used_ < Limbs);
      limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
  }

  void MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyBy(1000000000u);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 10;
    MultiplyBy(rest);
  }

  void ShiftLeft(int bits) {
    if (used_ == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    assert(used_ + whole + 1 <= Limbs);
    limbs_[used_ + whole] = 0;
    for (int i = used_ - 1; i >= 0; --i) {
      const std::uint32_t limb = limbs_[i];
      if (part != 0) limbs_[i + whole + 1] |= limb >> (32 - part);
      limbs_[i + whole] = part != 0 ? limb << part : limb;
    }
    for (int i = 0; i < whole; ++i) limbs_[i] = 0;
    used_ += whole + 1;
    Trim();
  }

  // this -= other, other <= this.
  void Subtract(const BigNumber& other) {
    std::int64_t borrow = 0;
    for (int i = 0; i < used_; ++i) {
      std::int64_t difference =
          std::int64_t{limbs_[i]} - (i < other.used_ ? std::int64_t{other.limbs_[i]} : 0) - borrow;
      borrow = difference < 0 ? 1 : 0;
      if (difference < 0) difference += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    assert(borrow == 0);
    Trim();
  }

  void Add(const BigNumber& other) {
    std::uint64_t carry = 0;
    const int longest = used_ > other.used_ ? used_ : other.used_;
    for (int i = 0; i < longest; ++i) {
      const std::uint64_t sum = std::uint64_t{i < used_ ? limbs_[i] : 0u} +
                                (i < other.used_ ? other.limbs_[i] : 0u) + carry;
      limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    used_ = longest;
    if (carry != 0) {
      assert(used_ < Limbs);
      limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
  }

  friend int Compare(const BigNumber& a, const BigNumber& b) {
    if (a.used_ != b.used_) return a.used_ < b.used_ ? -1 : 1;
    for (int i = a.used_ - 1; i >= 0; --i) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
  }

  std::uint32_t limbs_[Limbs] = {};
  int used_ = 0;
};

constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 52;

int BitLength(std::uint64_t value) {
  int length = 0;
  for (; value != 0; value >>= 1) ++length;
  return length;
}

// The candidate above: 9 + 1 at the first digit is 10, which is 1 with the
// next exponent.
ShortDecimal RoundedUp(std::uint64_t digits, int exponent) {
  ++digits;
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace

bool IsFiniteDouble(std::uint64_t bits) { return ((bits >> 52) & 0x7FF) != 0x7FF; }

ShortDecimal ShortestDigits(std::uint64_t bits) {
  ShortDecimal decimal;
  if (AmountDigits(bits, &decimal)) return decimal;
  return ExactShortestDigits(bits);
}

ShortDecimal ExactShortestDigits(std::uint64_t bits) {
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t stored = bits & FractionMask;
  if (biased == 0 && stored == 0) return {0, 0};
  const std::uint64_t mantissa = biased == 0 ? stored : stored | HiddenBit;
  const int binaryExponent = (biased == 0 ? 1 : biased) - 1075;
  const bool evenMantissa = (mantissa & 1) == 0;
  // At a power of two (other than the smallest normal) the double below is
  // half as far as the one above, so the interval of decimals that round to
  // it is lopsided: a quarter of the upper step below, a half above.
  const bool closerBelow = stored == 0 && biased > 1;

  // value = scaled / scale; the interval is (value - below/scale,
  // value + above/scale), its ends included for an even mantissa, which
  // wins the ties of rounding to nearest.
  BigNumber scaled(mantissa << (closerBelow ? 2 : 1));
  BigNumber above(closerBelow ? 2 : 1);
  BigNumber below(1);
  BigNumber scale(1);
  const int shift = binaryExponent - (closerBelow ? 2 : 1);
  if (shift >= 0) {
    scaled.ShiftLeft(shift);
    above.ShiftLeft(shift);
    below.ShiftLeft(shift);
  } else {
    scale.ShiftLeft(-shift);
  }

  // The decimal exponent k with 10^(k-1) <= value < 10^k, first estimated
  // from the binary one (log10(2) ~ 315653 / 2^20, a little under), then
  // corrected by comparing.
  const int log2 = BitLength(mantissa) - 1 + binaryExponent;
  int k = (log2 * 315653 >> 20) + 1;
  if (log2 < 0) k = -((-log2 * 315653) >> 20);
  if (k >= 0) {
    scale.MultiplyByPowerOfTen(k);
  } else {
    scaled.MultiplyByPowerOfTen(-k);
    above.MultiplyByPowerOfTen(-k);
    below.MultiplyByPowerOfTen(-k);
  }
  while (Compare(scaled, scale) >= 0) {
    scale.MultiplyBy(10);
    ++k;
  }
  for (;;) {
    BigNumber tenTimes = scaled;
    tenTimes.MultiplyBy(10);
    if (Compare(tenTimes, scale) >= 0) break;
    scaled = tenTimes;
    above.MultiplyBy(10);
    below.MultiplyBy(10);
    --k;
  }

  // Digit by digit, value / 10^(k-n) = digits + scaled / scale. The n-digit
  // candidates are digits (scaled/scale below the value) and digits + 1
  // ((scale - scaled)/scale above it); the first n where one of them lies
  // in the interval is the shortest, and of the two the nearer wins.
  std::uint64_t digits = 0;
  for (int n = 1;; ++n) {
    scaled.MultiplyBy(10);
    above.MultiplyBy(10);
    below.MultiplyBy(10);
    std::uint64_t digit = 0;
    while (Compare(scaled, scale) >= 0) {
      scaled.Subtract(scale);
      ++digit;
    }
    digits = digits * 10 + digit;
    const int exponent = k - n;

    const int lowSide = Compare(scaled, below);
    const bool lowFits = evenMantissa ? lowSide <= 0 : lowSide < 0;
    BigNumber upper = scaled;
    upper.Add(above);
    const int highSide = Compare(upper, scale);
    const bool highFits = evenMantissa ? highSide >= 0 : highSide > 0;
    if (lowFits && highFits) {
      BigNumber twice = scaled;
      twice.Add(scaled);
      const int side = Compare(twice, scale);
      if (side < 0 || (side == 0 && digits % 2 == 0)) return {digits, exponent};
      return RoundedUp(digits, exponent);
    }
    if (lowFits) return {digits, exponent};
    if (highFits) return RoundedUp(digits, exponent);
    assert(n < 17);
  }
}

DoubleDecimal ShortestDecimal(ShortDecimal shortest) {
  DoubleDecimal decimal;
  decimal.exponent = shortest.exponent;
  char reversed[sizeof decimal.digits];
  int length = 0;
  std::uint64_t value = shortest.digits;
  do {
    reversed[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < length; ++i) decimal.digits[i] = reversed[length - 1 - i];
  decimal.count = length;
  return decimal;
}
