#include "amount/exact_integer.h"

#include <cassert>
#include <limits>

namespace {

constexpr double TwoTo32 = 4294967296.0;

int BitWidth(std::uint64_t v) { return 64 - __builtin_clzll(v); }

// An integer below 2^53 as a double, exactly, from its two 32-bit halves.
inline double ToDouble(std::uint64_t v) {
  return static_cast<double>(static_cast<std::uint32_t>(v >> 32)) * TwoTo32 +
         static_cast<double>(static_cast<std::uint32_t>(v));
}

// 2^exponent for 0 <= exponent <= 30.
inline double PowerOfTwo(int exponent) {
  assert(exponent >= 0 && exponent <= 30);
  return static_cast<double>(1 << exponent);
}

}  // namespace

// x = mx * 2^ex and y = 10^p = 5^p * 2^p, so my = 5^p (below 2^47) and
// ey = p (at most 20). Then
//   x mod y = ((x >> ey) mod my) * 2^ey + (x mod 2^ey),
// where every term is a whole number a double holds, so their sum is the
// exact remainder, which a double also holds.
void ExactFmodOfLarge(double x, double y, double& remainder) {
  assert(IsScaleOfPlaces(y));
  if (!(x <= std::numeric_limits<double>::max())) {
    remainder = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const BinaryWhole dividend = Decompose(x);
  const BinaryWhole divisor = Decompose(y);
  const int ey = divisor.exponent;
  const std::uint64_t my = divisor.mantissa;

  if (dividend.exponent < ey) {
    const int lowBits = ey - dividend.exponent;
    const std::uint64_t high = dividend.mantissa >> lowBits;
    const std::uint64_t low = (dividend.mantissa & ((std::uint64_t{1} << lowBits) - 1))
                              << dividend.exponent;
    remainder = ToDouble(high % my) * PowerOfTwo(ey) + ToDouble(low);
    return;
  }

  // (mx * 2^(ex - ey)) mod my, doubling as many bits at a time as stay
  // below 2^64.
  const int step = 64 - BitWidth(my);
  std::uint64_t rest = dividend.mantissa % my;
  for (int shift = dividend.exponent - ey; shift > 0; shift -= step) {
    const int bits = shift < step ? shift : step;
    rest = (rest << bits) % my;
  }
  remainder = ToDouble(rest) * PowerOfTwo(ey);
}
