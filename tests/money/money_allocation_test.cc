// A call makes one heap block, its result, and nothing else; when that block
// cannot be allocated or locked the call gives NULL and leaves nothing.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "letrado.h"
#include "letrado_money.h"
#include "money_result.h"
#include "platform/stand_in_faults.h"

namespace {

// One row for the tests below. `currency` is looked at first: when it is null the row is a plain
// decimal, and only `amount` and `places` are read. Otherwise a non-null `amount` picks the text
// call and a null one the double call with `value`, so `value` is ignored wherever `amount` is
// set.
struct Call {
  const char* amount;  // null: the double
  double value;
  const char* currency;  // null: SpellDecimal of the amount at `places`
  unsigned options;
  const char* form;
  int places = 0;
};

// Each row must be one that succeeds when no fault is set, since the tests take a null block or a
// cause as a failure. A row with a null currency needs an amount, as there is no double variant of
// that path.
const Call Calls[] = {
    {"123456.78", 0, "MXN", 0, nullptr},
    {"-999999999999999999999999999999999999999.49", 0, "GBP",
     LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8, nullptr},
    {"21", 0, "", 0, nullptr},
    {nullptr, 0.285, "EUR", LETRADO_MONEY_CENTS_WORDS, nullptr},
    {nullptr, 5e-324, "MXN", LETRADO_MONEY_UTF8, nullptr},
    {"118.50", 0, "PEN", LETRADO_MONEY_UPPER, LETRADO_FORM_SUNAT},
    {"1001000.05", 0, "COP", LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII,
     "SON {words} {noun}[ {{{cents words}}}]"},
    {nullptr, 1500.25, "MXN", LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8,
     "({words} {noun} {cents}/100 M.N.) \u00E7"},
    {"-999999999999999999999999999999999999999.0000000000000000000049", 0, nullptr, 0, nullptr, 20},
    {"0.285", 0, nullptr, 0, nullptr, 2},
};

// The caller owns the block returned and has to release it, or the live counts compared in the
// tests no longer match.
HGLOBAL Make(const Call& call) {
  if (call.currency == nullptr) return SpellDecimal(call.amount, call.places);
  return call.amount != nullptr
             ? SpellMoneyForm(call.amount, call.currency, call.options, call.form)
             : SpellMoneyDoubleForm(call.value, call.currency, call.options, call.form);
}

// Only labels failures. `std::to_string` prints six decimals, so the row of 5e-324 shows as
// "0.000000 MXN".
std::string Describe(const Call& call) {
  return (call.amount != nullptr ? std::string(call.amount) : std::to_string(call.value)) + " " +
         (call.currency != nullptr ? call.currency : "at " + std::to_string(call.places));
}

TEST(MoneyAllocation, OneHeapBlockAndNothingElse) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  for (const Call& call : Calls) {
    // Taken anew for each row, so that blocks already live elsewhere in the process don't matter.
    const long before = LiveAllocations();
    // The first allocation is the result; a second one would fail.
    FailAllocation(2);
    HGLOBAL block = Make(call);
    // Disarmed before the assertions, whose failure messages build strings and may allocate
    // themselves.
    FailAllocation(0);
    ASSERT_NE(block, nullptr) << Describe(call) << " allocated more than its result";
    // The live count finds a block left behind; the failing second allocation finds a temporary
    // one that was released before the call returned, which this count would not show.
    EXPECT_EQ(LiveAllocations(), before + 1) << Describe(call);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(LiveAllocations(), before) << Describe(call);

    FailAllocation(1);
    EXPECT_EQ(Make(call), nullptr) << Describe(call) << " without memory";
    FailAllocation(0);
    EXPECT_EQ(LiveAllocations(), before) << Describe(call);
  }
}

