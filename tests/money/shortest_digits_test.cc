// ShortestDigits against the C++ library's shortest round trip
// (std::to_chars in its scientific form), on the doubles where the choice
// is hard and on a million random bit patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "money/shortest_digits.h"
#include "double_bits.h"

namespace {

// Digits and exponent as to_chars writes them: "d.ddde[+-]x".
ShortDecimal FromToChars(double value) {
  char buffer[64];
  // to_chars writes no terminator, so the NUL put at result.ptr is what stops atoi after the
  // exponent. The buffer has room for it: a long result such as -1.7976931348623157e+308 takes 24
  // of the 64 bytes.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  *result.ptr = '\0';
  std::uint64_t digits = 0;
  int count = 0;
  const char* at = buffer;
  if (*at == '-') ++at;
  // The scan has no bound but the 'e', so the value must be finite: "inf" and "nan" hold none.
  for (; *at != 'e'; ++at) {
    if (*at == '.') continue;
    digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    ++count;
  }
  // The digits are taken as one whole number, so the exponent drops by the digits after the point:
  // "1.5e+17" gives digits 15, count 2 and exponent 17 - 1 = 16.
  const int exponent = std::atoi(at + 1);
  return {digits, exponent - (count - 1)};
}

void ExpectSame(std::uint64_t bits) {
  const double value = FromBits(bits);
  const ShortDecimal expected = value == 0 ? ShortDecimal{0, 0} : FromToChars(value);
  const ShortDecimal got = ShortestDigits(bits);
  // The pair itself must match, not just the value it stands for: 100.0 has to come as 1 and 2,
  // not 10 and 1. A failed ASSERT leaves only this helper, so a caller's loop goes on to its next
  // double.
  ASSERT_TRUE(got.digits == expected.digits && got.exponent == expected.exponent)
      << std::hex << "bits 0x" << bits << std::dec << ": " << got.digits << "e" << got.exponent
      << " instead of " << expected.digits << "e" << expected.exponent;
}

TEST(ShortestDigits, HardDoubles) {
  const double values[] = {
      0.285,
      0.1,
      0.3,
      0.1 + 0.2,
      1.005,
      999.995,
      123456.78,
      1e21,
      1e22,
      1e23,
      5e-324,
      1e-323,
      2.2250738585072014e-308,  // the smallest normal
      2.2250738585072009e-308,  // the largest subnormal
      1.7976931348623157e308,
      9007199254740992.0,
      9007199254740993.0,
      0x1p-1022,
      0x1p-1021,
      0x1p1023,
      0x1p-1074,
      0x1p52,
      0x1p53,
      0x1p54,
      1.0,
      2.0,
      8.0,
      0.5,
      1e-7,
      1e7,
      4.35,
      2.675,
      9.5e15,
      1.2345678901234567e-300,
      5e-310,
      1.8e16,
      9.223372036854776e18,
  };
  for (double value : values) ExpectSame(BitsOf(value));
  // Every power of two: the interval is lopsided there.
  for (int exponent = 1; exponent < 2047; ++exponent) ExpectSame(std::uint64_t(exponent) << 52);
  EXPECT_EQ(ShortestDigits(BitsOf(0.0)).digits, 0u);
  EXPECT_EQ(ShortestDigits(BitsOf(-0.0)).digits, 0u);
}

// The fixed seed repeats the same bit patterns in each run. Clearing bit 63 keeps them
// non-negative, and patterns whose exponent bits are all ones are passed over, as they have no
// digits to compare.
TEST(ShortestDigits, RandomBitPatterns) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
    if (!IsFiniteDouble(bits)) continue;
    ExpectSame(bits);
  }
  // Doubles of money sizes: cents and mills up to a trillion.
  std::uniform_int_distribution<std::int64_t> mills(0, 1000000000000000LL);
  // Counts up to 10^15 lie below 2^53, so the cast to double is exact and the division is the only
  // rounding. The quotients reach 10^12 and 10^13.
  for (int i = 0; i < 300000; ++i) {
    ExpectSame(BitsOf(static_cast<double>(mills(random)) / 1000));
    ExpectSame(BitsOf(static_cast<double>(mills(random)) / 100));
  }
}

