// What a call gives when one of its allocations fails: the fraction text, a
// group's words, the result block, or the lock on it. The call then fails
// as a whole, with a null handle, and leaves nothing it made behind: a text
// without one of its pieces would name another amount.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.h"
#include "platform/stand_in_faults.h"
#include "result_text.h"

namespace {

// An amount, its places, how many groups its integral part has (0 for the
// zero form) and its full text.
struct Case {
  double amount;
  int places;
  int groups;
  const char* text;
};

const Case Cases[] = {
    {123456789.25, 2, 3,
     "ciento veintitr\xC3\xA9s millones cuatrocientos cincuenta y seis mil "
     "setecientos ochenta y nueve 25 / 100"},
    {-1001000000.5, 1, 4, "menos mil millones un mill\xC3\xB3n 5 / 10"},
    {21021, 0, 2, "veintiun mil veintiuno"},                        // no fraction text at all
    {1000000000007.75, 3, 5, "un bill\xC3\xB3n siete 750 / 1000"},  // zero groups between
    {-5, 20, 1, "menos cinco 00000000000000000000 / 100000000000000000000"},
    {0x1p70, 0, 8,  // beyond 2^64: the exact digits
     "un quintill\xC3\xB3n ciento ochenta cuatrillones quinientos noventa y un trillones "
     "seiscientos veinte billones setecientos diecisiete mil millones cuatrocientos once "
     "millones trescientos tres mil cuatrocientos veinticuatro"},
    {-0.75, 2, 0, "menos cero 75 / 100"},
    {0.25, 0, 0, "cero"},
};

std::string Describe(const Case& c) {
  return std::to_string(c.amount) + " with " + std::to_string(c.places) + " places";
}

// The call's allocations, in the order it makes them.
std::vector<std::string> AllocationsOf(const Case& c) {
  std::vector<std::string> order;
  if (c.places > 0) order.push_back("the fraction text");
  for (int k = 0; k < c.groups; ++k) order.push_back("the words of group " + std::to_string(k));
  order.push_back("the result block");
  return order;
}

// A result block as read in place and freed, without allocating, so that
// the live count can be taken right after the call and before any check
// (a failed check allocates).
struct Reading {
  bool present = false;
  unsigned lockCount = 0;
  bool terminated = false;
  char text[600] = {};
};

Reading ReadAndFree(HGLOBAL block) {
  Reading reading;
  if (block == nullptr) return reading;
  reading.present = true;
  reading.lockCount = GlobalFlags(block) & GMEM_LOCKCOUNT;
  const SIZE_T size = GlobalSize(block);
  const char* text = static_cast<const char*>(GlobalLock(block));
  if (text != nullptr) {
    const std::size_t length = strnlen(text, size);
    reading.terminated = length < size;
    std::memcpy(reading.text, text,
                length < sizeof reading.text ? length : sizeof reading.text - 1);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return reading;
}

TEST(AllocationFailure, TheCaseTableSpellsAsItSays) {
  for (const Case& c : Cases) EXPECT_EQ(SpellUtf8(c.amount, c.places), c.text) << Describe(c);
}

TEST(AllocationFailure, EachAllocationOfACallFailingInTurnGivesNull) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter on this platform";
  for (const Case& c : Cases) {
    const std::vector<std::string> order = AllocationsOf(c);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string row = Describe(c) + ", failing " + order[i];
      const long before = LiveAllocations();
      FailAllocation(static_cast<long>(i + 1));
      HGLOBAL block = TranslateNumberToWords(c.amount, c.places);
      FailAllocation(0);
      const Reading reading = ReadAndFree(block);
      const long after = LiveAllocations();
      EXPECT_FALSE(reading.present) << row << ": \"" << Utf8(reading.text) << "\" handed over";
      EXPECT_EQ(after, before) << row << ": the call leaked";
    }
    // One allocation past the last one the call makes changes nothing: the
    // list above holds every allocation of the call.
    const std::string row = Describe(c) + ", failing the allocation after the call's last";
    const long before = LiveAllocations();
    FailAllocation(static_cast<long>(order.size() + 1));
    HGLOBAL block = TranslateNumberToWords(c.amount, c.places);
    FailAllocation(0);
    const Reading reading = ReadAndFree(block);
    const long after = LiveAllocations();
    ASSERT_TRUE(reading.present) << row << ": a null block";
    EXPECT_EQ(reading.lockCount, 0u) << row << ": left locked";
    EXPECT_TRUE(reading.terminated) << row << ": no NUL inside the block";
    EXPECT_EQ(Utf8(reading.text), c.text) << row;
    EXPECT_EQ(after, before) << row << ": the call leaked";
  }
}

// A result block that cannot be allocated, or that is allocated but cannot
// be locked (and is then freed again), is a null handle.
TEST(AllocationFailure, AFailingCallOfTheStandInGivesANullHandleAndNoLeak) {
  const struct {
    StandInCall call;
    const char* name;
  } failing[] = {
      {StandInCall::GlobalAlloc, "GlobalAlloc"},
      {StandInCall::GlobalLock, "GlobalLock"},
  };
  for (const auto& f : failing) {
    for (const Case& c : Cases) {
      const std::string row = Describe(c) + ", failing " + f.name;
      const long before = LiveAllocations();
      FailStandInCall(f.call, 1);
      HGLOBAL block = TranslateNumberToWords(c.amount, c.places);
      FailStandInCall(f.call, 0);
      const long after = LiveAllocations();
      EXPECT_EQ(block, nullptr) << row;
      EXPECT_EQ(after, before) << row << ": the call leaked";
    }
  }
}

TEST(AllocationFailure, OnlyTheAskedCallFails) {
  // The second lock from now fails: the library's own lock of the first
  // call succeeds, the first lock of the reader fails, and every lock after
  // that works again.
  FailStandInCall(StandInCall::GlobalLock, 2);
  HGLOBAL block = TranslateNumberToWords(7.0, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(TakeBlockText(block), "siete");
  EXPECT_EQ(Spell(7.0, 0), "siete");
}

}  // namespace
