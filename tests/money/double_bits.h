// double_bits.h - a double's 64 bits and back, for the tests that walk
// doubles by their bit patterns.
// Example: BitsOf(1.0) -> 0x3FF0000000000000; FromBits(0x3FF0000000000000) -> 1.0.
#ifndef LETRADO_TESTS_MONEY_DOUBLE_BITS_H
#define LETRADO_TESTS_MONEY_DOUBLE_BITS_H

#include <cstdint>
#include <cstring>

inline std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

#endif
