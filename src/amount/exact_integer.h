// exact_integer.h - floor, remainder and decimal digits of the doubles that
// hold whole numbers: the rounded amount, its integral part, its fraction
// value and its thousands groups.
//
// ExactFloor(x)    floor(x) for x >= 0, NaN or +infinity (which it returns
//                  as they are), under any rounding mode.
// ExactFmod(x, y)  fmod(x, y) for a whole x >= 0 (or NaN or +infinity, which
//                  give NaN) and a whole divisor 1 <= y <= 10^20. fmod is
//                  exact, and so is this: the result is the true remainder.
//                  Below 2^53 it takes one division (of integers below
//                  2^64 on 64-bit targets); larger numbers are reduced
//                  through their binary mantissa and exponent instead of
//                  fmod's bit-at-a-time loop.
// BillionsOf(x, billions)
//                  the whole number 0 <= x < 2^130 in base 10^9: writes all
//                  MaxBillions digits, least significant first (the unused
//                  ones 0), and returns how many are significant (0 for
//                  zero). Anything else (NaN, infinities, 2^130 and up,
//                  negative numbers) gives all zeros and 0.
// BinaryParts(x)   a finite double x >= 1 as its 53-bit mantissa and the
//                  power of two it is scaled by: x == mantissa * 2^exponent.
// SmallWhole(x, whole)
//                  on 64-bit targets, a whole 0 <= x < 2^53 as an integer:
//                  true, with whole == x. False otherwise, and on every
//                  target without 64-bit conversions (32-bit x86).
// Example: ExactFmod(1e21, 1000.0) == 0.0, ExactFmod(0x1p70, 1e20)
//          == 80591165533389373440.0 (that is, 2^70 - 11 * 10^20);
//          BillionsOf(0x1p70, b) == 3 with b == {411303424, 591620717, 1180, 0, 0};
//          SmallWhole(1234.0, w) is true with w == 1234 on x86-64.
//
// On 32-bit x86 nothing here converts between a double and a 64-bit
// integer, and no function that is not inlined returns a double: either
// would go through the x87, whose precision and rounding belong to the
// caller. Doubles meet integers there only as 32-bit values, which SSE2
// converts itself.
#ifndef LETRADO_AMOUNT_EXACT_INTEGER_H
#define LETRADO_AMOUNT_EXACT_INTEGER_H

#include <cstdint>
#include <cstring>

// Whether the target converts between doubles and 64-bit integers in one
// instruction of its own (x86-64 and other 64-bit targets). 32-bit x86 has
// none: compilers convert through the x87 there, so the code below does
// without those conversions on it.
#if defined(__x86_64__) || defined(_M_X64) || defined(__aarch64__)
#  define LETRADO_WIDE_CONVERSIONS 1
#else
#  define LETRADO_WIDE_CONVERSIONS 0
#endif

#if !LETRADO_WIDE_CONVERSIONS && defined(__SSE2__)
#  include <emmintrin.h>
#endif

constexpr double TwoTo52 = 4503599627370496.0;
constexpr double TwoTo53 = 9007199254740992.0;
constexpr double TwoTo64 = 18446744073709551616.0;
constexpr double Billion = 1e9;
constexpr int MaxBillions = 5;

// From 2^52 up every double is whole. Below it, on 64-bit targets the
// truncation to an integer is the floor. Elsewhere adding and taking away
// 2^52 leaves x's nearest whole number in the current rounding, or the one
// on its other side: either way one of the two whole numbers around x, the
// larger of which the comparison corrects. Whether x was rounded up is as
// good as random, so the correction is the comparison's bit mask and-ed
// with 1.0 rather than a branch (which compilers make of plain code).
inline double ExactFloor(double x) {
  if (!(x < TwoTo52)) return x;
#if LETRADO_WIDE_CONVERSIONS
  return static_cast<double>(static_cast<std::int64_t>(x));
#else
  const double whole = (x + TwoTo52) - TwoTo52;
#  if defined(__SSE2__)
  const __m128d roundedUp = _mm_cmpgt_sd(_mm_set_sd(whole), _mm_set_sd(x));
  return whole - _mm_cvtsd_f64(_mm_and_pd(roundedUp, _mm_set_sd(1.0)));
#  else
  return whole > x ? whole - 1.0 : whole;
#  endif
#endif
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

// The remainder of a whole x >= 2^53 (or NaN or +infinity: NaN), through
// `remainder` so that no double is returned from a call.
void ExactFmodOfLarge(double x, double y, double& remainder);

// Below 2^53 the quotient's floor is the integer quotient (see
// BillionsOf), so the product and the difference below are whole numbers a
// double holds, computed exactly.
inline double ExactFmod(double x, double y) {
  if (x < y) return x;
#if LETRADO_WIDE_CONVERSIONS
  if (x < TwoTo64) {
    return static_cast<double>(static_cast<std::uint64_t>(x) % static_cast<std::uint64_t>(y));
  }
#endif
  if (x < TwoTo53) return x - ExactFloor(x / y) * y;
  double remainder;
  ExactFmodOfLarge(x, y, remainder);
  return remainder;
}

int BillionsOf(double x, std::uint32_t (&billions)[MaxBillions]);

// Every cheque amount and its fraction lie below 2^53; callers for which it
// gives false take BillionsOf.
inline bool SmallWhole(double x, std::uint64_t& whole) {
#if LETRADO_WIDE_CONVERSIONS
  if (x >= 0.0 && x < TwoTo53) {
    whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
    return true;
  }
#else
  (void)x;
  (void)whole;
#endif
  return false;
}

#endif