// The digits and exponent of to_chars's scientific form as text: "1.5e+17"
// -> ("15", 16).
std::pair<std::string, int> ScientificToChars(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  if (text[0] == '-') text.erase(0, 1);
  const std::size_t e = text.find('e');
  // The exponent has to be read before the resize cuts it off, and the places counted before the
  // point is erased. "1.0000000000000002e+17" has 16 digits after the point, so its exponent
  // becomes 17 - 16 = 1.
  int exponent = std::atoi(text.c_str() + e + 1);
  text.resize(e);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    exponent -= static_cast<int>(text.size() - point - 1);
    text.erase(point, 1);
  }
  return {text, exponent};
}

// The digits are compared as characters, with the length taken from count, so a leading or
// trailing zero too many fails even where the value is the same. Zero is expected as the one digit
// "0" with exponent 0.
void ExpectShortestDecimal(std::uint64_t bits) {
  const DoubleDecimal decimal = ShortestDecimal(ShortestDigits(bits));
  const std::pair<std::string, int> got{
      std::string(decimal.digits, static_cast<std::size_t>(decimal.count)), decimal.exponent};
  const double value = FromBits(bits);
  const auto expected = value == 0 ? std::pair<std::string, int>{"0", 0} : ScientificToChars(value);
  ASSERT_EQ(got, expected) << std::hex << "bits 0x" << bits;
}

// Whole doubles from 10^15 to 10^23 are where a printer's plain form writes
// the exact binary value in fixed notation instead: 1.0000000000000002e17
// is printed 100000000000000016, but its shortest digits are
// 10000000000000002 times 10.
TEST(ShortestDecimal, AsToCharsScientificDigits) {
  const double values[] = {0.0,
                           0.285,
                           1e21,
                           1e22,
                           1e23,
                           100.0,
                           1e15,
                           1e16,
                           123456789012345678.0,
                           821297843664361216.0,
                           0x1p60,
                           0x1p70,
                           9007199254740993.0,
                           5e-324,
                           1.0000000000000002e17,
                           1.0000000000000001e21,
                           1.7976931348623157e308,
                           1e100,
                           12345678901234567890.0,
                           1e-5};
  for (double value : values) ExpectShortestDecimal(BitsOf(value));
  EXPECT_EQ(ScientificToChars(1.0000000000000002e17),
            (std::pair<std::string, int>{"10000000000000002", 1}));
  std::mt19937_64 random(4217);
  for (int i = 0; i < 300000; ++i) {
    std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
    // Half of them whole doubles from about 10^15 (2^50) to 10^23 (2^76).
    if (i % 2 == 0) {
      // The shift leaves 52 random bits, so the factor lies in [1, 2) and is exact; ldexp then
      // scales it to between 2^50 and 2^77. floor has bits to drop only for the powers 50 and 51,
      // where the double still has places below one.
      bits = BitsOf(std::floor(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                          50 + static_cast<int>(random() % 27))));
    }
    if (!IsFiniteDouble(bits)) continue;
    ExpectShortestDecimal(bits);
  }
}

// Both infinities and a NaN have all exponent bits set. The last pattern is the largest finite
// double, one below infinity's, and must still pass.
TEST(ShortestDigits, NotFinite) {
  EXPECT_FALSE(IsFiniteDouble(0x7FF0000000000000u));
  EXPECT_FALSE(IsFiniteDouble(0xFFF0000000000000u));
  EXPECT_FALSE(IsFiniteDouble(0x7FF8000000000000u));
  EXPECT_TRUE(IsFiniteDouble(0x7FEFFFFFFFFFFFFFu));
}

}  // namespace
