// The exact floor and remainder of whole doubles against the C library's
// floor and fmod, which are exact too, over every magnitude the amounts
// reach and every divisor they use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

namespace {

// Whole doubles from 1 to about 10^300, denser in the ranges where the
// integer and the mantissa paths meet.
std::vector<double> WholeSamples() {
  std::vector<double> samples = {0.0, 1.0, 999.0, 1000.0, 0x1p52, 0x1p53, 0x1p53 + 2,
                                 0x1p63, 0x1p64, 0x1p64 + 4096, 0x1p67, 1e20, 1e21,
                                 1e40, 0x1p1023, std::numeric_limits<double>::max()};
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> exponent(0.0, 300.0);
  for (int i = 0; i < 20000; ++i) samples.push_back(std::floor(std::pow(10.0, exponent(random))));
  std::uniform_real_distribution<double> near64(60.0, 70.0);
  for (int i = 0; i < 20000; ++i) samples.push_back(std::floor(std::exp2(near64(random))));
  return samples;
}

TEST(ExactFmod, MatchesFmodForEveryDivisorTheAmountsUse) {
  const std::vector<double> samples = WholeSamples();
  std::vector<double> divisors(std::begin(PowersOfTen), std::end(PowersOfTen));
  for (double divisor : divisors) {
    for (double x : samples) {
      ASSERT_EQ(ExactFmod(x, divisor), std::fmod(x, divisor)) << x << " mod " << divisor;
    }
  }
}

TEST(ExactFmod, NotFiniteGivesNaN) {
  EXPECT_TRUE(std::isnan(ExactFmod(std::numeric_limits<double>::infinity(), 1000.0)));
  EXPECT_TRUE(std::isnan(ExactFmod(std::nan(""), 1000.0)));
  EXPECT_TRUE(std::isnan(ExactFmod(std::nan(""), 1e20)));
}

TEST(ExactFloor, MatchesFloor) {
  const double values[] = {0.0, 0.5, 0.99999999999999989, 1.5, 2.5, 4503599627370495.5,
                           0x1p52, 0x1p52 + 1, 1e300, 1234567.000001};
  for (double x : values) EXPECT_EQ(ExactFloor(x), std::floor(x)) << x;
  EXPECT_TRUE(std::isnan(ExactFloor(std::nan(""))));
  EXPECT_EQ(ExactFloor(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

TEST(WholeToUnsigned, OutOfRangeAndNaNGiveZero) {
  EXPECT_EQ(WholeToUnsigned(std::nan("")), 0u);
  EXPECT_EQ(WholeToUnsigned(0x1p64), 0u);
  EXPECT_EQ(WholeToUnsigned(-1.0), 0u);
  EXPECT_EQ(WholeToUnsigned(0x1p64 - 2048), UINT64_MAX - 2047);
}

}  // namespace
