#include "amount/split_amount.h"

#include <cassert>
#include <cstdint>

#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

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
    const std::int64_t integral = rounded / power;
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
