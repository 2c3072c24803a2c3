// ieee_double.h - a double's binary parts: the 53-bit mantissa and the power
// of two it is scaled by.
//
// BinaryParts(x)  a finite double x >= 1 as its 53-bit mantissa (the hidden
//                 bit included) and exponent: x == mantissa * 2^exponent.
// Decompose(x)    a finite whole double x >= 1 as an odd mantissa times a
//                 power of two: the same product with the mantissa's
//                 trailing zero bits moved into the exponent.
// TwoTo52         from here up every double is a whole number;
// TwoTo53         below here every whole number is a double;
// TwoTo64         the first double beyond the 64-bit integers.
// Example: BinaryParts(6.0) == {0x18000000000000, -50};
//          Decompose(6.0) == {3, 1}.
#ifndef LETRADO_AMOUNT_IEEE_DOUBLE_H
#define LETRADO_AMOUNT_IEEE_DOUBLE_H

#include <cstdint>
#include <cstring>

constexpr double TwoTo52 = 4503599627370496.0;
constexpr double TwoTo53 = 9007199254740992.0;
constexpr double TwoTo64 = 18446744073709551616.0;

struct BinaryWhole {
  std::uint64_t mantissa;
  int exponent;
};

inline BinaryWhole BinaryParts(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return {(bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52),
          static_cast<int>((bits >> 52) & 0x7FF) - 1075};
}

inline BinaryWhole Decompose(double x) {
  const BinaryWhole parts = BinaryParts(x);
  const int trailingZeros = __builtin_ctzll(parts.mantissa);
  return {parts.mantissa >> trailingZeros, parts.exponent + trailingZeros};
}

#endif
