// What a call gives when one of its allocations fails: the fraction text, a
// group's words, the result block, or the lock on it. The missing piece
// counts as empty and the rest is built as usual; a block that cannot be
// allocated is a null handle, one that cannot be locked comes back
// zero-filled; and nothing the call made is left behind in any case.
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

// An amount of (integral + fraction) with the sign, where the fraction is a
// sum of powers of one half that the places hold exactly: rounding changes
// nothing, and the integral part of the result is `integral` itself.
struct Case {
  std::uint64_t integral;
  double fraction;
  bool negative;
  int places;
};

const Case Cases[] = {
    {123456789, 0.25, false, 2},
    {1001000000, 0.5, true, 1},  // value-one groups: "mil millones un millón"
    {21021, 0.0, false, 0},      // no fraction text at all
    {1000000000007, 0.75, false, 3},  // zero groups between the ends
    {5, 0.0, true, 20},
    {0, 0.75, true, 2},   // the zero form, with "menos "
    {0, 0.25, false, 0},  // the zero form, nothing but "cero"
};

double AmountOf(const Case& c) {
  const double amount = static_cast<double>(c.integral) + c.fraction;
  return c.negative ? -amount : amount;
}

std::string Describe(const Case& c) {
  return (c.negative ? "-" : "") + std::to_string(c.integral) + " + " +
         std::to_string(c.fraction) + " with " + std::to_string(c.places) + " places";
}

std::vector<std::uint64_t> GroupsOf(std::uint64_t integral) {
  std::vector<std::uint64_t> groups;
  do {
    groups.push_back(integral % 1000);
    integral /= 1000;
  } while (integral > 0);
  return groups;
}

std::uint64_t PowerOfThousand(std::size_t k) {
  std::uint64_t worth = 1;
  while (k-- > 0) worth *= 1000;
  return worth;
}

// The pieces a result is made of, each from a call that allocates fully.
std::string SignOf(const Case& c) { return c.negative ? "menos " : ""; }

std::string WordsOf(std::uint64_t integral) {
  return integral == 0 ? "" : Spell(static_cast<double>(integral), 0);
}

std::string FractionTextOf(const Case& c) {
  if (c.places <= 0) return "";
  const std::string zeroForm = Spell(c.fraction, c.places);
  EXPECT_EQ(zeroForm.substr(0, 4), "cero") << Describe(c);
  return zeroForm.substr(4);
}

// The text of the call when everything is allocated.
std::string FullText(const Case& c) {
  if (c.integral == 0) {
    return (c.negative && c.places > 0 ? "menos " : "") + std::string("cero") + FractionTextOf(c);
  }
  return SignOf(c) + WordsOf(c.integral) + FractionTextOf(c);
}

// One allocation of the call, in the order the call makes them, with the
// text the call gives when that allocation fails; null for the block itself.
struct Allocation {
  std::string what;
  bool blockMissing;
  std::string expected;
};

std::vector<Allocation> AllocationsOf(const Case& c) {
  std::vector<Allocation> order;
  if (c.places > 0) {
    const std::string withoutFraction =
        c.integral == 0 ? std::string(c.negative ? "menos " : "") + "cero"
                        : SignOf(c) + WordsOf(c.integral);
    order.push_back({"the fraction text", false, withoutFraction});
  }
  if (c.integral != 0) {
    const std::vector<std::uint64_t> groups = GroupsOf(c.integral);
    for (std::size_t k = 0; k < groups.size(); ++k) {
      const std::uint64_t rest = c.integral - groups[k] * PowerOfThousand(k);
      order.push_back({"the words of group " + std::to_string(k), false,
                       SignOf(c) + WordsOf(rest) + FractionTextOf(c)});
    }
  }
  order.push_back({"the result block", true, ""});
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
    std::memcpy(reading.text, text, length < sizeof reading.text ? length : sizeof reading.text - 1);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return reading;
}

void ExpectText(const Reading& reading, const std::string& expected, const std::string& row) {
  ASSERT_TRUE(reading.present) << row << ": a null block";
  EXPECT_EQ(reading.lockCount, 0u) << row << ": left locked";
  EXPECT_TRUE(reading.terminated) << row << ": no NUL inside the block";
  EXPECT_EQ(std::string(reading.text), expected) << row;
}

