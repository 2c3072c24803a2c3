#include "amount/split_amount.h"

#include <cassert>

#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

AmountParts SplitAmount(double amount, int places) {
  assert(places >= 0 && places <= MaxDecimalPlaces);
  const double scale = PowersOfTen[places];
  const double scaled = amount * scale;
  const double rounded = ExactFloor(scaled + 0.5);
  // Below 2^52 the quotient rounded/scale lies closer to its whole part than
  // half a unit in its last place away from the next whole number, so its
  // floor is the integer quotient; the product of that by the scale, and
  // the difference from the rounded amount, are then whole numbers below
  // 2^52, which doubles hold exactly.
  if (rounded < TwoTo52) {
    const double integral = ExactFloor(rounded / scale);
    return {integral, rounded - integral * scale};
  }
  return {ExactFloor(rounded / scale), ExactFmod(rounded, scale)};
}
