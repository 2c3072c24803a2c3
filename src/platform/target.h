// target.h - what the target offers the amount arithmetic, decided once for
// the whole library. Every other file asks these names, never the compiler's
// own target macros.
//
// LETRADO_WIDE_CONVERSIONS
//   1 where the target converts between doubles and 64-bit integers in one
//   instruction of its own and the compiler has unsigned __int128: x86-64,
//   AArch64 and WebAssembly with GCC or clang. Whole numbers below 2^53 (or
//   2^64) are then split and divided as integers. 0 elsewhere, above all on
//   32-bit x86, whose compilers convert 64-bit integers through the x87:
//   doubles meet integers there only as 32-bit values, which SSE2 converts
//   itself, and SSE2 is required. A build may set it to 0 on a 64-bit
//   target (the preset `narrow` does), so that the 32-bit DLL's arithmetic
//   runs natively, under the sanitizers.
// LETRADO_DIVL
//   1 on 32-bit x86 with GCC or clang: a 64-bit number divided by a 32-bit
//   one, when the quotient fits in 32 bits, is one divl instruction instead
//   of a call of the runtime's 64-bit division.
// LETRADO_FP_GUARD
//   How each call that computes in doubles puts the caller's floating-point
//   state aside (fp_guard.h), as a host may leave it in any state: 1 on x86
//   and x64, on every system, by MXCSR, the state SSE2 arithmetic runs
//   under; 2 on the other targets with a floating-point environment
//   (AArch64, ...), by <cfenv>'s environment calls; 0 on WebAssembly, whose
//   arithmetic always rounds to nearest and never traps. A build may set it
//   to 2 on x86 too, so that the environment calls run natively.
// MultiplyWide(a, b)
//   the whole 128-bit product of two 64-bit integers, as its high and low
//   halves: one instruction where unsigned __int128 is there (with wide
//   conversions), four 32-bit products otherwise (32-bit x86, and the
//   preset `narrow`). Example: MultiplyWide(2^63, 6) == {3, 0}.
#ifndef LETRADO_PLATFORM_TARGET_H
#define LETRADO_PLATFORM_TARGET_H

#if !defined(LETRADO_WIDE_CONVERSIONS)
#  if (defined(__x86_64__) || defined(__aarch64__) || defined(__wasm__)) && \
      defined(__SIZEOF_INT128__)
#    define LETRADO_WIDE_CONVERSIONS 1
#  else
#    define LETRADO_WIDE_CONVERSIONS 0
#  endif
#endif

#if !LETRADO_WIDE_CONVERSIONS && !defined(__SSE2__)
#  error "letrado needs 64-bit conversions with unsigned __int128, or SSE2"
#endif

#if defined(__i386__) && defined(__GNUC__)
#  define LETRADO_DIVL 1
#else
#  define LETRADO_DIVL 0
#endif

#if !defined(LETRADO_FP_GUARD)
#  if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
#    define LETRADO_FP_GUARD 1
#  elif defined(__wasm__)
#    define LETRADO_FP_GUARD 0
#  else
#    define LETRADO_FP_GUARD 2
#  endif
#endif

#include <cstdint>

struct WideProduct {
  std::uint64_t high;
  std::uint64_t low;
};

inline WideProduct MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if LETRADO_WIDE_CONVERSIONS
  __extension__ typedef unsigned __int128 Uint128;
  const Uint128 product = static_cast<Uint128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  const std::uint64_t aLow = static_cast<std::uint32_t>(a);
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = static_cast<std::uint32_t>(b);
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column: each cross product's low half and the carry out of
  // the lowest, below 3 * 2^32.
  const std::uint64_t middle =
      (lowLow >> 32) + static_cast<std::uint32_t>(lowHigh) + static_cast<std::uint32_t>(highLow);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | static_cast<std::uint32_t>(lowLow)};
#endif
}

#endif
