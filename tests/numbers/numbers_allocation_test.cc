// A number, ordinal or date call makes one heap block, its result, and
// nothing else; when that block cannot be allocated or locked the call
// gives NULL and leaves nothing; the buffer calls allocate nothing.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "letrado_money.h"
#include "money_result.h"
#include "platform/stand_in_faults.h"

namespace {

const struct {
  HGLOBAL (*spell)(const char*, unsigned);
  int (*into)(char*, int, const char*, unsigned);
  const char* text;
  unsigned options;
} Calls[] = {
    {SpellNumber, LetradoSpellNumberInto,
     "-999999999999999999999999999999999999999.00000000000000000000000000000000000001",
     LETRADO_MONEY_UTF8 | LETRADO_MONEY_TITLE | LETRADO_MONEY_FEMININE},
    {SpellNumber, LetradoSpellNumberInto, "21", LETRADO_MONEY_APOCOPE},
    {SpellOrdinal, LetradoSpellOrdinalInto, "9999", LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8},
    {SpellDate, LetradoSpellDateInto, "1999-12-31",
     LETRADO_MONEY_NOTARIAL | LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_UN_MIL},
};

TEST(NumbersAllocation, OneHeapBlockAndNothingElse) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  for (const auto& call : Calls) {
    const long before = LiveAllocations();
    // With the second allocation set to fail, a call that needs only its result block still
    // succeeds, and one that needs more shows up as NULL.
    FailAllocation(2);
    HGLOBAL block = call.spell(call.text, call.options);
    FailAllocation(0);
    ASSERT_NE(block, nullptr) << call.text << " allocated more than its result";
    EXPECT_EQ(LiveAllocations(), before + 1) << call.text;
    EXPECT_EQ(GlobalFree(block), nullptr);

    FailAllocation(1);
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    EXPECT_GT(call.into(buffer, sizeof buffer, call.text, call.options), 0) << call.text;
    // The buffer call above must not have used up the failure set for the first allocation, so it
    // strikes here.
    EXPECT_EQ(call.spell(call.text, call.options), nullptr) << call.text << " without memory";
    FailAllocation(0);
    EXPECT_EQ(LiveAllocations(), before) << call.text;
  }
}

TEST(NumbersAllocation, FailedAllocOrLockGivesNullAndLeavesNothing) {
  for (StandInCall failing : {StandInCall::GlobalAlloc, StandInCall::GlobalLock}) {
    for (const auto& call : Calls) {
      const long before = LiveAllocations();
      FailStandInCall(failing, 1);
      EXPECT_EQ(call.spell(call.text, call.options), nullptr) << call.text;
      FailStandInCall(failing, 0);
      EXPECT_EQ(LiveAllocations(), before) << call.text << " left a block";
      std::string text;
      // The same call must work again once the failure is off, so a refusal may not spoil later
      // calls.
      EXPECT_TRUE(ReadMoneyResult(call.spell(call.text, call.options), &text)) << call.text;
    }
  }
}

}  // namespace
