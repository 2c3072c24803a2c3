// Rounding an amount to its places, and cutting the integral part into
// thousands groups.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>
#include <random>
#include <vector>

#include "amount/group_list.h"
#include "amount/split_amount.h"
#include "plain_rounding.h"

namespace {

// The rounding and the group cutting written plainly with the C library's
// pow, floor and fmod, step by step in doubles: what the fast paths must
// reproduce bit for bit.
AmountParts PlainSplit(double amount, int places) {
  const PlainRounding plain = PlainRound(amount, places);
  return {plain.integral, plain.fraction};
}

std::vector<double> PlainGroups(double v) {
  std::vector<double> groups;
  do {
    const double g = std::fmod(v, 1000.0);
    groups.push_back(g);
    volatile double product = (v - g) * 0.001;
    v = std::floor(product);
  } while (v > 0 && groups.size() < MaxGroups);
  return groups;
}

struct RoundingCase {
  double amount;
  int places;
  double integral;
  double fraction;
};

TEST(SplitAmount, RoundsHalfUpOnTheScaledDouble) {
  const RoundingCase cases[] = {
      {2.5, 0, 3, 0},
      {0.5, 0, 1, 0},
      {0.49999999999999994, 0, 1, 0},  // + 0.5 rounds to 1.0 before floor
      {0.15, 1, 0, 2},                 // 0.15 * 10 is exactly 1.5 as a double
      {0.285, 2, 0, 28},
      {1.005, 2, 1, 0},
      {12.345, 2, 12, 35},
      {123456789.125, 0, 123456789, 0},
      {123456789.125, 1, 123456789, 1},
      {123456789.125, 2, 123456789, 13},
      {123456789.125, 3, 123456789, 125},
      {0.1, 20, 0, 1e19},
      {123456.78, 2, 123456, 78},
      {0.999, 2, 1, 0},
  };
  for (const RoundingCase& c : cases) {
    const AmountParts parts = SplitAmount(c.amount, c.places);
    EXPECT_EQ(parts.integral, c.integral) << c.amount << " with " << c.places;
    EXPECT_EQ(parts.fraction, c.fraction) << c.amount << " with " << c.places;
  }
}

// SplitAmount against the plain computation of PlainSplit, each step a
// double, on one amount; the row names it when they differ.
::testing::AssertionResult SplitsAsPlain(double amount, int places) {
  const AmountParts fast = SplitAmount(amount, places);
  const AmountParts plain = PlainSplit(amount, places);
  if (fast.integral == plain.integral && fast.fraction == plain.fraction) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hexfloat << amount << " with " << places << " places: {" << fast.integral << ", "
         << fast.fraction << "}, plainly {" << plain.integral << ", " << plain.fraction << "}";
}

TEST(SplitAmount, MatchesThePlainComputationOnEveryMagnitudeAndPlaces) {
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> exponent(-6.0, 40.0);
  for (int i = 0; i < 50000; ++i) {
    const double amount = std::pow(10.0, exponent(random));
    ASSERT_TRUE(SplitsAsPlain(amount, static_cast<int>(random() % (LETRADO_MAX_PLACES + 1))));
  }
}

TEST(SplitAmount, MatchesThePlainComputationWhereTheIntegerPathEnds) {
  for (int places = 0; places <= LETRADO_MAX_PLACES; ++places) {
    for (double whole : {0x1p52 - 3, 0x1p52 - 1, 0x1p52, 0x1p52 + 2, 0x1p53 - 1, 0x1p53}) {
      for (double nudge : {-0.5, -0.25, 0.0, 0.25, 0.5}) {
        ASSERT_TRUE(SplitsAsPlain((whole + nudge) / std::pow(10.0, places), places));
      }
    }
  }
}

TEST(SplitAmount, MatchesThePlainComputationOnRemaindersOneShortOfTheScale) {
  // Integral parts near the top of 2^53 with every fraction digit 9: where
  // a quotient taken by a rounded reciprocal would come out one too high.
  for (int places = 1; places <= 15; ++places) {
    const double scale = std::pow(10.0, places);
    const double largest = std::floor(0x1p53 / scale) - 1;
    for (double integral : {1.0, 12345.0, largest / 3, largest - 1, largest}) {
      ASSERT_TRUE(SplitsAsPlain((integral * scale + (scale - 1)) / scale, places));
    }
  }
}

TEST(SplitAmount, OverflowAndNaN) {
  const AmountParts huge = SplitAmount(1e300, 20);
  EXPECT_EQ(huge.integral, std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(huge.fraction));
  const AmountParts nan = SplitAmount(std::nan(""), 2);
  EXPECT_TRUE(std::isnan(nan.integral));
  EXPECT_TRUE(std::isnan(nan.fraction));
}

std::vector<double> Values(const GroupList& list) {
  std::vector<double> values;
  for (int k = 0; k < list.count; ++k) values.push_back(list.values[k]);
  return values;
}

TEST(SplitIntoGroups, UnitsFirst) {
  EXPECT_EQ(Values(SplitIntoGroups(1000)), (std::vector<double>{0, 1}));
  EXPECT_EQ(Values(SplitIntoGroups(1000000)), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(Values(SplitIntoGroups(999999)), (std::vector<double>{999, 999}));
  EXPECT_EQ(Values(SplitIntoGroups(1001000)), (std::vector<double>{0, 1, 1}));
  EXPECT_EQ(Values(SplitIntoGroups(7)), (std::vector<double>{7}));
}

// The groups of the double's exact integer value, from the digits the C
// library prints for it.
std::vector<double> PrintedGroups(double v) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", v);
  std::vector<double> groups;
  for (int end = static_cast<int>(std::strlen(digits)); end > 0; end -= 3) {
    const int begin = end > 3 ? end - 3 : 0;
    groups.push_back(std::atof(std::string(digits + begin, digits + end).c_str()));
  }
  return groups;
}

TEST(SplitIntoGroups, BelowTwoToThe53TheStepsByOneThousandthAreExact) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> exponent(0.0, 15.95);
  for (int i = 0; i < 50000; ++i) {
    const double v = std::floor(std::pow(10.0, exponent(random))) + 1;
    ASSERT_EQ(Values(SplitIntoGroups(v)), PlainGroups(v)) << v;
  }
  EXPECT_EQ(Values(SplitIntoGroups(0x1p53 - 1)), PlainGroups(0x1p53 - 1));
}

