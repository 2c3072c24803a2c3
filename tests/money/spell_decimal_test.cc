// SpellDecimal and LetradoSpellDecimalInto: the core form's words for an
// amount typed as decimal text, row by row (the words, the exact rounding,
// the sign, the refusals), then against TranslateNumberToWords on every
// amount whose double the core's own steps round exactly.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "letrado.h"
#include "letrado_money.h"
#include "money_result.h"

namespace {

// The text or the cause, from the block and from the buffer call (in a
// buffer of plenty, of just the text and its NUL, and one byte short).
struct Spelled {
  bool spelled;
  std::string text;
  int cause;
};

Spelled SpellBothWays(const char* amount, int places) {
  Spelled result{false, "", LETRADO_CAUSE_NONE};
  result.spelled = ReadMoneyResult(SpellDecimal(amount, places), &result.text);
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int written = LetradoSpellDecimalInto(buffer, sizeof buffer, amount, places);
  const std::string where =
      std::string(amount != nullptr ? amount : "(null)") + " at " + std::to_string(places);
  if (!result.spelled) {
    EXPECT_LT(written, 0) << where;
    EXPECT_STREQ(buffer, "") << where;
    result.cause = -written;
    return result;
  }
  EXPECT_EQ(written, static_cast<int>(result.text.size())) << where;
  EXPECT_EQ(std::string(buffer), result.text) << where;
  const int size = static_cast<int>(result.text.size()) + 1;
  EXPECT_EQ(LetradoSpellDecimalInto(buffer, size, amount, places), size - 1) << where;
  EXPECT_EQ(std::string(buffer), result.text) << where;
  EXPECT_EQ(LetradoSpellDecimalInto(buffer, size - 1, amount, places),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL)
      << where;
  EXPECT_STREQ(buffer, "") << where;
  return result;
}

struct Row {
  const char* amount;
  int places;
  const char* text;  // UTF-8 for readability; null: refused with `cause`
  int cause;
};

TEST(SpellDecimal, TheCoreWordsOfTypedAmounts) {
  const Row rows[] = {
      // The core's own words, byte for byte.
      {"0", 0, "cero", 0},
      {"1", 2, "un 00 / 100", 0},
      {"21000", 0, "veintiun mil", 0},
      {"1001000000", 0, "mil millones un millón", 0},
      {"1000000000000000", 0, "un trillón", 0},
      {"123456.78", 2, "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100", 0},
      {"9007199254740993", 0,
       "nueve trillones siete billones ciento noventa y nueve mil millones doscientos cincuenta y "
       "cuatro millones setecientos cuarenta mil novecientos noventa y tres",
       0},
      // Half up, exactly in decimal: the first dropped digit decides.
      {"0.285", 2, "cero 29 / 100", 0},
      {"1.05", 1, "un 1 / 10", 0},
      {"1.0499999999", 1, "un 0 / 10", 0},
      {"2.5", 0, "tres", 0},
      {"999.995", 2, "mil 00 / 100", 0},
      {"9.999999999999999999995", 20, "diez 00000000000000000000 / 100000000000000000000", 0},
      {"0.1", 20, "cero 10000000000000000000 / 100000000000000000000", 0},
      {"118.5", 20, "ciento dieciocho 50000000000000000000 / 100000000000000000000", 0},
      {"00012.50", 1, "doce 5 / 10", 0},
      // The core's sign: "menos" before a negative amount, but none for one
      // that rounds to zero without places, nor for a typed zero.
      {"-12.5", 0, "menos trece", 0},
      {"-0.5", 0, "menos un", 0},
      {"-0.4", 0, "cero", 0},
      {"-0.004", 2, "menos cero 00 / 100", 0},
      {"-0.00", 2, "cero 00 / 100", 0},
      {"-0", 0, "cero", 0},
      // The last integral part with words, and the first without.
      {"999999999999999999999999999999999999999.4", 0,
       "novecientos noventa y nueve decillones novecientos noventa y nueve nonillones novecientos "
       "noventa y nueve octillones novecientos noventa y nueve septillones novecientos noventa y "
       "nueve sextillones novecientos noventa y nueve quintillones novecientos noventa y nueve "
       "cuatrillones novecientos noventa y nueve trillones novecientos noventa y nueve billones "
       "novecientos noventa y nueve mil millones novecientos noventa y nueve millones novecientos "
       "noventa y nueve mil novecientos noventa y nueve",
       0},
      {"999999999999999999999999999999999999999.5", 0, nullptr, LETRADO_CAUSE_TOO_LARGE},
      {"999999999999999999999999999999999999999.995", 2, nullptr, LETRADO_CAUSE_TOO_LARGE},
      {"1000000000000000000000000000000000000000", 0, nullptr, LETRADO_CAUSE_TOO_LARGE},
      {"-0001000000000000000000000000000000000000000", 20, nullptr, LETRADO_CAUSE_TOO_LARGE},
      // The places are checked first, and never clamped.
      {"1", -1, nullptr, LETRADO_CAUSE_PLACES_RANGE},
      {"1", 21, nullptr, LETRADO_CAUSE_PLACES_RANGE},
      {"1", INT_MAX, nullptr, LETRADO_CAUSE_PLACES_RANGE},
      {"1", INT_MIN, nullptr, LETRADO_CAUSE_PLACES_RANGE},
      {nullptr, 21, nullptr, LETRADO_CAUSE_PLACES_RANGE},
      // The amount as the money calls read it.
      {nullptr, 2, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"", 2, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1.", 2, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {".5", 2, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"+1", 2, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1e3", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {" 1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1,5", 1, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"--1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
  };
  for (const Row& row : rows) {
    const Spelled got = SpellBothWays(row.amount, row.places);
    const std::string where = std::string(row.amount != nullptr ? row.amount : "(null)") + " at " +
                              std::to_string(row.places);
    if (row.text != nullptr) {
      EXPECT_TRUE(got.spelled) << where << ": " << LetradoCauseName(got.cause);
      EXPECT_EQ(got.text, Cp1252(row.text)) << where;
    } else {
      EXPECT_FALSE(got.spelled) << where << ": " << got.text;
      EXPECT_EQ(got.cause, row.cause) << where;
    }
  }
}

// Up to LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes, leading zeros counted.
TEST(SpellDecimal, TheLongestAmountText) {
  std::string amount(LETRADO_MONEY_MAX_AMOUNT_LENGTH - 4, '0');
  amount += "7.25";
  EXPECT_EQ(SpellBothWays(amount.c_str(), 1).text, "siete 3 / 10");
  amount.insert(0, "0");
  const Spelled longer = SpellBothWays(amount.c_str(), 1);
  EXPECT_FALSE(longer.spelled);
  EXPECT_EQ(longer.cause, LETRADO_CAUSE_AMOUNT_TOO_LONG);
}

std::string Core(double amount, int places) {
  std::string text;
  EXPECT_TRUE(ReadMoneyResult(TranslateNumberToWords(amount, places), &text))
      << amount << " at " << places;
  return text;
}

// Where the core's double steps are exact, the two calls agree to the
// byte: amounts n + k/8 below 10^12 at 0..3 places, whose scaled values and
// halves are exact doubles (so 0.125 at 2 places rounds up in both), and
// whole doubles from 2^53 up to 10^39 at 0 places, written out with
// printf's exact digits.
TEST(SpellDecimal, IsTheCoreWhereTheDoubleIsExact) {
  const char* const eighths[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
  std::mt19937_64 random(31);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t whole = random() % (i % 2 == 0 ? 1000 : 1000000000000ull);
    const int eighth = static_cast<int>(random() % 8);
    const bool negative = random() % 3 == 0;
    const int places = static_cast<int>(random() % 4);
    const std::string text = (negative ? "-" : "") + std::to_string(whole) + eighths[eighth];
    const double magnitude = static_cast<double>(whole) + eighth / 8.0;
    const double amount = negative ? -magnitude : magnitude;
    std::string spelled;
    ASSERT_TRUE(ReadMoneyResult(SpellDecimal(text.c_str(), places), &spelled)) << text;
    ASSERT_EQ(spelled, Core(amount, places)) << text << " at " << places;
  }
  for (int i = 0; i < 20000; ++i) {
    const double amount = std::ldexp(static_cast<double>((random() >> 11) | (1ull << 52)),
                                     1 + static_cast<int>(random() % 77));
    if (!(amount < 1e39)) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", amount);
    std::string spelled;
    ASSERT_TRUE(ReadMoneyResult(SpellDecimal(text, 0), &spelled)) << text;
    ASSERT_EQ(spelled, Core(amount, 0)) << text;
  }
}

}  // namespace
