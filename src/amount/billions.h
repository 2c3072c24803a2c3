// billions.h - the decimal digits of a large whole double, nine at a time.
//
// BillionsOf(x, billions) writes the whole number 0 <= x < 2^130 in base
// 10^9: all MaxBillions digits, least significant first (the unused ones
// 0), and returns how many are significant (0 for zero). Anything else
// (NaN, infinities, 2^130 and up, negative numbers) gives all zeros and 0.
// Every digit is exact: from 2^53 up they are the digits of the double's
// own integer, what printf("%.0f") prints.
// Example: BillionsOf(0x1p70, b) == 3 with b == {411303424, 591620717, 1180, 0, 0}
//          (2^70 is 1 180 591 620 717 411 303 424).
#ifndef LETRADO_AMOUNT_BILLIONS_H
#define LETRADO_AMOUNT_BILLIONS_H

#include <cstdint>

constexpr int MaxBillions = 5;

int BillionsOf(double x, std::uint32_t (&billions)[MaxBillions]);

#endif
