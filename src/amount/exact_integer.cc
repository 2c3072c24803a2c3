#include "amount/exact_integer.h"

#include <cassert>
#include <limits>

namespace {

// A finite whole double >= 1 as an odd mantissa times a power of two.
BinaryWhole Decompose(double x) {
  const BinaryWhole parts = BinaryParts(x);
  const int trailing_zeros = __builtin_ctzll(parts.mantissa);
  return {parts.mantissa >> trailing_zeros, parts.exponent + trailing_zeros};
}

int BitWidth(std::uint64_t v) { return 64 - __builtin_clzll(v); }

}  // namespace

// x = mx * 2^ex and y = my * 2^ey with my odd and below 2^47 (5^20 is the
// largest odd part of a power of ten the amounts use). Then
//   x mod y = ((x >> ey) mod my) * 2^ey + (x mod 2^ey),
// where every term is a whole number a double holds, so their sum is the
// exact remainder, which a double also holds.
double ExactFmodOfLarge(double x, double y) {
  assert(y >= 1.0 && y <= 1e20);
  if (!(x <= std::numeric_limits<double>::max())) return std::numeric_limits<double>::quiet_NaN();
  const BinaryWhole dividend = Decompose(x);
  const BinaryWhole divisor = Decompose(y);
  const int ey = divisor.exponent;
  const std::uint64_t my = divisor.mantissa;

  if (dividend.exponent < ey) {
    const int low_bits = ey - dividend.exponent;
    const std::uint64_t high = dividend.mantissa >> low_bits;
    const std::uint64_t low = (dividend.mantissa & ((std::uint64_t{1} << low_bits) - 1))
                              << dividend.exponent;
    return static_cast<double>(high % my) * static_cast<double>(std::uint64_t{1} << ey) +
           static_cast<double>(low);
  }

  // (mx * 2^(ex - ey)) mod my, doubling as many bits at a time as stay
  // below 2^64.
  const int step = 64 - BitWidth(my);
  std::uint64_t remainder = dividend.mantissa % my;
  for (int shift = dividend.exponent - ey; shift > 0; shift -= step) {
    const int bits = shift < step ? shift : step;
    remainder = (remainder << bits) % my;
  }
  return static_cast<double>(remainder) * static_cast<double>(std::uint64_t{1} << ey);
}
