// exact_integer.h - floor and remainder of the doubles that hold whole
// numbers: the rounded amount, its integral part and its fraction value.
//
// ExactFloor(x)    floor(x) for x >= 0, NaN or +infinity (which it returns
//                  as they are), under any rounding mode.
// ExactFmod(x, y)  fmod(x, y) for a whole x >= 0 (or NaN or +infinity, which
//                  give NaN) and a divisor y = 10^p with 0 <= p <= 20, the
//                  scale of a number of places; asserted. fmod is exact,
//                  and so is this: the result is the true remainder. Below
//                  2^53 it takes one division (of integers below 2^64 where
//                  the target has wide conversions); larger numbers are
//                  reduced through their binary mantissa and exponent
//                  instead of fmod's bit-at-a-time loop, which needs the
//                  divisor's odd part (5^p) below 2^47 and its power of two
//                  (2^p) at most 2^20.
// IsScaleOfPlaces(y)
//                  whether y is one of PowersOfTen, 10^0 .. 10^20: the
//                  divisors ExactFmod takes.
// SmallWhole(x, whole)
//                  where the target has wide conversions, a whole
//                  0 <= x < 2^53 as an integer: true, with whole == x.
//                  False otherwise, and on every target without them.
// SmallWhole32(x, whole)
//                  on every target, a whole 0 <= x < 2^31 as a 32-bit
//                  integer, which SSE2 and every 64-bit target convert in
//                  one instruction, and divide by constants without a call:
//                  true, with whole == x. False otherwise.
// Example: ExactFmod(1e21, 1000.0) == 0.0, ExactFmod(0x1p70, 1e20)
//          == 80591165533389373440.0 (that is, 2^70 - 11 * 10^20);
//          SmallWhole(1234.0, w) is true with w == 1234 on x86-64.
//
// No function here that is not inlined returns a double: that would go
// through the x87 on 32-bit x86, whose precision and rounding belong to the
// caller. What depends on the target is amount/target_arithmetic.h's.
#ifndef LETRADO_AMOUNT_EXACT_INTEGER_H
#define LETRADO_AMOUNT_EXACT_INTEGER_H

#include <cassert>
#include <cstdint>

#include "amount/ieee_double.h"
#include "amount/powers_of_ten.h"
#include "amount/target_arithmetic.h"

// From 2^52 up every double is whole.
inline double ExactFloor(double x) {
  if (!(x < TwoTo52)) return x;
  return FloorBelowTwoTo52(x);
}

// The remainder of a whole x >= 2^53 (or NaN or +infinity: NaN), through
// `remainder` so that no double is returned from a call.
void ExactFmodOfLarge(double x, double y, double& remainder);

inline bool IsScaleOfPlaces(double y) {
  for (double power : PowersOfTen) {
    if (y == power) return true;
  }
  return false;
}

// Below 2^53, with x = q * y + r and 0 <= r <= y - 1, the quotient x / y is
// at most q + 1 - 1/y, and rounding it moves it by at most half a unit in
// its last place, which is below (x / y) * 2^-53 < 1/y: the rounded
// quotient lies in [q, q + 1), so its floor is q, and q * y and x - q * y
// are whole numbers below 2^53, computed exactly.
inline double ExactFmod(double x, double y) {
  assert(IsScaleOfPlaces(y));
  if (x < y) return x;
  double remainder;
  if (RemainderBelowTwoTo64(x, y, remainder)) return remainder;
  if (x < TwoTo53) return x - ExactFloor(x / y) * y;
  ExactFmodOfLarge(x, y, remainder);
  return remainder;
}

// Every cheque amount and its fraction lie below 2^53; callers for which it
// gives false take BillionsOf.
inline bool SmallWhole(double x, std::uint64_t& whole) { return WholeBelowTwoTo53(x, whole); }

// Every cheque's integral part and every fraction of up to 9 places lie
// below 2^31.
inline bool SmallWhole32(double x, std::uint32_t& whole) {
  constexpr double TwoTo31 = 2147483648.0;
  if (x >= 0.0 && x < TwoTo31) {
    whole = static_cast<std::uint32_t>(static_cast<std::int32_t>(x));
    return true;
  }
  return false;
}

#endif
