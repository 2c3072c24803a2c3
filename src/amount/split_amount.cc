#include "amount/split_amount.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "amount/exact_integer.h"
#include "amount/ieee_double.h"
#include "amount/powers_of_ten.h"
#include "platform/target.h"

#if LETRADO_WIDE_CONVERSIONS
namespace {

__extension__ typedef unsigned __int128 Uint128;

// n / d for n < 2^53 and d = 10^places, by a multiplication: with 2^s the
// least power of two >= d, k = 53 + s and m = ceil(2^k / d), m * d exceeds
// 2^k by e < d, so n * m / 2^k exceeds n / d by n * e / (d * 2^k), which is
// below 1 / d since n * e < 2^53 * 2^s. Added to n / d = q + r / d with
// r <= d - 1, that stays below q + 1: the shifted product is q. m is below
// 2^54, so the product fits in 128 bits.
struct Reciprocal {
  std::uint64_t multiplier;
  int shift;
};

constexpr auto Reciprocals = [] {
  std::array<Reciprocal, LargestWholePowerBelowTwoTo53 + 1> table{};
  for (int p = 0; p <= LargestWholePowerBelowTwoTo53; ++p) {
    const std::uint64_t power = WholePowersOfTen[p];
    int s = 0;
    while ((std::uint64_t{1} << s) < power) ++s;
    const Uint128 scaled = Uint128{1} << (53 + s);
    table[p] = {static_cast<std::uint64_t>((scaled + power - 1) / power), 53 + s};
  }
  return table;
}();

std::uint64_t QuotientBelowTwoTo53(std::uint64_t n, int places) {
  const Reciprocal r = Reciprocals[places];
  return static_cast<std::uint64_t>((Uint128{n} * r.multiplier) >> r.shift);
}

}  // namespace
#endif

AmountParts SplitAmount(double amount, int places) {
  assert(places >= 0 && places <= MaxDecimalPlaces);
  const double scale = PowersOfTen[places];
  const double scaled = amount * scale;
  const double halfUp = scaled + 0.5;
#if LETRADO_WIDE_CONVERSIONS
  // Below 2^53 the truncation of a value >= 0 is its floor, and the rounded
  // amount, its quotient by 10^places and the remainder are integers that
  // doubles hold exactly; the quotient of the doubles below has the same
  // floor. A scale above 2^53 (16 places and more) leaves a quotient of 0.
  if (halfUp < TwoTo53) {
    const auto rounded = static_cast<std::int64_t>(halfUp);
    if (places > LargestWholePowerBelowTwoTo53) return {0.0, static_cast<double>(rounded)};
    const auto power = static_cast<std::int64_t>(WholePowersOfTen[places]);
    const auto integral = static_cast<std::int64_t>(
        QuotientBelowTwoTo53(static_cast<std::uint64_t>(rounded), places));
    return {static_cast<double>(integral), static_cast<double>(rounded - integral * power)};
  }
#endif
  const double rounded = ExactFloor(halfUp);
  // Below 2^53 the quotient rounded/scale lies closer to its whole part than
  // half a unit in its last place away from the next whole number, so its
  // floor is the integer quotient; the product of that by the scale, and
  // the difference from the rounded amount, are then whole numbers below
  // 2^53, which doubles hold exactly.
  if (rounded < TwoTo53) {
    const double integral = ExactFloor(rounded / scale);
    return {integral, rounded - integral * scale};
  }
  return {ExactFloor(rounded / scale), ExactFmod(rounded, scale)};
}
