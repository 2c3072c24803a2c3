// powers_of_ten.h - the scale of each number of decimal places.
//
// MaxDecimalPlaces is the export's LETRADO_MAX_PLACES (20), and
// PowersOfTen[p] is exactly 10^p for p in 0..MaxDecimalPlaces. Every one of
// them is a double without rounding (10^22 is the last that is), so the
// table gives what an exact pow(10.0, p) gives, without depending on the C
// runtime's pow. Example: PowersOfTen[2] == 100.0.
// WholePowersOfTen[p] is the same power as an integer, for p up to
// LargestWholePowerBelowTwoTo53 (10^15; 10^16 lies above 2^53).
#ifndef LETRADO_AMOUNT_POWERS_OF_TEN_H
#define LETRADO_AMOUNT_POWERS_OF_TEN_H

#include <array>
#include <cstdint>

#include "letrado.h"

constexpr int MaxDecimalPlaces = LETRADO_MAX_PLACES;

// 10^22 is the last power of ten a double holds exactly.
static_assert(MaxDecimalPlaces <= 22, "every scale is an exact double");
constexpr double PowersOfTen[MaxDecimalPlaces + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
    1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20,
};

constexpr int LargestWholePowerBelowTwoTo53 = 15;
constexpr auto WholePowersOfTen = [] {
  std::array<std::uint64_t, LargestWholePowerBelowTwoTo53 + 1> powers{};
  for (int p = 0; p <= LargestWholePowerBelowTwoTo53; ++p) {
    powers[p] = static_cast<std::uint64_t>(PowersOfTen[p]);
  }
  return powers;
}();

#endif
