// The reader reads a text up to its NUL and not one byte further: each
// line ends right before a page that cannot be read, so a read past its
// NUL kills the test. Lines that read, lines cut short in the middle of
// a word, a figure or a UTF-8 character, and fill at the very end. And it
// takes no memory of the heap: an allocation set to fail before the
// readings is still waiting after them.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "allocation_counter.h"
#include "letrado_money.h"

namespace {

class GuardedText {
 public:
  GuardedText() {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* pages =
        mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(pages, MAP_FAILED);
    base_ = static_cast<char*>(pages);
    EXPECT_EQ(mprotect(base_ + page_, page_, PROT_NONE), 0);
  }
  ~GuardedText() { munmap(base_, 2 * page_); }

  // `text` and its NUL copied so that the NUL is the last readable byte.
  const char* Place(const std::string& text) {
    char* at = base_ + page_ - text.size() - 1;
    std::memcpy(at, text.c_str(), text.size() + 1);
    return at;
  }

 private:
  std::size_t page_ = 0;
  char* base_ = nullptr;
};

TEST(ReadBounded, NoByteAfterTheNulIsRead) {
  GuardedText guarded;
  const std::string lines[] = {
      "mil doscientos pesos 50/100 M.N.",
      "MIL DOSCIENTOS PESOS 50/100 M.N. ****",
      "(UN MIL PESOS 00/100 M.N.)",
      "veinte y",
      "cinco pesos 50/",
      "cinco pesos 50",
      "cinco pesos \xC3",
      "cinco pesos \xC2",
      "cinco\xC2\xA0pesos\xC2",
      "cinco pesos \xC3\xB3",
      "mill\xC3",
      "mil millones",
      "cero 00 / 1",
      "menos",
      "son:",
      "(",
      "*",
      " ",
      "1",
  };
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  for (const std::string& line : lines) {
    // Every prefix of the line, so that it ends at each of its bytes.
    for (std::size_t length = 1; length <= line.size(); ++length) {
      const char* text = guarded.Place(line.substr(0, length));
      for (unsigned options : {0u, static_cast<unsigned>(LETRADO_MONEY_UTF8),
                               static_cast<unsigned>(LETRADO_READ_CORE)}) {
        const char* currency = (options & LETRADO_READ_CORE) != 0 ? "" : "MXN";
        int where;
        const int result = LetradoReadMoney(amount, sizeof amount, text, currency, options, &where);
        EXPECT_TRUE(result > 0 || where <= static_cast<int>(length))
            << line.substr(0, length) << " where " << where;
        LetradoCheckMoney("1", currency, text, options);
      }
    }
  }
}

TEST(ReadBounded, ReadingTakesNoHeapMemory) {
  if (!AllocationCounterWorks()) GTEST_SKIP() << "no allocation counter under this build";
  const char* const lines[] = {"un mill\xF3n de pesos 00/100 M.N.", "ciento cien pesos",
                               "cinco d\xF3lares", "(SON: MIL PESOS EXACTOS)****"};
  int results[4];
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  FailAllocation(1);
  for (int i = 0; i < 4; ++i) {
    results[i] = LetradoReadMoney(amount, sizeof amount, lines[i], "MXN", 0, nullptr);
  }
  const int check = LetradoCheckMoney("1000000", "MXN", lines[0], 0);
  const int core =
      LetradoReadMoney(amount, sizeof amount, "mil millones", "", LETRADO_READ_CORE, nullptr);
  void* probe = std::malloc(1);
  FailAllocation(0);
  EXPECT_EQ(probe, nullptr) << "a reading took memory of the heap";
  std::free(probe);
  EXPECT_EQ(results[0], 10);
  EXPECT_EQ(results[1], -LETRADO_CAUSE_UNREADABLE_WORDS);
  EXPECT_EQ(results[2], -LETRADO_CAUSE_WRONG_CURRENCY);
  EXPECT_EQ(results[3], 7);
  EXPECT_EQ(check, LETRADO_CAUSE_NONE);
  EXPECT_EQ(core, 10);
}

}  // namespace