// With GlobalLock failing, the block has already been allocated, so the unchanged count shows that
// the call released it before giving NULL.
TEST(MoneyAllocation, FailedAllocOrLockGivesNullAndLeavesNothing) {
  for (StandInCall failing : {StandInCall::GlobalAlloc, StandInCall::GlobalLock}) {
    for (const Call& call : Calls) {
      const long before = LiveAllocations();
      FailStandInCall(failing, 1);
      EXPECT_EQ(Make(call), nullptr) << Describe(call);
      FailStandInCall(failing, 0);
      EXPECT_EQ(LiveAllocations(), before) << Describe(call) << " left a block";
      // And the next call works again.
      std::string text;
      EXPECT_TRUE(ReadMoneyResult(Make(call), &text)) << Describe(call);
    }
  }
}

// The buffer and cause calls allocate nothing, not even a result.
TEST(MoneyAllocation, TheBufferAndCauseCallsAllocateNothing) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  for (const Call& call : Calls) {
    const long before = LiveAllocations();
    // Stays armed over both the buffer call and the cause call of the row, until the reset that
    // each path makes before comparing counts.
    FailAllocation(1);
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    if (call.currency == nullptr) {
      EXPECT_GT(LetradoSpellDecimalInto(buffer, sizeof buffer, call.amount, call.places), 0)
          << Describe(call);
      FailAllocation(0);
      EXPECT_EQ(LiveAllocations(), before) << Describe(call);
      continue;
    }
    // Chooses between text and double as `Make` does; a positive result is the length written, a
    // negative one a negated cause.
    const int written = call.amount != nullptr
                            ? LetradoSpellMoneyInto(buffer, sizeof buffer, call.amount,
                                                    call.currency, call.options, call.form)
                            : LetradoSpellMoneyDoubleInto(buffer, sizeof buffer, call.value,
                                                          call.currency, call.options, call.form);
    EXPECT_GT(written, 0) << Describe(call);
    const int cause =
        call.amount != nullptr
            ? LetradoMoneyCause(call.amount, call.currency, call.options, call.form)
            : LetradoMoneyDoubleCause(call.value, call.currency, call.options, call.form);
    EXPECT_EQ(cause, LETRADO_CAUSE_NONE) << Describe(call);
    FailAllocation(0);
    EXPECT_EQ(LiveAllocations(), before) << Describe(call);
  }
}

// The core form's buffer and cause calls allocate nothing either: with the
// first allocation from now failing they still give the whole text of
// TranslateNumberToWords, into a buffer of any room the text fits (where
// the core's bound fits, a buffer just the text's size, one byte short).
TEST(MoneyAllocation, TheCoreTextIntoABufferAllocatesNothing) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  const struct {
    double amount;
    int places;
  } amounts[] = {{123456789.25, 2}, {-0.5, 3}, {7e30, 0}, {-0x1p70, 20}, {1001000, 0}};
  for (const auto& row : amounts) {
    std::string text;
    // The reference text is made before the fault is armed, because this call needs its result
    // block.
    ASSERT_TRUE(ReadMoneyResult(TranslateNumberToWords(row.amount, row.places), &text));
    const int length = static_cast<int>(text.size());
    // With a text of 30 bytes the last two sizes are 31, which just holds the NUL, and 30, which
    // doesn't.
    for (int size : {LETRADO_MONEY_MAX_TEXT_SIZE, length + 1, length}) {
      char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
      const long before = LiveAllocations();
      FailAllocation(1);
      const int written = LetradoSpellInto(buffer, size, row.amount, row.places);
      // The cause call isn't told the buffer's size, so it gives no cause even in the round where
      // the buffer is too small.
      const int cause = LetradoCoreCause(row.amount, row.places);
      FailAllocation(0);
      EXPECT_EQ(LiveAllocations(), before) << row.amount << " into " << size;
      EXPECT_EQ(cause, LETRADO_CAUSE_NONE) << row.amount;
      if (size > length) {
        // Stops here on a wrong length, before the buffer is read as a NUL-terminated string.
        ASSERT_EQ(written, length) << row.amount << " into " << size;
        EXPECT_EQ(std::string(buffer), text) << row.amount << " into " << size;
      } else {
        EXPECT_EQ(written, -LETRADO_CAUSE_BUFFER_TOO_SMALL) << row.amount << " into " << size;
        EXPECT_EQ(buffer[0], '\0') << row.amount << " into " << size;
      }
    }
  }
}

}  // namespace
