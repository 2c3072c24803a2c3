// The result block as the host receives it: movable, unlocked, zero-filled
// past the text, large enough, readable after the call, and the only
// allocation the call leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "allocation_counter.h"
#include "result_text.h"

namespace {

// clang-format off
const double Amounts[] = {0.0,  -0.4, 1.0,    21000.0, 123456.78, -1234.56, 1e9 + 1e6,
                          1e15, 1e24, -1e39, 0x1.fffffffffffffp+127};
// clang-format on
// Amounts that have no words: not finite, overflowing when scaled, or of
// more groups than there are scale words.
const double Unspellable[] = {0x1p130, 1e300, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::nan("")};
const int Places[] = {0, 2, LETRADO_MAX_PLACES};

TEST(ResultBlock, UnlockedZeroFilledAndLargeEnough) {
  for (double amount : Amounts) {
    for (int places : Places) {
      HGLOBAL block = TranslateNumberToWords(amount, places);
      ASSERT_NE(block, nullptr) << amount;
      EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u) << amount << " is still locked";
      const SIZE_T size = GlobalSize(block);
      const char* text = static_cast<const char*>(GlobalLock(block));
      ASSERT_NE(text, nullptr);
      EXPECT_NE(static_cast<const void*>(text), block) << "the handle is the text pointer";
      const std::size_t length = strnlen(text, size);
      EXPECT_LT(length, size) << amount << " with " << places << ": no NUL inside the block";
      for (std::size_t i = length; i < size; ++i) {
        EXPECT_EQ(text[i], '\0') << amount << " with " << places << " at byte " << i;
      }
      GlobalUnlock(block);
      EXPECT_EQ(GlobalFree(block), nullptr);
    }
  }
}

TEST(ResultBlock, ZeroFormIsSizedExactly) {
  HGLOBAL block = TranslateNumberToWords(-0.4, 2);
  EXPECT_EQ(GlobalSize(block), std::strlen("menos cero 40 / 100") + 1);
  GlobalFree(block);
}

// A sentence's block counts the plural scale word of every group, so a
// value of one, written with the shorter singular word or none, leaves
// zero bytes after the NUL.
TEST(ResultBlock, SentenceBlocksAreSizedForThePluralScaleWords) {
  const struct {
    double amount;
    int places;
    const char* text;
    SIZE_T size;
  } rows[] = {
      {1001, 0, "mil un", 10},                  // "un" + " mil", "un", a blank
      {1e6, 0, "un mill\xF3n", 12},             // "un" + " millones"
      {-1e9, 0, "menos mil millones", 22},      // "menos " + "un" + " mil millones"
      {21000, 2, "veintiun mil 00 / 100", 22},  // plural written: exact
      {2000001, 0, "dos millones un", 16},      // plural written: exact
  };
  for (const auto& row : rows) {
    HGLOBAL block = TranslateNumberToWords(row.amount, row.places);
    ASSERT_NE(block, nullptr) << row.amount;
    EXPECT_EQ(GlobalSize(block), row.size) << row.amount;
    EXPECT_EQ(TakeBlockText(block), row.text) << row.amount;
  }
}

TEST(ResultBlock, TheBlockIsTheOnlyAllocationLeftBehind) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter on this platform";
  for (double amount : Amounts) {
    for (int places : Places) {
      // Nothing but the call and the free between the readings.
      const long before = LiveAllocations();
      HGLOBAL block = TranslateNumberToWords(amount, places);
      const long during = LiveAllocations();
      GlobalFree(block);
      const long after = LiveAllocations();
      EXPECT_EQ(during, before + 1) << amount << " with " << places;
      EXPECT_EQ(after, before) << amount << " with " << places;
    }
  }
}

TEST(ResultBlock, ANullHandleLeavesNothingBehind) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter on this platform";
  for (double amount : Unspellable) {
    for (int places : Places) {
      const long before = LiveAllocations();
      HGLOBAL block = TranslateNumberToWords(amount, places);
      const long after = LiveAllocations();
      EXPECT_EQ(block, nullptr) << amount << " with " << places;
      EXPECT_EQ(after, before) << amount << " with " << places;
    }
  }
}

}  // namespace
