#include "amount/split_amount.h"

#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

AmountParts SplitAmount(double amount, int places) {
  const double scale = PowersOfTen[places];
  const double scaled = amount * scale;
  const double rounded = ExactFloor(scaled + 0.5);
  return {ExactFloor(rounded / scale), ExactFmod(rounded, scale)};
}
