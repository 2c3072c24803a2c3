// The zero form, the sign rules, the clamping of places and the amounts that
// are not finite, through the export as a host calls it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "result_text.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

// With places above zero a negative amount keeps "menos" even when every digit rounds away, as
// -0.001 at 2 places shows. At 0 places a zero result drops the sign, so -0.4 gives plain "cero".
// Negative zero never takes a sign.
TEST(ZeroForm, AmountsThatRoundToZero) {
  const SpellCase cases[] = {
      {0, 0, "cero"},
      {0, 2, "cero 00 / 100"},
      {0.004, 2, "cero 00 / 100"},
      {0.25, 2, "cero 25 / 100"},
      {-0.4, 0, "cero"},
      {-0.4, 2, "menos cero 40 / 100"},
      {-0.001, 2, "menos cero 00 / 100"},
      {-0.0, 2, "cero 00 / 100"},
      {-0.0, 0, "cero"},
      {0.49999999999999994, 1, "cero 5 / 10"},
      {0.0, 20, "cero 00000000000000000000 / 100000000000000000000"},
  };
  ExpectSpelled(cases);
}

// At 0 places a half goes away from zero, so -0.5 becomes one and keeps its sign. At 2 places
// -0.995 carries out of the hundredths: 99.5 becomes 100, which reads as one and 00 / 100.
TEST(SignRules, NegativeAmountsThatRoundAwayFromZero) {
  const SpellCase cases[] = {
      {-0.5, 0, "menos un"},
      {-0.4, 0, "cero"},
      {-1, 0, "menos un"},
      {-1, 2, "menos un 00 / 100"},
      {-0.995, 2, "menos un 00 / 100"},
  };
  ExpectSpelled(cases);
}

TEST(PlacesClamping, AboveTheMostActsAsTheMostAndBelowZeroAsZero) {
  const double amounts[] = {0.0, -0.4, 0.1, 123456.789, -1234.56, 1e15};
  for (double amount : amounts) {
    const std::string most = Spell(amount, LETRADO_MAX_PLACES);
    const std::string none = Spell(amount, 0);
    for (int places : {LETRADO_MAX_PLACES + 1, 1000, INT_MAX}) {
      EXPECT_EQ(Spell(amount, places), most) << amount << " with " << places;
    }
    for (int places : {-1, -5, INT_MIN}) {
      EXPECT_EQ(Spell(amount, places), none) << amount << " with " << places;
    }
  }
  // The loop only compares results with each other; this pins the actual text, showing that -1
  // places follows the sign rule of 0 places.
  EXPECT_EQ(SpellUtf8(-0.4, -1), "cero");
}

TEST(NotFinite, NaNAndInfinitiesGiveANullHandle) {
  const double nanWithPayload = [] {
    const std::uint64_t bits = 0x7FF800000000BEEFu;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }();
  const double signalling = [] {
    // All exponent bits are set and the top fraction bit is clear; without the final 1 this
    // pattern would be negative infinity.
    const std::uint64_t bits = 0xFFF0000000000001u;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }();
  for (double amount : {NaN, -NaN, nanWithPayload, signalling, Inf, -Inf}) {
    for (int places : {0, 2, LETRADO_MAX_PLACES, -1, 1000}) {
      EXPECT_EQ(TranslateNumberToWords(amount, places), nullptr) << amount << " with " << places;
    }
  }
}

}  // namespace
