// shortest_digits.h - the decimal a double stands for: its shortest
// round-trip digits, the ones std::to_chars gives in its shortest form.
//
// ShortestDigits(bits) takes the 64 bits of a finite double and gives the
// fewest significant digits D (at most 17) and the exponent E such that
// D * 10^E reads back, rounding to nearest, to exactly that double; among
// several with that few digits, the one nearest the double's exact value,
// and of two as near, the one whose last digit is even. Zero gives D = 0,
// E = 0. The sign is not part of it.
// Example: 0.285 (0x3FD23D70A3D70A3D) -> D 285, E -3;
//          1e+21 -> D 1, E 21; 5e-324 -> D 5, E -324.
//
// It is exact integer arithmetic on the mantissa and exponent: no
// floating-point instruction runs, so no state the host left the FPU or SSE
// unit in can change or trap it. The doubles of amounts (whole ones below
// 2^53, and the others down to 2^-72 whose digits end within 19 places)
// take a few 128-bit products (amount_digits.h); the rest, and those,
// ExactShortestDigits: the free-format digit generation of Steele and
// White, with the interval of decimals that round to the double held as
// big integers, which gives the same digits for every double, only more
// slowly.
#ifndef LETRADO_MONEY_SHORTEST_DIGITS_H
#define LETRADO_MONEY_SHORTEST_DIGITS_H

#include <cstdint>

#include "money/short_decimal.h"

// ShortestDecimal(shortest) writes out the digits of a decimal that
// ShortestDigits gave (without leading zeros, "0" for zero) with their
// power of ten: the digits std::to_chars(first, last, value,
// std::chars_format::scientific) writes, whatever notation a printer would
// choose, since an exponent is only notation. A whole double is not its
// exact binary value where that has more digits.
// Example: 1e+21 -> "1", 21; 0.285 -> "285", -3;
//          1.0000000000000002e17 -> "10000000000000002", 1 (the double
//          itself is 100000000000000016).
struct DoubleDecimal {
  char digits[24];
  int count;
  int exponent;
};

DoubleDecimal ShortestDecimal(ShortDecimal shortest);

// Whether the double with these bits is finite (not NaN, not an infinity).
bool IsFiniteDouble(std::uint64_t bits);

ShortDecimal ShortestDigits(std::uint64_t bits);
ShortDecimal ExactShortestDigits(std::uint64_t bits);

#endif
