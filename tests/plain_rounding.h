// plain_rounding.h - the rounding of an amount to its places written
// plainly with the C library's pow, floor and fmod, each step rounded to
// double before the next: the reference the library's faster arithmetic
// must match bit for bit.
//
// PlainRound(magnitude, places) takes an amount >= 0 (or NaN or +infinity)
// and places 0..20, and gives
//   rounded  = floor(magnitude * 10^places + 0.5)
//   integral = floor(rounded / 10^places),  fraction = fmod(rounded, 10^places)
// Example: PlainRound(0.15, 1) == {0, 2}: 0.15 * 10 is exactly 1.5.
#ifndef LETRADO_TESTS_PLAIN_ROUNDING_H
#define LETRADO_TESTS_PLAIN_ROUNDING_H

#include <cmath>

struct PlainRounding {
  double integral;
  double fraction;
};

inline PlainRounding PlainRound(double magnitude, int places) {
  const double scale = std::pow(10.0, places);
  // volatile: the product is rounded to double before 0.5 is added, even
  // where the compiler could keep it wider.
  volatile double scaled = magnitude * scale;
  const double rounded = std::floor(scaled + 0.5);
  return {std::floor(rounded / scale), std::fmod(rounded, scale)};
}

#endif
