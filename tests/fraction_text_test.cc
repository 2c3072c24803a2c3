// The fraction as digits over a power of ten, exact up to twenty places.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "letrado.h"
#include "wording/fraction_text.h"
#include "result_text.h"

namespace {

std::string Fraction(double value, int places) {
  char* text = FormatFractionText(value, places);
  std::string copy = text == nullptr ? "<none>" : text;
  std::free(text);
  return copy;
}

struct Case {
  double value;
  int places;
  const char* expected;
};

TEST(FractionText, DigitsOverAPowerOfTen) {
  const Case cases[] = {
      {0, 1, " 0 / 10"},
      {5, 2, " 05 / 100"},
      {78, 2, " 78 / 100"},
      {125, 3, " 125 / 1000"},
      {5000000000, 10, " 5000000000 / 10000000000"},
      // Either side of 2^53, where the digits stop coming from one integer.
      {0x1p53 - 1, 16, " 9007199254740991 / 10000000000000000"},
      {0x1p53, 16, " 9007199254740992 / 10000000000000000"},
      {0x1p53 - 1, 20, " 00009007199254740991 / 100000000000000000000"},
      {1e19, 20, " 10000000000000000000 / 100000000000000000000"},
      {99999999999999991611392.0 / 1024, 20, " 97656249999999991808 / 100000000000000000000"},
      {0x1p64, 20, " 18446744073709551616 / 100000000000000000000"},
      {0x1p66 + 0x1p14, 20, " 73786976294838222848 / 100000000000000000000"},
      {std::nan(""), 3, " 000 / 1000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fraction(c.value, c.places), c.expected) << c.value;
  // With no places there is no fraction to write, and the result is null rather than an empty
  // text.
  EXPECT_EQ(Fraction(12, 0), "<none>");
}

TEST(FractionText, LengthAndZeroFilledBuffer) {
  for (int places = 1; places <= LETRADO_MAX_PLACES; ++places) {
    char* text = FormatFractionText(0, places);
    ASSERT_NE(text, nullptr);
    // One blank, the digits, " / ", then a 1 and its zeros: 1 + places + 3 + 1 + places, so 9
    // bytes for " 00 / 100".
    EXPECT_EQ(std::string(text).size(), static_cast<std::size_t>(2 * places + 5));
    std::free(text);
  }
}

// Here the scaling is tested too: 0.1 with 20 places must give a 1 and nineteen zeros, not the
// double's own expansion, 0.10000000000000000555.
TEST(FractionText, ThroughTheExport) {
  const SpellCase cases[] = {
      {0.1, 10, "cero 1000000000 / 10000000000"},
      {1.5, 10, "un 5000000000 / 10000000000"},
      {0.75, 12, "cero 750000000000 / 1000000000000"},
      {0.1, 20, "cero 10000000000000000000 / 100000000000000000000"},
      {123456.78, 2, "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100"},
  };
  ExpectSpelled(cases);
}

#if defined(__SIZEOF_INT128__)
// Every whole double in the range of twenty places, written by 128-bit
// integer arithmetic, which holds them all.
__extension__ typedef unsigned __int128 Uint128;

TEST(FractionText, ExactForEveryMagnitudeUpToTwentyDigits) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(0.0, 20.0);
  for (int i = 0; i < 100000; ++i) {
    const double value = std::floor(std::pow(10.0, exponent(random)));
    // A power just below 10^20 can round up to it, and its 21 digits would not fit the twenty
    // places.
    if (!(value < 1e20)) continue;
    Uint128 whole = static_cast<Uint128>(value);
    std::string digits(20, '0');
    // Filled from the right over all twenty positions, so a small value keeps its leading zeros.
    for (int d = 19; d >= 0; --d, whole /= 10) digits[d] = static_cast<char>('0' + whole % 10);
    ASSERT_EQ(Fraction(value, 20), " " + digits + " / 100000000000000000000") << value;
  }
}
#endif

}  // namespace
