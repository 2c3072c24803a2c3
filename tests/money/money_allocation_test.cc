// A call makes one heap block, its result, and nothing else; when that block
// cannot be allocated or locked the call gives NULL and leaves nothing.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "letrado_money.h"
#include "money_result.h"
#include "platform/stand_in_faults.h"

namespace {

struct Call {
  const char* amount;  // null: the double
  double value;
  const char* currency;
  unsigned options;
};

const Call Calls[] = {
    {"123456.78", 0, "MXN", 0},
    {"-999999999999999999999999999999999999999.49", 0, "GBP",
     LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8},
    {"21", 0, "", 0},
    {nullptr, 0.285, "EUR", LETRADO_MONEY_CENTS_WORDS},
    {nullptr, 5e-324, "MXN", LETRADO_MONEY_UTF8},
};

HGLOBAL Make(const Call& call) {
  return call.amount != nullptr ? SpellMoney(call.amount, call.currency, call.options)
                                : SpellMoneyDouble(call.value, call.currency, call.options);
}

std::string Describe(const Call& call) {
  return (call.amount != nullptr ? std::string(call.amount) : std::to_string(call.value)) + " " +
         call.currency;
}

TEST(MoneyAllocation, OneHeapBlockAndNothingElse) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  for (const Call& call : Calls) {
    const long before = LiveAllocations();
    // The first allocation is the result; a second one would fail.
    FailAllocation(2);
    HGLOBAL block = Make(call);
    FailAllocation(0);
    ASSERT_NE(block, nullptr) << Describe(call) << " allocated more than its result";
    EXPECT_EQ(LiveAllocations(), before + 1) << Describe(call);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(LiveAllocations(), before) << Describe(call);

    FailAllocation(1);
    EXPECT_EQ(Make(call), nullptr) << Describe(call) << " without memory";
    FailAllocation(0);
    EXPECT_EQ(LiveAllocations(), before) << Describe(call);
  }
}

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

}  // namespace
