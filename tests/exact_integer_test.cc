// The exact floor, remainder and decimal digits of whole doubles against
// the C library's floor, fmod and printf, which are exact too, over every
// magnitude the amounts reach and every divisor they use.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "amount/billions.h"
#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"

namespace {

// Whole doubles from 1 to about 10^300, denser in the ranges where the
// integer and the mantissa paths meet.
std::vector<double> WholeSamples() {
  std::vector<double> samples = {
      0.0,    1.0,           999.0,      1000.0,
      0x1p52, 0x1p53,        0x1p53 + 2, 0x1p63,
      0x1p64, 0x1p64 + 4096, 0x1p67,     1e20,
      1e21,   1e40,          0x1p1023,   std::numeric_limits<double>::max()};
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

// The divisor is the scale of a number of places, 10^0 to 10^20; a whole
// divisor that fmod would take but that is no such scale (3 * 2^40, whose
// power of two the large numbers' reduction cannot scale by, or 10^21) is
// outside the contract and stops a build with asserts.
TEST(ExactFmodDeathTest, DivisorThatIsNoScaleOfPlacesAsserts) {
#if defined(NDEBUG) || !GTEST_HAS_DEATH_TEST
  GTEST_SKIP() << "built without asserts";
#else
  EXPECT_DEATH(ExactFmod(0x1p70 + 0x1p18, 0x3p40), "IsScaleOfPlaces");
  EXPECT_DEATH(ExactFmod(0x1p70, 1e21), "IsScaleOfPlaces");
  EXPECT_DEATH(ExactFmod(5.0, 3.0), "IsScaleOfPlaces");
#endif
}

TEST(ExactFmod, NotFiniteGivesNaN) {
  EXPECT_TRUE(std::isnan(ExactFmod(std::numeric_limits<double>::infinity(), 1000.0)));
  EXPECT_TRUE(std::isnan(ExactFmod(std::nan(""), 1000.0)));
  EXPECT_TRUE(std::isnan(ExactFmod(std::nan(""), 1e20)));
}

TEST(ExactFloor, MatchesFloorInEveryRoundingMode) {
  const double values[] = {
      0.0,        0.5,    0.99999999999999989, 1.5,   2.5,           4503599627370495.5,
      0x1p52 - 1, 0x1p52, 0x1p52 + 1,          1e300, 1234567.000001};
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (volatile double x : values) {
      EXPECT_EQ(ExactFloor(x), std::floor(x)) << x << " in rounding mode " << mode;
    }
  }
  std::fesetround(FE_TONEAREST);
  EXPECT_TRUE(std::isnan(ExactFloor(std::nan(""))));
  EXPECT_EQ(ExactFloor(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

// The digits of 10^9 from the ones the C library prints for the double.
std::vector<std::uint32_t> PrintedBillions(double x) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", x);
  std::vector<std::uint32_t> billions;
  for (int end = static_cast<int>(std::strlen(digits)); end > 0; end -= 9) {
    const int begin = end > 9 ? end - 9 : 0;
    const std::string digit(digits + begin, digits + end);
    billions.push_back(static_cast<std::uint32_t>(std::stoul(digit)));
  }
  while (!billions.empty() && billions.back() == 0) billions.pop_back();
  return billions;
}

std::vector<std::uint32_t> Billions(double x) {
  std::uint32_t billions[MaxBillions];
  const int count = BillionsOf(x, billions);
  for (int i = count; i < MaxBillions; ++i) EXPECT_EQ(billions[i], 0u) << x << " digit " << i;
  return std::vector<std::uint32_t>(billions, billions + count);
}

TEST(BillionsOf, TheDoublesExactDigitsUpToTwoTo130) {
  EXPECT_EQ(Billions(0x1p70), (std::vector<std::uint32_t>{411303424, 591620717, 1180}));
  EXPECT_EQ(Billions(0.0), std::vector<std::uint32_t>{});
  for (double x : {1.0, 999999999.0, 1e9, 0x1p53 - 1, 0x1p53, 0x1p53 + 2, 0x1p64 - 2048, 0x1p64,
                   1e20 - 16384, 1e39, 0x1p130 - 0x1p77}) {
    EXPECT_EQ(Billions(x), PrintedBillions(x)) << x;
  }
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> exponent(0.0, 130.0);
  for (int i = 0; i < 50000; ++i) {
    const double x = std::floor(std::exp2(exponent(random)));
    ASSERT_EQ(Billions(x), PrintedBillions(x)) << x;
  }
}

TEST(BillionsOf, OutOfRangeGivesNoDigits) {
  for (double x : {std::nan(""), std::numeric_limits<double>::infinity(), 0x1p130, 1e300, -1.0}) {
    EXPECT_EQ(Billions(x), std::vector<std::uint32_t>{}) << x;
  }
}

}  // namespace
