// exact_integer.h - floor, remainder and integer conversion of the doubles
// that hold whole numbers: the rounded amount, its integral part, its
// fraction value and its thousands groups.
//
// ExactFloor(x)    floor(x) for x >= 0, NaN or +infinity (which it returns
//                  as they are).
// ExactFmod(x, y)  fmod(x, y) for a whole x >= 0 (or NaN or +infinity, which
//                  give NaN) and a whole divisor 1 <= y <= 10^20. fmod is
//                  exact, and so is this: the result is the true remainder.
//                  Whole numbers below 2^64 take a single integer division;
//                  larger ones are reduced through their binary mantissa
//                  and exponent instead of fmod's bit-at-a-time loop.
// WholeToUnsigned(x)  x truncated toward zero for 0 <= x < 2^64; 0 for a NaN
//                  and anything else (converting those is undefined in C++).
// BinaryParts(x)   a finite double x >= 1 as its 53-bit mantissa and the
//                  power of two it is scaled by: x == mantissa * 2^exponent.
// Example: ExactFmod(1e21, 1000.0) == 0.0, ExactFmod(0x1p70, 1e20)
//          == 80591165533389373440.0 (that is, 2^70 - 11 * 10^20).
#ifndef LETRADO_AMOUNT_EXACT_INTEGER_H
#define LETRADO_AMOUNT_EXACT_INTEGER_H

#include <cstdint>
#include <cstring>

constexpr double TwoTo52 = 4503599627370496.0;
constexpr double TwoTo64 = 18446744073709551616.0;

inline double ExactFloor(double x) {
  if (!(x < TwoTo52)) return x;
  return static_cast<double>(static_cast<std::int64_t>(x)) > x
             ? static_cast<double>(static_cast<std::int64_t>(x) - 1)
             : static_cast<double>(static_cast<std::int64_t>(x));
}

inline std::uint64_t WholeToUnsigned(double x) {
  return (x >= 0.0 && x < TwoTo64) ? static_cast<std::uint64_t>(x) : 0;
}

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

double ExactFmodOfLarge(double x, double y);

inline double ExactFmod(double x, double y) {
  if (x < TwoTo64 && y < TwoTo64) {
    return static_cast<double>(static_cast<std::uint64_t>(x) % static_cast<std::uint64_t>(y));
  }
  if (x < y) return x;
  return ExactFmodOfLarge(x, y);
}

#endif
