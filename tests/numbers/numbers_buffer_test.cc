// The buffer calls of the numbers, ordinals and dates: the whole text and
// its NUL or minus the cause, never part of a text, whatever the room; and
// no byte of a text read past its limit.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "letrado_money.h"

namespace {

using IntoCall = int (*)(char*, int, const char*, unsigned);

const struct {
  IntoCall into;
  const char* text;
  unsigned options;
  const char* name;
} Calls[] = {
    {LetradoSpellNumberInto, "-1234.05", LETRADO_MONEY_UTF8 | LETRADO_MONEY_TITLE, "number"},
    {LetradoSpellOrdinalInto, "2345", LETRADO_MONEY_FEMININE, "ordinal"},
    {LetradoSpellDateInto, "2025-03-21", LETRADO_MONEY_NOTARIAL, "date"},
};

TEST(NumbersBuffer, TheWholeTextOrMinusTheCause) {
  for (const auto& call : Calls) {
    char full[LETRADO_MONEY_MAX_TEXT_SIZE];
    const int length = call.into(full, sizeof full, call.text, call.options);
    ASSERT_GT(length, 0) << call.name;
    ASSERT_EQ(std::strlen(full), static_cast<std::size_t>(length)) << call.name;
    for (int size : {length + 1, length, length - 1, 1}) {
      char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
      std::memset(buffer, 'x', sizeof buffer);
      const int written = call.into(buffer, size, call.text, call.options);
      if (size > length) {
        EXPECT_EQ(written, length) << call.name << " into " << size;
        EXPECT_STREQ(buffer, full) << call.name << " into " << size;
      } else {
        EXPECT_EQ(written, -LETRADO_CAUSE_BUFFER_TOO_SMALL) << call.name << " into " << size;
        EXPECT_EQ(buffer[0], '\0') << call.name << " into " << size;
        EXPECT_EQ(buffer[1], 'x') << call.name << " into " << size << " wrote past the NUL";
      }
    }
    EXPECT_EQ(call.into(nullptr, 100, call.text, call.options), -LETRADO_CAUSE_BUFFER_TOO_SMALL);
    char untouched = 'x';
    EXPECT_EQ(call.into(&untouched, 0, call.text, call.options), -LETRADO_CAUSE_BUFFER_TOO_SMALL);
    EXPECT_EQ(call.into(&untouched, -5, call.text, call.options), -LETRADO_CAUSE_BUFFER_TOO_SMALL);
    EXPECT_EQ(untouched, 'x') << call.name;
    // A refusal names its cause before the room: a null buffer too.
    EXPECT_EQ(call.into(nullptr, 0, call.text, 1u << 20), -LETRADO_CAUSE_UNDEFINED_OPTION);
    char buffer[4] = "abc";
    EXPECT_EQ(call.into(buffer, sizeof buffer, "x", call.options),
              call.into == LetradoSpellDateInto ? -LETRADO_CAUSE_MALFORMED_DATE
                                                : -LETRADO_CAUSE_MALFORMED_AMOUNT);
    EXPECT_EQ(buffer[0], '\0');
  }
}

// Texts with no NUL end right before a page that cannot be read: the
// numbers and ordinals read no more than their limit and one byte, the
// dates no byte past the first that does not fit.
TEST(NumbersBuffer, NoByteAfterTheLimitIsRead) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* base = static_cast<char*>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(base, MAP_FAILED);
  ASSERT_EQ(mprotect(base + page, page, PROT_NONE), 0);
  const auto place = [&](const std::string& text) {
    char* at = base + page - text.size();
    std::memcpy(at, text.data(), text.size());
    return at;
  };
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  for (std::size_t digits = LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1; digits <= 160; ++digits) {
    for (const std::string& shape : {std::string(digits, '7'), "1." + std::string(digits - 2, '5'),
                                     std::string(digits - 1, '0') + "x"}) {
      const char* text = place(shape);
      EXPECT_EQ(LetradoSpellNumberInto(buffer, sizeof buffer, text, 0),
                -LETRADO_CAUSE_AMOUNT_TOO_LONG)
          << digits;
      EXPECT_EQ(SpellNumber(text, 0), nullptr);
      EXPECT_EQ(LetradoSpellOrdinalInto(buffer, sizeof buffer, text, 0),
                -LETRADO_CAUSE_AMOUNT_TOO_LONG)
          << digits;
      EXPECT_EQ(SpellOrdinal(text, 0), nullptr);
    }
  }
  for (const std::string& shape :
       {std::string("2025-03-155"), std::string("2025-03-15-"), std::string("x"),
        std::string("2025x"), std::string("2025-0x"), std::string("2025-03x")}) {
    EXPECT_EQ(LetradoSpellDateInto(buffer, sizeof buffer, place(shape), 0),
              -LETRADO_CAUSE_MALFORMED_DATE)
        << shape;
  }
  munmap(base, 2 * page);
}

}  // namespace