TEST(AllocationFailure, TheCaseTableSpellsAsItsPiecesSay) {
  for (const Case& c : Cases) {
    EXPECT_EQ(Spell(AmountOf(c), c.places), FullText(c)) << Describe(c);
  }
}

TEST(AllocationFailure, EachAllocationOfACallFailingInTurn) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter on this platform";
  for (const Case& c : Cases) {
    const std::vector<Allocation> order = AllocationsOf(c);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Allocation& failing = order[i];
      const std::string row = Describe(c) + ", failing " + failing.what;
      const long before = LiveAllocations();
      FailAllocation(static_cast<long>(i + 1));
      HGLOBAL block = TranslateNumberToWords(AmountOf(c), c.places);
      FailAllocation(0);
      const Reading reading = ReadAndFree(block);
      const long after = LiveAllocations();
      if (failing.blockMissing) {
        EXPECT_FALSE(reading.present) << row << ": a block where none could be allocated";
      } else {
        ExpectText(reading, failing.expected, row);
      }
      EXPECT_EQ(after, before) << row << ": the call leaked";
    }
    // One allocation past the last one the call makes changes nothing: the
    // list above holds every allocation of the call.
    const std::string row = Describe(c) + ", failing the allocation after the call's last";
    const long before = LiveAllocations();
    FailAllocation(static_cast<long>(order.size() + 1));
    HGLOBAL block = TranslateNumberToWords(AmountOf(c), c.places);
    FailAllocation(0);
    const Reading reading = ReadAndFree(block);
    const long after = LiveAllocations();
    ExpectText(reading, FullText(c), row);
    EXPECT_EQ(after, before) << row << ": the call leaked";
  }
}

// Amounts for the block's own failures: the table's, and those that are not
// finite or are beyond 2^53.
std::vector<std::pair<double, int>> BlockAmounts() {
  std::vector<std::pair<double, int>> amounts;
  for (const Case& c : Cases) amounts.push_back({AmountOf(c), c.places});
  const double inf = std::numeric_limits<double>::infinity();
  for (double amount : {inf, -inf, std::nan(""), 1e300, 0x1p130, -0.0}) {
    for (int places : {0, 2, 20}) amounts.push_back({amount, places});
  }
  return amounts;
}

std::string Describe(double amount, int places) {
  return std::to_string(amount) + " with " + std::to_string(places) + " places";
}

TEST(AllocationFailure, ABlockThatCannotBeAllocatedIsANullHandle) {
  for (const auto& [amount, places] : BlockAmounts()) {
    const long before = LiveAllocations();
    FailStandInCall(StandInCall::GlobalAlloc, 1);
    HGLOBAL block = TranslateNumberToWords(amount, places);
    FailStandInCall(StandInCall::GlobalAlloc, 0);
    const long after = LiveAllocations();
    EXPECT_EQ(block, nullptr) << Describe(amount, places);
    EXPECT_EQ(after, before) << Describe(amount, places) << ": the call leaked";
  }
}

TEST(AllocationFailure, ABlockThatCannotBeLockedComesBackZeroFilled) {
  for (const auto& [amount, places] : BlockAmounts()) {
    const std::string row = Describe(amount, places);
    HGLOBAL written = TranslateNumberToWords(amount, places);
    ASSERT_NE(written, nullptr) << row;
    const SIZE_T writtenSize = GlobalSize(written);
    GlobalFree(written);

    const long before = LiveAllocations();
    FailStandInCall(StandInCall::GlobalLock, 1);
    HGLOBAL block = TranslateNumberToWords(amount, places);
    FailStandInCall(StandInCall::GlobalLock, 0);
    ASSERT_NE(block, nullptr) << row;
    const unsigned lockCount = GlobalFlags(block) & GMEM_LOCKCOUNT;
    const SIZE_T size = GlobalSize(block);
    const unsigned char* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr) << row;
    std::size_t nonZero = 0;
    for (SIZE_T i = 0; i < size; ++i) nonZero += bytes[i] != 0;
    GlobalUnlock(block);
    GlobalFree(block);
    const long after = LiveAllocations();
    EXPECT_EQ(lockCount, 0u) << row << ": left locked";
    EXPECT_EQ(size, writtenSize) << row;
    EXPECT_EQ(nonZero, 0u) << row << ": the unlocked block was written";
    EXPECT_EQ(after, before) << row << ": the call leaked";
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
