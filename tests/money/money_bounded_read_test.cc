// Every read of the amount stops after LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1
// bytes: texts with no NUL end right before a page that cannot be read,
// and every call refuses them as too long instead of reading on (a fault
// there kills the test).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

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

  // `text` copied so that its last byte is the last readable one.
  const char* Place(const std::string& text) {
    char* at = base_ + page_ - text.size();
    std::memcpy(at, text.data(), text.size());
    return at;
  }

 private:
  std::size_t page_ = 0;
  char* base_ = nullptr;
};

TEST(MoneyBoundedRead, NoByteAfterTheLimitIsRead) {
  GuardedText guarded;
  const unsigned optionSets[] = {0, LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8};
  for (std::size_t digits = LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1; digits <= 210; ++digits) {
    const std::string shapes[] = {
        std::string(digits, '7'),
        "-" + std::string(digits - 1, '1'),
        "12." + std::string(digits - 3, '5'),
        std::string(digits - 3, '0') + ".99",
    };
    for (const std::string& shape : shapes) {
      const char* amount = guarded.Place(shape);
      for (const char* currency : {"MXN", "CLP", ""}) {
        for (unsigned options : optionSets) {
          const std::string where =
              shape.substr(0, 12) + "... (" + std::to_string(digits) + " bytes) " + currency;
          EXPECT_EQ(SpellMoney(amount, currency, options), nullptr) << where;
          EXPECT_EQ(SpellMoneyForm(amount, currency, options, "{words}"), nullptr) << where;
          EXPECT_EQ(LetradoMoneyCause(amount, currency, options, nullptr),
                    LETRADO_CAUSE_AMOUNT_TOO_LONG)
              << where;
          char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
          EXPECT_EQ(
              LetradoSpellMoneyInto(buffer, sizeof buffer, amount, currency, options,
                                    LETRADO_FORM_MX),
              currency[0] == 'M' ? -LETRADO_CAUSE_AMOUNT_TOO_LONG : -LETRADO_CAUSE_FORM_CURRENCY)
              << where;
        }
      }
    }
  }
}

// A form is read no further than its limit and one byte either.
TEST(MoneyBoundedRead, NoByteAfterTheFormsLimitIsRead) {
  GuardedText guarded;
  const char* form = guarded.Place("{words}" + std::string(LETRADO_MONEY_MAX_FORM_LENGTH - 6, 'x'));
  EXPECT_EQ(LetradoMoneyCause("1", "MXN", 0, form), LETRADO_CAUSE_FORM_TOO_LONG);
  EXPECT_EQ(SpellMoneyForm("1", "MXN", 0, form), nullptr);
}

}  // namespace
