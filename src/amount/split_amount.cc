#include "amount/split_amount.h"

#include <cassert>
#include <cstdint>

#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

AmountParts SplitAmount(double amount, int places) {
  assert(places >= 0 && places <= MaxDecimalPlaces);
  const double scale = PowersOfTen[places];
  const double scaled = amount * scale;
  const double rounded = ExactFloor(scaled + 0.5);
  // Below 2^52 the quotient rounded/scale lies closer to its whole part than
  // half a unit in its last place away from the next whole number, so its
  // floor is the integer quotient, and one integer division gives both parts.
  if (rounded < TwoTo52) {
    if (rounded < scale) return {0.0, rounded};
    const std::uint64_t whole = static_cast<std::uint64_t>(rounded);
    const std::uint64_t divisor = static_cast<std::uint64_t>(scale);
    return {static_cast<double>(whole / divisor), static_cast<double>(whole % divisor)};
  }
  return {ExactFloor(rounded / scale), ExactFmod(rounded, scale)};
}
