// AmountDigits, the fast path of the shortest digits, against the exact
// generation (ExactShortestDigits) on millions of doubles: random bit
// patterns, amounts of up to 15 digits with 0 to 4 places, the doubles
// around powers of two, subnormals, and those around 2^53 and from 10^15 to
// 10^17. Where it decides, the digits are the same; amounts it always
// decides. Beside it, the 128-bit product it rests on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "money/amount_digits.h"
#include "money/shortest_digits.h"
#include "platform/target.h"
#include "double_bits.h"

// How many doubles of each kind; fewer under the sanitizers and Wine.
#ifndef LETRADO_AMOUNT_DIGITS_SAMPLES
#  define LETRADO_AMOUNT_DIGITS_SAMPLES 1000000
#endif

namespace {

constexpr int Samples = LETRADO_AMOUNT_DIGITS_SAMPLES;

// Checks the fast path against the exact one where it decides; gives
// whether it did.
bool ExpectExact(std::uint64_t bits) {
  ShortDecimal fast;
  if (!AmountDigits(bits, &fast)) return false;
  const ShortDecimal exact = ExactShortestDigits(bits);
  EXPECT_TRUE(fast.digits == exact.digits && fast.exponent == exact.exponent)
      << std::hex << "bits 0x" << bits << std::dec << " (" << FromBits(bits) << "): " << fast.digits
      << "e" << fast.exponent << " instead of " << exact.digits << "e" << exact.exponent;
  return true;
}

TEST(AmountDigits, Examples) {
  struct Row {
    double value;
    bool decided;
    std::uint64_t digits;
    int exponent;
  };
  const Row rows[] = {
      {1234.56, true, 123456, -2},
      {1000.0, true, 1, 3},
      {0.1 + 0.2, true, 30000000000000004, -17},
      {0.285, true, 285, -3},
      {999.995, true, 999995, -3},
      {0.5, true, 5, -1},  // a power of two: the step below is half as long
      {0.125, true, 125, -3},
      {9007199254740991.0, true, 9007199254740991, 0},  // 2^53 - 1
      {4503599627370495.5, true, 45035996273704955, -1},
      {1e-19, true, 1, -19},
      {1e-20, false, 0, 0},               // 20 places
      {0x1p-72, false, 0, 0},             // 2.117582368135751e-22: 37 places
      {9007199254740992.0, false, 0, 0},  // 2^53: the step above is 2
      {1e21, false, 0, 0},
      {0.0, false, 0, 0},
      {5e-324, false, 0, 0},
      {2.2250738585072014e-308, false, 0, 0},
      {0x1p-73, false, 0, 0},                // below 2^-72
      {1.2345678901234567e-5, false, 0, 0},  // its digits end 21 places after the point
  };
  for (const Row& row : rows) {
    ShortDecimal got{0, 0};
    const bool decided = AmountDigits(BitsOf(row.value), &got);
    EXPECT_EQ(decided, row.decided) << row.value;
    if (!decided || !row.decided) continue;
    EXPECT_EQ(got.digits, row.digits) << row.value;
    EXPECT_EQ(got.exponent, row.exponent) << row.value;
    const ShortDecimal exact = ExactShortestDigits(BitsOf(row.value));
    EXPECT_TRUE(exact.digits == row.digits && exact.exponent == row.exponent) << row.value;
  }
}

TEST(AmountDigits, AmountsWithUpToFourPlaces) {
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<std::int64_t> whole(0, 999999999999999LL);  // 15 digits
  const double scales[] = {1, 10, 100, 1000, 10000};
  for (int i = 0; i < Samples; ++i) {
    // Half of them log-uniform, so that small amounts are as many as large.
    std::int64_t n = whole(random);
    if (i % 2 == 1) n >>= random() % 50;
    const int places = i % 5;
    const double amount = static_cast<double>(n) / scales[places];
    if (n == 0) continue;
    ASSERT_TRUE(ExpectExact(BitsOf(amount))) << n << " / 10^" << places;
  }
}

TEST(AmountDigits, RandomBitPatterns) {
  std::mt19937_64 random(1075);
  for (int i = 0; i < Samples; ++i) {
    const std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
    if (!IsFiniteDouble(bits)) continue;
    ExpectExact(bits);
    // The same mantissa with an exponent from 2^-75 to 2^55, around where
    // the fast path works; from 1 to 2^53 its 17 digits at most end within
    // 16 places, so it decides them all.
    const int biased = 1075 - 127 + static_cast<int>(random() % 183);
    const std::uint64_t near =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t(biased) << 52);
    const bool decided = ExpectExact(near);
    if (biased >= 1023 && biased < 1076) {
      ASSERT_TRUE(decided) << std::hex << near;
    }
  }
}

TEST(AmountDigits, EdgesOfTheSteps) {
  // Around every power of two, where the step below is half the step
  // above, and the subnormals, which it leaves to the exact generation.
  for (int biased = 1; biased < 2047; ++biased) {
    const std::uint64_t power = std::uint64_t(biased) << 52;
    for (std::uint64_t d = 0; d < 64; ++d) {
      ExpectExact(power + d);
      ExpectExact(power - 1 - d);
    }
  }
  std::mt19937_64 random(53);
  for (int i = 0; i < Samples / 10; ++i) {
    const std::uint64_t subnormal = random() & ((std::uint64_t{1} << 52) - 1);
    ShortDecimal unused;
    EXPECT_FALSE(AmountDigits(subnormal, &unused));
  }
  // Around 2^53, where doubles stop being every whole number; from 10^15 to
  // 10^17, where amounts have 16 and 17 digits.
  const std::uint64_t twoTo53 = BitsOf(9007199254740992.0);
  for (std::uint64_t d = 0; d < static_cast<std::uint64_t>(Samples / 10); ++d) {
    ExpectExact(twoTo53 + d);
    ExpectExact(twoTo53 - 1 - d);
  }
  const std::uint64_t from = BitsOf(1e15);
  const std::uint64_t to = BitsOf(1e17);
  std::uniform_int_distribution<std::uint64_t> between(from, to);
  for (int i = 0; i < Samples; ++i) ExpectExact(between(random));
}

// MultiplyWide, in target.h, against products whose halves are known.
TEST(AmountDigits, WideProduct) {
  struct Row {
    std::uint64_t a, b, high, low;
  };
  const Row rows[] = {
      {0, 0, 0, 0},
      {1, 1, 0, 1},
      {std::uint64_t{1} << 63, 6, 3, 0},
      {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0} - 1, 1},
      {0xFFFFFFFFull, 0xFFFFFFFFull, 0, 0xFFFFFFFE00000001ull},
      {0x1FFFFFFFFFFFFFull, 10000000000000000000ull, 0x1158E460913CFFull,
       0x7538DCFB76180000ull},  // (2^53 - 1) * 10^19
      {0x123456789ABCDEF0ull, 0x0FEDCBA987654321ull, 0x121FA00AD77D742ull, 0x2236D88FE5618CF0ull},
  };
  for (const Row& row : rows) {
    const WideProduct product = MultiplyWide(row.a, row.b);
    EXPECT_EQ(product.high, row.high) << std::hex << row.a << " * " << row.b;
    EXPECT_EQ(product.low, row.low) << std::hex << row.a << " * " << row.b;
  }
}

}  // namespace
