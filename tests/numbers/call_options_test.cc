// The option bits each call takes, row by row as the table of the calls
// gives them, and the order of the checks: an undefined bit, then
// conflicting options, then the text.
#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "numbers_check.h"

namespace {

enum Call { MoneyCall, NumberCall, OrdinalCall, DateCall };

struct Bit {
  unsigned bit;
  bool taken[4];  // money, number, ordinal, date
};

const Bit Bits[] = {
    {LETRADO_MONEY_UPPER, {true, true, true, true}},
    {LETRADO_MONEY_CENTS_WORDS, {true, false, false, false}},
    {LETRADO_MONEY_UTF8, {true, true, true, true}},
    {LETRADO_MONEY_UN_MIL, {true, true, false, true}},
    {LETRADO_MONEY_ASCII, {true, true, true, true}},
    {LETRADO_MONEY_FEMININE, {false, true, true, false}},
    {LETRADO_MONEY_APOCOPE, {false, true, true, false}},
    {LETRADO_MONEY_CAPITALIZE, {true, true, true, true}},
    {LETRADO_MONEY_TITLE, {true, true, true, true}},
    {LETRADO_MONEY_DECIMAL_POINT, {false, true, false, false}},
    {LETRADO_MONEY_DAY_FIRST, {false, false, false, true}},
    {LETRADO_MONEY_NOTARIAL, {false, false, false, true}},
    {LETRADO_READ_CORE, {false, false, false, false}},
    {1u << 13, {false, false, false, false}},
    {1u << 31, {false, false, false, false}},
};

// The cause of each call for good input (or bad, to see the order).
int CauseOf(Call call, unsigned options, bool goodText) {
  switch (call) {
    case MoneyCall:
      return LetradoMoneyCause(goodText ? "12.5" : "x", "MXN", options, nullptr);
    case NumberCall:
      return Spell(Kind::Number, goodText ? "12.5" : "x", options).cause;
    case OrdinalCall:
      return Spell(Kind::Ordinal, goodText ? "12" : "0", options).cause;
    case DateCall:
      return Spell(Kind::Date, goodText ? "2025-03-15" : "2025-02-30", options).cause;
  }
  return -1;
}

const char* const CallNames[] = {"money", "number", "ordinal", "date"};

TEST(CallOptions, EachCallTakesItsBitsAndRefusesTheRest) {
  for (const Bit& bit : Bits) {
    for (int call = MoneyCall; call <= DateCall; ++call) {
      const int expected = bit.taken[call] ? LETRADO_CAUSE_NONE : LETRADO_CAUSE_UNDEFINED_OPTION;
      EXPECT_EQ(CauseOf(static_cast<Call>(call), bit.bit, true), expected)
          << CallNames[call] << " with bit " << bit.bit;
      // The options are checked before the text.
      if (!bit.taken[call]) {
        EXPECT_EQ(CauseOf(static_cast<Call>(call), bit.bit, false), expected)
            << CallNames[call] << " with bit " << bit.bit << " and a bad text";
      }
    }
  }
}

TEST(CallOptions, OptionsThatExcludeEachOther) {
  constexpr unsigned Upper = LETRADO_MONEY_UPPER;
  constexpr unsigned Capitalize = LETRADO_MONEY_CAPITALIZE;
  constexpr unsigned Title = LETRADO_MONEY_TITLE;
  for (unsigned cases :
       {Upper | Capitalize, Upper | Title, Capitalize | Title, Upper | Capitalize | Title}) {
    for (int call = MoneyCall; call <= DateCall; ++call) {
      EXPECT_EQ(CauseOf(static_cast<Call>(call), cases, true), LETRADO_CAUSE_CONFLICTING_OPTIONS)
          << CallNames[call] << " with " << cases;
      EXPECT_EQ(CauseOf(static_cast<Call>(call), cases, false), LETRADO_CAUSE_CONFLICTING_OPTIONS)
          << CallNames[call] << " with " << cases << " and a bad text";
    }
  }
  const unsigned dayStyles = LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL;
  EXPECT_EQ(CauseOf(DateCall, dayStyles, true), LETRADO_CAUSE_CONFLICTING_OPTIONS);
  // An undefined bit is named before a conflict.
  EXPECT_EQ(CauseOf(NumberCall, dayStyles, true), LETRADO_CAUSE_UNDEFINED_OPTION);
  EXPECT_EQ(CauseOf(OrdinalCall, Upper | Title | LETRADO_MONEY_UN_MIL, true),
            LETRADO_CAUSE_UNDEFINED_OPTION);
  EXPECT_EQ(CauseOf(MoneyCall, Upper | Title | LETRADO_MONEY_FEMININE, true),
            LETRADO_CAUSE_UNDEFINED_OPTION);
  // For the money calls the options come before the currency too.
  EXPECT_EQ(LetradoMoneyCause("1", "XXX", Upper | Title, nullptr),
            LETRADO_CAUSE_CONFLICTING_OPTIONS);
  EXPECT_EQ(ChequeLines("UNO", LETRADO_MONEY_TITLE, 10, 10, 1, 0), nullptr);
}

}  // namespace
