// The library's own texts read back to the amount they were spelled from:
// every amount below a million pesos, random amounts up to 10^39 in every
// currency, named form, option and encoding, the same laid out on cheque
// lines with each fill the reader knows, and the core form's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "letrado.h"
#include "letrado_money.h"
#include "reading_text.h"

// Natively every amount; under the sanitizers and Wine, where a call costs
// many times more, one amount in LETRADO_READING_STRIDE and fewer random
// ones.
#ifndef LETRADO_READING_STRIDE
#  define LETRADO_READING_STRIDE 1
#endif
#ifndef LETRADO_READING_RANDOM_AMOUNTS
#  define LETRADO_READING_RANDOM_AMOUNTS 60
#endif

namespace {

std::uint64_t state = 0x853C49E6748FEA9BULL;
std::uint64_t Random() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A random decimal text: up to 39 integral digits (leading zeros at times),
// up to 4 fraction digits, a sign at times.
std::string RandomAmount(bool whole) {
  std::string amount = Random() % 5 == 0 ? "-" : "";
  const int digits = 1 + static_cast<int>(Random() % (Random() % 3 == 0 ? 39 : 12));
  for (int i = 0; i < digits; ++i) amount += static_cast<char>('0' + Random() % 10);
  const int fraction = whole ? 0 : static_cast<int>(Random() % 5);
  if (fraction > 0) amount += '.';
  for (int i = 0; i < fraction; ++i) amount += static_cast<char>('0' + Random() % 10);
  return amount;
}

// The amount rounded half up to `places`, written as the reader writes it
// (no leading zeros, no sign on zero); empty when it reaches 10^39.
std::string Rounded(const std::string& amount, int places) {
  const bool negative = amount[0] == '-';
  std::string integral = amount.substr(negative ? 1 : 0);
  std::string fraction;
  const std::size_t point = integral.find('.');
  if (point != std::string::npos) {
    fraction = integral.substr(point + 1);
    integral.resize(point);
  }
  while (fraction.size() < static_cast<std::size_t>(places) + 1) fraction += '0';
  std::string digits = integral + fraction.substr(0, static_cast<std::size_t>(places));
  if (fraction[static_cast<std::size_t>(places)] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
  const std::string cents = digits.substr(whole.size());
  whole.erase(0, whole.find_first_not_of('0'));
  if (whole.empty()) whole = "0";
  if (whole.size() > 39) return "";
  const bool zero = whole == "0" && cents.find_first_not_of('0') == std::string::npos;
  return (negative && !zero ? "-" : "") + whole + (places > 0 ? "." + cents : "");
}

std::string Read(const char* text, const char* currency, unsigned options, int* where) {
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  const int result = LetradoReadMoney(amount, sizeof amount, text, currency, options, where);
  return result >= 0 ? std::string(amount) : "cause " + std::string(LetradoCauseName(-result));
}

std::vector<std::string> Split(const char* list) {
  std::vector<std::string> items;
  std::istringstream words(list);
  for (std::string word; words >> word;) items.push_back(word);
  return items;
}

int Places(const std::string& currency) {
  return currency.empty() || currency == "CLP" || currency == "PYG" ? 0 : 2;
}

// Every amount 0.00 .. 999 999.99 in pesos, spelled and read back: a
// hundred million lines, shared out between threads in runs of amounts.
std::vector<std::string> ReadBackRange(std::uint32_t first, std::uint32_t last) {
  std::vector<std::string> failures;
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  char read[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  for (std::uint32_t n = first; n < last && failures.size() < 20; n += LETRADO_READING_STRIDE) {
    char amount[16];
    const int length = std::snprintf(amount, sizeof amount, "%u.%02u", n / 100, n % 100);
    const int spelled = LetradoSpellMoneyInto(text, sizeof text, amount, "MXN", 0, nullptr);
    const int got = LetradoReadMoney(read, sizeof read, text, "MXN", 0, nullptr);
    if (spelled <= 0 || got != length || std::memcmp(read, amount, std::size_t(length)) != 0) {
      failures.push_back(std::string(amount) + ": \"" + text + "\" reads " +
                         (got < 0 ? "NULL" : read));
    }
  }
  return failures;
}

TEST(ReadingRoundTrip, EveryAmountBelowAMillionPesos) {
  constexpr std::uint32_t Amounts = 100000000;
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::vector<std::string>> failures(threads);
  std::vector<std::thread> workers;
  // Each share a multiple of the stride, so that together they read the
  // same amounts as one loop would.
  const std::uint32_t share =
      (Amounts / threads / LETRADO_READING_STRIDE + 1) * LETRADO_READING_STRIDE;
  for (unsigned t = 0; t < threads; ++t) {
    const std::uint32_t first = std::min(Amounts, t * share);
    const std::uint32_t last = std::min(Amounts, first + share);
    workers.emplace_back([&failures, t, first, last] { failures[t] = ReadBackRange(first, last); });
  }
  for (std::thread& worker : workers) worker.join();
  for (const std::vector<std::string>& found : failures) {
    for (const std::string& failure : found) ADD_FAILURE() << failure;
  }
}

// The options a money text is spelled with: each of them and together;
// the cents in words with SpellMoney's own form only, and one letter case
// at a time.
const unsigned SpellOptions[] = {
    LETRADO_MONEY_UPPER,  LETRADO_MONEY_CENTS_WORDS, LETRADO_MONEY_UTF8,
    LETRADO_MONEY_UN_MIL, LETRADO_MONEY_ASCII,
};
constexpr int SpellOptionCount = sizeof SpellOptions / sizeof SpellOptions[0];

TEST(ReadingRoundTrip, RandomAmountsInEveryCurrencyFormAndOption) {
  std::vector<std::string> currencies = Split(LetradoMoneyCurrencies());
  currencies.push_back("");
  std::vector<std::string> forms = Split(LetradoMoneyFormNames());
  forms.insert(forms.begin(), "");
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  int failures = 0;
  int read = 0;
  for (const std::string& currency : currencies) {
    for (const std::string& name : forms) {
      const char* form = name.empty() ? nullptr : LetradoMoneyNamedForm(name.c_str());
      ASSERT_TRUE(name.empty() || form != nullptr) << name;
      for (int set = 0; set < 1 << SpellOptionCount; ++set) {
        unsigned options = 0;
        for (int bit = 0; bit < SpellOptionCount; ++bit) {
          if ((set >> bit & 1) != 0) options |= SpellOptions[bit];
        }
        if (form != nullptr && (options & LETRADO_MONEY_CENTS_WORDS) != 0) continue;
        const unsigned encoding = options & LETRADO_MONEY_UTF8;
        for (int i = 0; i < LETRADO_READING_RANDOM_AMOUNTS; ++i) {
          const std::string amount = RandomAmount(currency.empty());
          const std::string expected = Rounded(amount, Places(currency));
          const int spelled = LetradoSpellMoneyInto(text, sizeof text, amount.c_str(),
                                                    currency.c_str(), options, form);
          const std::string row = amount + " \"" + currency + "\" " + std::to_string(options) +
                                  " " + (name.empty() ? "SpellMoney" : name);
          // Cents the currency has not, or two letter cases at once.
          if (spelled == -LETRADO_CAUSE_FORM_CURRENCY) break;
          if (spelled == -LETRADO_CAUSE_CONFLICTING_OPTIONS) break;
          if (expected.empty()) {
            EXPECT_EQ(spelled, -LETRADO_CAUSE_TOO_LARGE) << row;
            continue;
          }
          ASSERT_GT(spelled, 0) << row;
          int where;
          const std::string got = Read(text, currency.c_str(), encoding, &where);
          ++read;
          const int check = LetradoCheckMoney(amount.c_str(), currency.c_str(), text, encoding);
          if (got != expected || check != LETRADO_CAUSE_NONE) {
            ADD_FAILURE() << row << ": \"" << text << "\" reads " << got << " (where " << where
                          << "), check " << check << ", expected " << expected;
            if (++failures == 20) return;
          }
        }
      }
    }
  }
  // Every currency and form gave lines to read.
  EXPECT_GT(read, static_cast<int>(currencies.size()) * LETRADO_READING_RANDOM_AMOUNTS);
}

// The figures of a line said otherwise than its words are caught, one
// unit or one cent apart.
TEST(ReadingRoundTrip, AnotherAmountDiffers) {
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  for (int i = 0; i < 50 * LETRADO_READING_RANDOM_AMOUNTS; ++i) {
    const std::string currency = i % 3 == 0 ? "CLP" : "EUR";
    const std::string amount = Rounded(RandomAmount(false), Places(currency));
    if (amount.empty() || amount.size() > 38) continue;
    ASSERT_GT(
        LetradoSpellMoneyInto(text, sizeof text, amount.c_str(), currency.c_str(), 0, nullptr), 0);
    // The last digit one up or down (9 down, the others up).
    std::string other = amount;
    char& last = other.back();
    last = last == '9' ? '8' : static_cast<char>(last + 1);
    EXPECT_EQ(LetradoCheckMoney(other.c_str(), currency.c_str(), text, 0),
              LETRADO_CAUSE_WORDS_DIFFER)
        << other << " against \"" << text << "\"";
    EXPECT_EQ(LetradoCheckMoney(amount.c_str(), currency.c_str(), text, 0), LETRADO_CAUSE_NONE);
  }
}

// ChequeLines' text with each of the fills the reader leaves off.
TEST(ReadingRoundTrip, ChequeLinesWithEveryFill) {
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  std::vector<char> lines(LETRADO_CHEQUE_MAX_LINES * (LETRADO_CHEQUE_MAX_WIDTH + 1) + sizeof text);
  const std::vector<std::string> currencies = Split(LetradoMoneyCurrencies());
  int laidOut = 0;
  for (const char fill : {'*', '-', '=', '#', '~'}) {
    for (int i = 0; i < 20 * LETRADO_READING_RANDOM_AMOUNTS; ++i) {
      const std::string& currency = currencies[Random() % currencies.size()];
      const std::string amount = RandomAmount(false).substr(0, 20);
      const unsigned options = (Random() % 2 != 0 ? LETRADO_MONEY_UPPER : 0) |
                               (Random() % 2 != 0 ? LETRADO_MONEY_UTF8 : 0);
      const char* form = Random() % 3 == 0 ? LETRADO_FORM_M_CTE : nullptr;
      if (LetradoSpellMoneyInto(text, sizeof text, amount.c_str(), currency.c_str(), options,
                                form) <= 0) {
        continue;
      }
      const int first = 20 + static_cast<int>(Random() % 40);
      const int width = 20 + static_cast<int>(Random() % 60);
      const int written = LetradoChequeLinesInto(lines.data(), static_cast<int>(lines.size()), text,
                                                 options & LETRADO_MONEY_UTF8, first, width,
                                                 LETRADO_CHEQUE_MAX_LINES, fill);
      ASSERT_GT(written, 0) << text;
      ++laidOut;
      int where;
      const std::string got =
          Read(lines.data(), currency.c_str(), options & LETRADO_MONEY_UTF8, &where);
      EXPECT_EQ(got, Rounded(amount, Places(currency)))
          << "\"" << lines.data() << "\" (where " << where << ")";
    }
  }
  EXPECT_GT(laidOut, 50 * LETRADO_READING_RANDOM_AMOUNTS);
}

// The core form: SpellDecimal's texts at every number of places, and the
// core's double steps' texts, which read to a decimal that SpellDecimal
// spells back to the same words.
TEST(ReadingRoundTrip, TheCoreForm) {
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  char again[LETRADO_MONEY_MAX_TEXT_SIZE];
  for (int i = 0; i < 200 * LETRADO_READING_RANDOM_AMOUNTS; ++i) {
    const std::string amount = RandomAmount(false);
    const int places = static_cast<int>(Random() % (LETRADO_MAX_PLACES + 1));
    const std::string expected = Rounded(amount, places);
    const int spelled = LetradoSpellDecimalInto(text, sizeof text, amount.c_str(), places);
    if (expected.empty()) {
      EXPECT_LT(spelled, 0) << amount;
      continue;
    }
    ASSERT_GT(spelled, 0) << amount << " " << places;
    int where;
    EXPECT_EQ(Read(text, "", LETRADO_READ_CORE, &where), expected)
        << amount << " at " << places << ": \"" << text << "\" (where " << where << ")";
    EXPECT_EQ(Read(Utf8(text).c_str(), "", LETRADO_READ_CORE | LETRADO_MONEY_UTF8, &where),
              expected)
        << amount << " at " << places << " in UTF-8 (where " << where << ")";
    EXPECT_EQ(LetradoCheckMoney(amount.c_str(), "", text, LETRADO_READ_CORE), LETRADO_CAUSE_NONE)
        << amount << " at " << places << ": \"" << text << "\"";
  }
  for (int i = 0; i < 200 * LETRADO_READING_RANDOM_AMOUNTS; ++i) {
    double value;
    const std::uint64_t bits = Random();
    if (i % 2 == 0) {
      value = static_cast<double>(bits % 10000000000000ULL) / 1000;
    } else {
      std::memcpy(&value, &bits, sizeof value);
      if (!(value > -1e38 && value < 1e38)) continue;  // NaN, infinite, or past the words
    }
    const int places = static_cast<int>(Random() % (LETRADO_MAX_PLACES + 1));
    ASSERT_GT(LetradoSpellInto(text, sizeof text, value, places), 0) << value;
    int where;
    const std::string read = Read(text, "", LETRADO_READ_CORE, &where);
    ASSERT_EQ(read.find("cause"), std::string::npos)
        << value << " at " << places << ": \"" << text << "\" " << read << " at " << where;
    ASSERT_GT(LetradoSpellDecimalInto(again, sizeof again, read.c_str(), places), 0) << read;
    // The same words, but for the sign of a zero ("menos cero 00 / 100").
    const bool zero = read.find_first_not_of("0.") == std::string::npos;
    if (!zero) {
      EXPECT_STREQ(again, text) << value << " at " << places << " read " << read;
    }
    EXPECT_EQ(Read(again, "", LETRADO_READ_CORE, &where), read) << again;
  }
}

}  // namespace
