// target_arithmetic.h - the amount arithmetic that depends on the target,
// each step written once for each kind of target (platform/target.h
// decides which); the algorithms call these names and read as plain
// arithmetic.
//
// DivideByBillion(number, rest)
//                  number / 10^9 for a number below 10^9 * 2^32 (asserted),
//                  whose quotient then fits in 32 bits; rest becomes the
//                  remainder. One divl on 32-bit x86, plain division
//                  elsewhere.
// FloorBelowTwoTo52(x)
//                  floor(x) for 0 <= x < 2^52 under any rounding mode.
// WholeBelowTwoTo53(x, whole)
//                  with wide conversions, a whole 0 <= x < 2^53 as an
//                  integer: true, with whole == x. False otherwise, and on
//                  every target without them.
// RemainderBelowTwoTo64(x, y, remainder)
//                  with wide conversions, for a whole 0 <= x < 2^64 and a
//                  whole divisor y below 2^64: true, with remainder the
//                  exact x mod y. False otherwise, and on every target
//                  without them.
// WholeBelowTwoTo64(x, whole)
//                  with wide conversions, the integer part of
//                  0 <= x < 2^64: true. False otherwise, and on every
//                  target without them.
// SplitBelowTwoTo53(x, places, quotient, remainder)
//                  with wide conversions, for 0 <= x < 2^53, floor(x)
//                  divided by 10^places (0 <= places <= MaxDecimalPlaces)
//                  with integers: true, with floor(x) == quotient *
//                  10^places + remainder, both whole. False otherwise, and
//                  on every target without them.
// Example: DivideByBillion(1234567890123, r) == 1234 with r == 567890123;
//          on x86-64, SplitBelowTwoTo53(12345.7, 2, q, r) gives q == 123,
//          r == 45.
//
// Without wide conversions nothing here converts between a double and a
// 64-bit integer: on 32-bit x86 that would go through the x87, whose
// precision and rounding belong to the caller. Doubles meet integers there
// only as 32-bit values, which SSE2 converts itself.
#ifndef LETRADO_AMOUNT_TARGET_ARITHMETIC_H
#define LETRADO_AMOUNT_TARGET_ARITHMETIC_H

#include <array>
#include <cassert>
#include <cstdint>

#include "amount/ieee_double.h"
#include "amount/powers_of_ten.h"
#include "platform/target.h"

#if !LETRADO_WIDE_CONVERSIONS
#  include <emmintrin.h>
#endif

constexpr std::uint32_t BillionWhole = 1000000000u;

inline std::uint32_t DivideByBillion(std::uint64_t number, std::uint32_t& rest) {
  [[maybe_unused]] constexpr std::uint64_t BillionTimesTwoTo32 = std::uint64_t{BillionWhole} << 32;
  assert(number < BillionTimesTwoTo32);
#if LETRADO_DIVL
  // 32-bit x86 divides a 64-bit number by a 32-bit one in one instruction
  // when the quotient fits in 32 bits, as it does here; compilers call a
  // routine of the runtime for any 64-bit division instead.
  std::uint32_t quotient;
  __asm__("divl %[divisor]"
          : "=a"(quotient), "=d"(rest)
          : "a"(static_cast<std::uint32_t>(number)),
            "d"(static_cast<std::uint32_t>(number >> 32)), [divisor] "rm"(BillionWhole)
          : "cc");
  return quotient;
#else
  // The low 32 bits of number - quotient * 10^9 are already the remainder.
  const auto quotient = static_cast<std::uint32_t>(number / BillionWhole);
  rest = static_cast<std::uint32_t>(number) - quotient * BillionWhole;
  return quotient;
#endif
}

#if LETRADO_WIDE_CONVERSIONS

// Below 2^52 the truncation to an integer is the floor.
inline double FloorBelowTwoTo52(double x) {
  return static_cast<double>(static_cast<std::int64_t>(x));
}

inline bool WholeBelowTwoTo53(double x, std::uint64_t& whole) {
  if (!(x >= 0.0 && x < TwoTo53)) return false;
  whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
  return true;
}

