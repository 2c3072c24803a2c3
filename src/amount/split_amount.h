// split_amount.h - rounding an amount to its places and splitting it.
//
// SplitAmount(amount, places) takes a non-negative amount (or NaN or
// +infinity) and places in 0..MaxDecimalPlaces. With scale = 10^places it
// computes, each step rounded to double before the next:
//   rounded  = floor(amount * scale + 0.5)   rounding half up
//   fraction = fmod(rounded, scale)          0 .. scale - 1
//   integral = floor(rounded / scale)
// The product is rounded before 0.5 is added, so 0.15 with 1 place gives
// the fraction 2 (0.15 * 10 is exactly 1.5 as a double), and
// 0.49999999999999994 with 0 places rounds up to the integral 1.
// Example: SplitAmount(123456.78, 2) == {123456.0, 78.0}.
// An amount whose scaled value overflows gives an infinite integral part
// and a NaN fraction; a NaN amount gives NaN for both.
#ifndef LETRADO_AMOUNT_SPLIT_AMOUNT_H
#define LETRADO_AMOUNT_SPLIT_AMOUNT_H

struct AmountParts {
  double integral;
  double fraction;
};

AmountParts SplitAmount(double amount, int places);

#endif
