// Many amounts spelled and read back: the words of the integral part name
// exactly the integral part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <random>

#include "amount/split_amount.h"
#include "result_text.h"
#include "spoken_number.h"

namespace {

TEST(SpokenNumber, ReaderRejectsMalformedWords) {
  // clang-format off
  const char* bad[] = {"",           "uno",          "un mil",          "millón",
                       "dos millón", "un millones",  "veintiuno mil",   "veintiun",
                       "seis cien",  "cien un",      "ciento",          "mil mil",
                       "un millón dos billones", "treinta y", "dos  mil", " dos"};
  // clang-format on
  for (const char* words : bad) {
    std::uint64_t value = 0;
    EXPECT_FALSE(ReadSpokenNumber(words, value)) << words << " read as " << value;
  }
  // The reader tries "mil millones" before plain "mil", so the first two words make group 3 with
  // an implied one, and "un millón" then adds group 2: 1 000 000 000 + 1 000 000.
  std::uint64_t value = 0;
  EXPECT_TRUE(ReadSpokenNumber("mil millones un millón", value));
  EXPECT_EQ(value, 1001000000u);
}

// The words before the fraction text, without the sign.
std::string IntegralWords(const std::string& text) {
  std::string words = text.rfind("menos ", 0) == 0 ? text.substr(6) : text;
  // The search for the numerator's leading blank starts one before slash, since slash is itself a
  // blank. In "cero 25 / 100" slash is 7, rfind from 6 finds 4, and "cero" remains. Without a
  // fraction the words stay whole.
  const std::size_t slash = words.find(" / ");
  if (slash != std::string::npos) words.erase(words.rfind(' ', slash - 1));
  return words;
}

TEST(SpokenNumber, WordsReadBackToTheIntegralPartBelowTwoToThe53) {
  std::mt19937_64 random(53);
  std::uniform_real_distribution<double> exponent(0.0, std::log10(0x1p53));
  for (int i = 0; i < 200000; ++i) {
    const double magnitude = std::pow(10.0, exponent(random));
    const double amount = (random() & 1) ? -magnitude : magnitude;
    const int places = static_cast<int>(random() % 4);
    // The expected integer is taken after rounding, which can carry: 1.999 with 2 places is worded
    // as 2. The sign is dropped here because IntegralWords drops "menos" too.
    const double integral = SplitAmount(std::fabs(amount), places).integral;
    if (integral == 0 || integral >= 0x1p53) continue;
    const std::string text = SpellUtf8(amount, places);
    std::uint64_t read = 0;
    ASSERT_TRUE(ReadSpokenNumber(IntegralWords(text), read)) << amount << ": " << text;
    ASSERT_EQ(read, static_cast<std::uint64_t>(integral)) << amount << ": " << text;
  }
}

TEST(SpokenNumber, WordsReadBackToTheDoublesExactDigitsUpToTenTo39) {
  std::mt19937_64 random(39);
  // From 2^53 up every double is whole, and rounding leaves it as it is.
  std::uniform_real_distribution<double> exponent(std::log10(0x1p53), 39.0);
  for (int i = 0; i < 50000; ++i) {
    const double integral = std::floor(std::pow(10.0, exponent(random)));
    char printed[64];
    // Up to 39 digits don't fit 64 bits, so digit strings are compared. For 1e24 both must be
    // 999999999999999983222784, the double's exact value.
    std::snprintf(printed, sizeof printed, "%.0f", integral);
    const std::string text = SpellUtf8(integral, 0);
    std::string read;
    ASSERT_TRUE(ReadSpokenDecimal(text, read)) << printed << ": " << text;
    ASSERT_EQ(read, printed) << text;
  }
}

}  // namespace