inline bool RemainderBelowTwoTo64(double x, double y, double& remainder) {
  if (!(x < TwoTo64)) return false;
  remainder = static_cast<double>(static_cast<std::uint64_t>(x) % static_cast<std::uint64_t>(y));
  return true;
}

inline bool WholeBelowTwoTo64(double x, std::uint64_t& whole) {
  if (!(x >= 0.0 && x < TwoTo64)) return false;
  whole = static_cast<std::uint64_t>(x);
  return true;
}

namespace target_arithmetic {

__extension__ typedef unsigned __int128 Uint128;

// n / d for n < 2^53 and d = 10^places, by a multiplication: with 2^s the
// least power of two >= d, k = 53 + s and m = ceil(2^k / d), m * d exceeds
// 2^k by e < d, so n * m / 2^k exceeds n / d by n * e / (d * 2^k), which is
// below 1 / d since n * e < 2^53 * 2^s. Added to n / d = q + r / d with
// r <= d - 1, that stays below q + 1: the shifted product is q. m is below
// 2^54, so the product fits in 128 bits.
struct Reciprocal {
  std::uint64_t multiplier;
  int shift;
};

inline constexpr auto Reciprocals = [] {
  std::array<Reciprocal, LargestWholePowerBelowTwoTo53 + 1> table{};
  for (int p = 0; p <= LargestWholePowerBelowTwoTo53; ++p) {
    const std::uint64_t power = WholePowersOfTen[p];
    int s = 0;
    while ((std::uint64_t{1} << s) < power) ++s;
    const Uint128 scaled = Uint128{1} << (53 + s);
    table[p] = {static_cast<std::uint64_t>((scaled + power - 1) / power), 53 + s};
  }
  return table;
}();

inline std::uint64_t QuotientBelowTwoTo53(std::uint64_t n, int places) {
  const Reciprocal r = Reciprocals[places];
  return static_cast<std::uint64_t>((Uint128{n} * r.multiplier) >> r.shift);
}

}  // namespace target_arithmetic

// Below 2^53 the truncation of a value >= 0 is its floor, and the floor,
// its quotient by 10^places and the remainder are integers that doubles
// hold exactly. A scale above 2^53 (16 places and more) leaves a quotient
// of 0.
inline bool SplitBelowTwoTo53(double x, int places, double& quotient, double& remainder) {
  if (!(x < TwoTo53)) return false;
  const auto whole = static_cast<std::int64_t>(x);
  if (places > LargestWholePowerBelowTwoTo53) {
    quotient = 0.0;
    remainder = static_cast<double>(whole);
    return true;
  }
  const auto power = static_cast<std::int64_t>(WholePowersOfTen[places]);
  const auto integral = static_cast<std::int64_t>(
      target_arithmetic::QuotientBelowTwoTo53(static_cast<std::uint64_t>(whole), places));
  quotient = static_cast<double>(integral);
  remainder = static_cast<double>(whole - integral * power);
  return true;
}

#else

// Adding and taking away 2^52 leaves x's nearest whole number in the
// current rounding, or the one on its other side: either way one of the
// two whole numbers around x, the larger of which the comparison corrects.
// Whether x was rounded up is as good as random, so the correction is the
// comparison's bit mask and-ed with 1.0 rather than a branch (which
// compilers make of plain code).
inline double FloorBelowTwoTo52(double x) {
  const double whole = (x + TwoTo52) - TwoTo52;
  const __m128d roundedUp = _mm_cmpgt_sd(_mm_set_sd(whole), _mm_set_sd(x));
  return whole - _mm_cvtsd_f64(_mm_and_pd(roundedUp, _mm_set_sd(1.0)));
}

inline bool WholeBelowTwoTo53(double, std::uint64_t&) { return false; }

inline bool RemainderBelowTwoTo64(double, double, double&) { return false; }

inline bool WholeBelowTwoTo64(double, std::uint64_t&) { return false; }

inline bool SplitBelowTwoTo53(double, int, double&, double&) { return false; }

#endif

#endif