TEST(SplitIntoGroups, FromTwoToThe53TheGroupsAreTheExactDigits) {
  // 2^70 and the double nearest 1e24 are where steps by 0.001 in doubles
  // went wrong in their low groups.
  EXPECT_EQ(Values(SplitIntoGroups(0x1p70)),
            (std::vector<double>{424, 303, 411, 717, 620, 591, 180, 1}));
  EXPECT_EQ(Values(SplitIntoGroups(1e24)),
            (std::vector<double>{784, 222, 983, 999, 999, 999, 999, 999}));
  for (double v : {0x1p53, 0x1p53 + 2, 0x1p60, 0x1p64 - 2048, 0x1p64, 0x1p64 + 4096, 0x1p96,
                   0x1.fffffffffffffp+127, 1e38, 1e39}) {
    EXPECT_EQ(Values(SplitIntoGroups(v)), PrintedGroups(v)) << v;
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(15.95, 39.0);
  for (int i = 0; i < 50000; ++i) {
    const double v = std::floor(std::pow(10.0, exponent(random)));
    ASSERT_EQ(Values(SplitIntoGroups(v)), PrintedGroups(v)) << v;
  }
}

TEST(SplitIntoGroups, ThirteenGroupsReachTheLargestWordedIntegral) {
  EXPECT_EQ(SplitIntoGroups(LargestWordedIntegral).count, MaxGroups);
  EXPECT_EQ(SplitIntoGroups(1e35).count, 12);
  const double beyond = std::nextafter(LargestWordedIntegral, 1e300);
  // The double nearest 10^39 lies below it, and the next one above it.
  EXPECT_EQ(PrintedGroups(LargestWordedIntegral).size(), 13u);
  EXPECT_EQ(PrintedGroups(beyond).size(), 14u);
  for (double v :
       {beyond, 0x1p130, 1e300, std::numeric_limits<double>::infinity(), std::nan(""), 0.0}) {
    EXPECT_EQ(SplitIntoGroups(v).count, 0) << v;
  }
}

}  // namespace
