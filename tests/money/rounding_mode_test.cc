// The caller's rounding mode never changes a text: every call that computes
// in doubles (TranslateNumberToWords, LetradoSpellInto, LetradoCoreCause)
// gives the round-to-nearest text and cause under each of the four modes,
// and hands the caller's mode back with no flag of its own raised; the
// calls that work in decimal digits give the same texts too.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "letrado.h"
#include "letrado_money.h"
#include "money_result.h"

namespace {

struct Mode {
  int mode;
  const char* name;
};

const Mode Modes[] = {{FE_TONEAREST, "to nearest"},
                      {FE_UPWARD, "upward"},
                      {FE_DOWNWARD, "downward"},
                      {FE_TOWARDZERO, "toward zero"}};

// Every result of one amount, as one line.
struct Results {
  std::string core;  // the export's text, or "NULL"
  std::string into;  // the buffer call's length or minus its cause, and text
  int cause;
  std::string money;    // SpellMoneyDouble in MXN
  std::string decimal;  // SpellDecimal of the amount's digits
  int modeAfter;
  int flagsAfter;

  bool operator==(const Results& other) const {
    return core == other.core && into == other.into && cause == other.cause &&
           money == other.money && decimal == other.decimal;
  }
};

std::string Text(HGLOBAL block) {
  std::string text;
  return ReadMoneyResult(block, &text) ? text : "NULL";
}

// The calls under `mode`, with no flag raised before them; the results
// are read once the caller's own arithmetic is back to nearest.
Results CallUnder(int mode, double amount, int places, const char* digits) {
  Results results;
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(mode);
  HGLOBAL core = TranslateNumberToWords(amount, places);
  const int written = LetradoSpellInto(buffer, sizeof buffer, amount, places);
  results.cause = LetradoCoreCause(amount, places);
  HGLOBAL money = SpellMoneyDouble(amount, "MXN", 0);
  HGLOBAL decimal = SpellDecimal(digits, places);
  results.modeAfter = std::fegetround();
  results.flagsAfter = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetround(FE_TONEAREST);
  results.core = Text(core);
  results.into = std::to_string(written) + " " + buffer;
  results.money = Text(money);
  results.decimal = Text(decimal);
  return results;
}

TEST(RoundingModes, EveryCallGivesTheNearestText) {
  const struct {
    double amount;
    int places;
    const char* digits;    // the amount as text, for SpellDecimal
    const char* expected;  // the core's text to nearest, where it shows a mode
  } rows[] = {
      // Upward, 0.285 * 100 rounds to 28.500000000000004 and gives 29.
      {0.285, 2, "0.285", "cero 28 / 100"},
      // Upward, the product by 1000 and the half added to it round to
      // another integral part.
      {4503599627370495.5, 3, "4503599627370495.5",
       "cuatro trillones quinientos tres billones quinientos noventa y nueve mil millones "
       "seiscientos veintisiete millones trescientos setenta mil cuatrocientos noventa y cinco "
       "488 / 1000"},
      // Downward, 0.15 * 10 rounds to 1.4999999999999998 and gives 1.
      {0.15, 1, "0.15", "cero 2 / 10"},
      {123456.78, 2, "123456.78", nullptr},
      {1.005, 2, "1.005", nullptr},
      {2.675, 2, "2.675", nullptr},
      {-0.5, 0, "-0.5", nullptr},
      {999.995, 2, "999.995", nullptr},
      {0.1, 20, "0.1", nullptr},
      {1e21, 3, "1000000000000000000000", nullptr},
      {9007199254740993.0, 0, "9007199254740993", nullptr},
      {5e-324, 20, "0", nullptr},
      {1e300, 10, "1", nullptr},
      {std::numeric_limits<double>::quiet_NaN(), 2, "x", nullptr},
  };
  for (const auto& row : rows) {
    const Results nearest = CallUnder(FE_TONEAREST, row.amount, row.places, row.digits);
    if (row.expected != nullptr) {
      EXPECT_EQ(nearest.core, Cp1252(row.expected)) << row.digits << " at " << row.places;
    }
    for (const Mode& mode : Modes) {
      const Results got = CallUnder(mode.mode, row.amount, row.places, row.digits);
      const std::string where =
          std::string(row.digits) + " at " + std::to_string(row.places) + ", rounding " + mode.name;
      EXPECT_EQ(got.core, nearest.core) << where;
      EXPECT_EQ(got.into, nearest.into) << where;
      EXPECT_EQ(got.cause, nearest.cause) << where;
      EXPECT_EQ(got.money, nearest.money) << where;
      EXPECT_EQ(got.decimal, nearest.decimal) << where;
      EXPECT_EQ(got.modeAfter, mode.mode) << where << ": the caller's mode not given back";
      EXPECT_EQ(got.flagsAfter, 0) << where << ": a flag of the library's left raised";
    }
  }
}

}  // namespace
