// RoundScaledDigits, the short way of a double's digits to the rounded
// amount, against the general way of their text's digit runs (HasFraction,
// RoundToPlaces): the same blocks, fraction, sign and
// fractional, or the general way where it declines.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "money/exact_decimal.h"

namespace {

// digits * 10^exponent written out as an amount text: "-0.00125".
std::string AmountText(std::uint64_t digits, int exponent, bool negative) {
  std::string text = std::to_string(digits);
  if (exponent >= 0) {
    text.append(static_cast<std::size_t>(exponent), '0');
  } else {
    const std::size_t places = static_cast<std::size_t>(-exponent);
    if (text.size() <= places) text.insert(0, places - text.size() + 1, '0');
    text.insert(text.size() - places, ".");
  }
  return negative ? "-" + text : text;
}

void ExpectSameAsText(std::uint64_t digits, int exponent, bool negative, int places) {
  const std::string text = AmountText(digits, exponent, negative);
  RoundedAmount got;
  bool fractional = false;
  const bool shortWay = RoundScaledDigits(digits, exponent, negative, places, &got, &fractional);
  // The short way declines only integral parts of more than 18 digits.
  const std::size_t point = text.find('.');
  const std::size_t integralDigits =
      (point == std::string::npos ? text.size() : point) - (negative ? 1 : 0);
  ASSERT_EQ(shortWay, integralDigits <= static_cast<std::size_t>(ShortIntegralDigits)) << text;
  if (!shortWay) return;

  // The digit runs as the general way takes them, without the text's
  // length limit (5e-324 has 325 places).
  DecimalDigits decimal;
  decimal.negative = negative;
  decimal.integral = text.c_str() + (negative ? 1 : 0);
  decimal.integralLength = integralDigits;
  decimal.fraction =
      point == std::string::npos ? text.c_str() + text.size() : text.c_str() + point + 1;
  decimal.fractionLength = point == std::string::npos ? 0 : text.size() - point - 1;
  RoundedAmount expected;
  ASSERT_TRUE(RoundToPlaces(decimal, places, &expected)) << text;
  EXPECT_EQ(fractional, HasFraction(decimal)) << text;
  EXPECT_EQ(got.negative, expected.negative) << text;
  EXPECT_EQ(got.fraction, expected.fraction) << text << " to " << places;
  for (int i = 0; i < BlockCount; ++i) EXPECT_EQ(got.blocks[i], expected.blocks[i]) << text;
}

TEST(RoundScaledDigits, AsTheText) {
  struct Row {
    std::uint64_t digits;
    int exponent;
  };
  const Row rows[] = {
      {0, 0},
      {123456, -2},
      {999995, -3},  // rounds up into the units
      {9999999995, -3},
      {5, -3},  // 0.005: half up
      {49999999999999999, -19},
      {5, -1},  // 0.5 to no places: 1
      {4, -1},
      {285, -3},
      {1, 3},
      {1, 17},  // 18 digits: the short way's last
      {1, 18},  // 19 digits: the general way
      {99999999999999999, 1},
      {99999999999999999, 2},
      {12345678901234567, -16},
      {5, -324},  // the smallest subnormal rounds to zero
      {99999999999999999, -17},
      {99999999999999999, -18},
      {99999999999999999, -19},
      {99999999999999999, -20},
      {50000000000000001, -19},
      {30000000000000004, -17},
      {1, 21},
  };
  for (const Row& row : rows) {
    for (int places : {0, CentsPlaces}) {
      ExpectSameAsText(row.digits, row.exponent, false, places);
      ExpectSameAsText(row.digits, row.exponent, true, places);
    }
  }
}

TEST(RoundScaledDigits, RandomDigits) {
  std::mt19937_64 random(1700);
  std::uniform_int_distribution<std::uint64_t> anyDigits(1, 99999999999999999ull);
  for (int i = 0; i < 100000; ++i) {
    // Up to 17 digits, some of them with 9s or a 5 where the rounding looks.
    std::uint64_t digits = anyDigits(random) >> (random() % 57);
    if (digits == 0) digits = 5;
    if (i % 4 == 1) digits = digits / 1000 * 1000 + 995;
    if (i % 4 == 2) digits = digits / 100 * 100 + 50;
    const int exponent = static_cast<int>(random() % 45) - 25;
    ExpectSameAsText(digits, exponent, i % 2 == 0, i % 3 == 0 ? 0 : CentsPlaces);
  }
}

}  // namespace
