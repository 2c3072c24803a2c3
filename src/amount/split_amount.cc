#include "amount/split_amount.h"

#include <cassert>
#include <cstdint>

#include "amount/exact_integer.h"
#include "amount/ieee_double.h"
#include "amount/powers_of_ten.h"
#include "amount/target_arithmetic.h"

AmountParts SplitAmount(double amount, int places) {
  assert(places >= 0 && places <= MaxDecimalPlaces);
  const double scale = PowersOfTen[places];
  const double scaled = amount * scale;
  const double halfUp = scaled + 0.5;
  // Where the target splits the rounded amount with integers, below 2^53;
  // the quotient of the doubles below has the same floor.
  AmountParts parts;
  if (SplitBelowTwoTo53(halfUp, places, parts.integral, parts.fraction)) return parts;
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
