// ChequeLines makes one heap block, its result, and nothing else: with each
// allocation failing in turn, and with GlobalAlloc or GlobalLock failing,
// it gives NULL and leaves nothing; the cause and buffer calls allocate
// nothing at all.
#include <gtest/gtest.h>

#include <string>

#include "allocation_counter.h"
#include "letrado_money.h"
#include "money_result.h"
#include "platform/stand_in_faults.h"

namespace {

const char* const Text = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.";

HGLOBAL Make() { return ChequeLines(Text, 0, 30, 40, 3, '*'); }

TEST(ChequeLinesAllocation, EachAllocationFailingInTurn) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  const long before = LiveAllocations();
  // Fail the first allocation, then the second, and so on, until the call
  // no longer reaches the failing one: every run before gives NULL.
  for (long failing = 1;; ++failing) {
    FailAllocation(failing);
    HGLOBAL block = Make();
    FailAllocation(0);
    if (block != nullptr) {
      EXPECT_EQ(failing, 2) << "ChequeLines allocated more than its result";
      EXPECT_EQ(LiveAllocations(), before + 1);
      EXPECT_EQ(GlobalFree(block), nullptr);
      EXPECT_EQ(LiveAllocations(), before);
      break;
    }
    EXPECT_EQ(LiveAllocations(), before) << "allocation " << failing << " failing left a block";
    ASSERT_LT(failing, 10) << "ChequeLines never succeeded";
  }

  // The next allocation fails; the cause and the buffer call must leave
  // that failure to the ChequeLines after them.
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  FailAllocation(1);
  EXPECT_EQ(LetradoChequeLinesCause(Text, 0, 30, 40, 3, '*'), LETRADO_CAUSE_NONE);
  EXPECT_GT(LetradoChequeLinesInto(buffer, sizeof buffer, Text, 0, 30, 40, 3, '*'), 0);
  HGLOBAL block = Make();
  FailAllocation(0);
  EXPECT_EQ(block, nullptr) << "the cause or buffer call allocated";
  if (block != nullptr) GlobalFree(block);
  EXPECT_EQ(LiveAllocations(), before);
}

TEST(ChequeLinesAllocation, FailedAllocOrLockGivesNullAndLeavesNothing) {
  for (StandInCall failing : {StandInCall::GlobalAlloc, StandInCall::GlobalLock}) {
    const long before = LiveAllocations();
    FailStandInCall(failing, 1);
    EXPECT_EQ(Make(), nullptr);
    FailStandInCall(failing, 0);
    EXPECT_EQ(LiveAllocations(), before) << "a failed call left a block";
    std::string text;
    EXPECT_TRUE(ReadMoneyResult(Make(), &text)) << "the next call works again";
  }
}

}  // namespace
