// Random amounts of every currency with every option, spelled and read back
// by the independent words reader: the text must name exactly the amount
// rounded here, half up to the currency's places, and its currency.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "letrado_money.h"
#include "money_result.h"
#include "money_oracle.h"
#include "words_reader.h"

// A currency named by its code in the tests' names (found by argument-
// dependent lookup, so beside Places in the global namespace).
static void PrintTo(const Places& currency, std::ostream* out) {
  *out << (currency.code[0] == '\0' ? "bare" : currency.code);
}

namespace {

// Amount texts of every size: mostly cheque sizes, then any number of
// digits up to 39 and a little past, round numbers of the long scale, and
// fractions with halves and nines that carry.
std::string RandomAmount(std::mt19937_64& random) {
  std::string text;
  if (random() % 4 == 0) text += '-';
  const unsigned shape = random() % 8;
  std::size_t digits;
  if (shape < 3) {
    digits = 1 + random() % 9;
  } else {
    digits = 1 + random() % 41;
  }
  const char* alphabet = shape == 7 ? "09" : (shape == 6 ? "0001" : "0123456789");
  const std::size_t letters = std::strlen(alphabet);
  for (std::size_t i = 0; i < digits; ++i) text += alphabet[random() % letters];
  const unsigned fraction = random() % 5;
  if (fraction > 0) {
    text += '.';
    for (unsigned i = 0; i < fraction; ++i) text += "0123456789955"[random() % 13];
  }
  return text;
}

// The amounts per currency and option combination: a few hundred thousand
// natively, fewer where each call costs much more (the sanitizers, Wine).
#ifndef LETRADO_MONEY_READER_AMOUNTS
#  define LETRADO_MONEY_READER_AMOUNTS 200000
#endif
constexpr int PerCurrencyAndOptions = LETRADO_MONEY_READER_AMOUNTS;

// One test per currency, so that they run side by side.
class RandomAmounts : public ::testing::TestWithParam<Places> {};

TEST_P(RandomAmounts, ReadBackToTheRoundedDecimal) {
  const Places& currency = GetParam();
  std::uint64_t seed = 18;
  for (const char* c = currency.code; *c != '\0'; ++c)
    seed = seed * 131 + static_cast<unsigned char>(*c);
  std::mt19937_64 random(seed);
  long checked = 0;
  for (unsigned options = 0; options < 8; ++options) {
    for (int n = 0; n < PerCurrencyAndOptions; ++n) {
      const std::string amount = RandomAmount(random);
      const Expected expected = RoundText(amount, currency.places);
      std::string text;
      const bool spelled =
          ReadMoneyResult(SpellMoney(amount.c_str(), currency.code, options), &text);
      const auto where = [&] {
        return "\"" + amount + "\" " + currency.code + " options " + std::to_string(options);
      };
      const bool bareFraction = currency.code[0] == '\0' && expected.fractional;
      if (expected.tooLarge || bareFraction) {
        ASSERT_FALSE(spelled) << where() << " gave \"" << text << "\"";
        continue;
      }
      ASSERT_TRUE(spelled) << where() << " gave NULL";
      const std::string wrong = CheckMoneyText(text, options, currency, expected);
      ASSERT_EQ(wrong, "") << where() << ": \"" << text << "\"";
      ++checked;
    }
  }
  // Most amounts have words, even for the bare number (every whole one).
  EXPECT_GT(checked, long{PerCurrencyAndOptions});
}

// Every named form with every currency, upper case, "un mil" and ASCII in
// each combination (and UTF-8 every other amount), read back by the
// reader's own idea of the form: the words name the rounded amount, and the
// cents are there as the form puts them. A form with cents fails for the
// bare number and the currencies without cents.
#ifndef LETRADO_MONEY_FORM_READER_AMOUNTS
#  define LETRADO_MONEY_FORM_READER_AMOUNTS 1500
#endif

TEST_P(RandomAmounts, NamedFormsReadBackToTheRoundedDecimal) {
  const Places& currency = GetParam();
  const unsigned combinations[] = {
      0,
      LETRADO_MONEY_UPPER,
      LETRADO_MONEY_UN_MIL,
      LETRADO_MONEY_ASCII,
      LETRADO_MONEY_UPPER | LETRADO_MONEY_UN_MIL,
      LETRADO_MONEY_UPPER | LETRADO_MONEY_ASCII,
      LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII,
      LETRADO_MONEY_UPPER | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII};
  std::mt19937_64 random(std::hash<std::string>()(currency.code) + 25);
  for (const NamedFormText& form : NamedForms) {
    for (unsigned combination : combinations) {
      for (int n = 0; n < LETRADO_MONEY_FORM_READER_AMOUNTS; ++n) {
        const unsigned options = combination | (n % 2 != 0 ? LETRADO_MONEY_UTF8 : 0u);
        const std::string amount = RandomAmount(random);
        const Expected expected = RoundText(amount, currency.places);
        std::string text;
        const bool spelled = ReadMoneyResult(
            SpellMoneyForm(amount.c_str(), currency.code, options, form.form), &text);
        const auto where = [&] {
          return "\"" + amount + "\" " + (currency.code[0] == '\0' ? "bare" : currency.code) + " " +
                 form.name + " options " + std::to_string(options);
        };
        if (currency.places == 0) {
          ASSERT_FALSE(spelled) << where() << " gave \"" << text << "\"";
          ASSERT_EQ(LetradoMoneyCause(amount.c_str(), currency.code, options, form.form),
                    LETRADO_CAUSE_FORM_CURRENCY)
              << where();
          continue;
        }
        if (expected.tooLarge) {
          ASSERT_FALSE(spelled) << where() << " gave \"" << text << "\"";
          continue;
        }
        ASSERT_TRUE(spelled) << where() << " gave NULL";
        ReadMoney read;
        ASSERT_TRUE(ReadFormWords(text, form.name, options, currency.code, &read))
            << where() << ": \"" << text << "\": " << read.error;
        ASSERT_EQ(read.negative, expected.negative) << where() << ": \"" << text << "\"";
        ASSERT_EQ(read.integral, expected.integral) << where() << ": \"" << text << "\"";
        ASSERT_EQ(read.fraction, expected.fraction) << where() << ": \"" << text << "\"";
        ASSERT_EQ(read.upper, (options & LETRADO_MONEY_UPPER) != 0) << where();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MoneyReader, RandomAmounts, ::testing::ValuesIn(Codes),
                         [](const ::testing::TestParamInfo<Places>& info) {
                           return std::string(info.param.code[0] == '\0' ? "bare"
                                                                         : info.param.code);
                         });

// A double stands for the decimal its shortest round-trip digits denote: it
// spells as that decimal written out without an exponent (shortened, see
// ShortPositional). Every fifth is a whole double from 10^15 to 10^23,
// where a printer's fixed notation would show more digits than those.
TEST(MoneyReader, DoublesSpellAsTheirShortestText) {
  std::mt19937_64 random(1853);
  for (int n = 0; n < 200000; ++n) {
    double amount;
    switch (n % 5) {
      case 0:
        amount = static_cast<double>(random() % 100000000000) / 1000;
        break;
      case 1:
        amount = static_cast<double>(random() % 10000000) / 100 + 0.005;
        break;
      case 2:
        amount =
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 100);
        break;
      case 3:
        amount = std::floor(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                       50 + static_cast<int>(random() % 27)));
        break;
      default: {
        const std::uint64_t bits = random();
        std::memcpy(&amount, &bits, sizeof amount);
      }
    }
    if (n % 3 == 0) amount = -amount;
    if (!std::isfinite(amount)) continue;
    const std::string text = ShortPositional(amount);
    if (text.size() > 100) continue;
    const Places& currency = Codes[static_cast<std::size_t>(n) % std::size(Codes)];
    const unsigned options = static_cast<unsigned>(n / 7) % 8;
    std::string fromDouble, fromText;
    const bool spelledDouble =
        ReadMoneyResult(SpellMoneyDouble(amount, currency.code, options), &fromDouble);
    const bool spelledText =
        ReadMoneyResult(SpellMoney(text.c_str(), currency.code, options), &fromText);
    ASSERT_EQ(spelledDouble, spelledText) << text << " " << currency.code;
    ASSERT_EQ(fromDouble, fromText) << text << " " << currency.code;
  }
}

// The reader itself refuses texts that break the rules, so that it can
// catch a speller that breaks them.
TEST(MoneyReader, RefusesWrongForms) {
  const char* wrong[] = {
      "veintiuno pesos 00/100 M.N.",
      "un mil pesos 00/100 M.N.",
      "veintiun pesos 00/100 M.N.",
      "un millón pesos 00/100 M.N.",
      "un millón cien de pesos 00/100 M.N.",
      "dos peso 00/100 M.N.",
      "un pesos 00/100 M.N.",
      "doscientas millones de libras 00/100",
      "doscientos libras 00/100",
      "una millón de libras 00/100",
      "cien uno",
      "ciento",
      "menos cero pesos 00/100 M.N.",
      "un peso 5/100 M.N.",
      "un peso con un centavo M.N.",
      "treinta y uno pesos 00/100 M.N.",
      "un",
      "uno peso con un centavo",
      "Un peso 00/100 M.N.",
      "un millón mil millones",
  };
  for (const char* text : wrong) {
    ReadMoney read;
    EXPECT_FALSE(ReadMoneyWords(text, true, &read)) << "\"" << text << "\" was read";
  }
  ReadMoney read;
  ASSERT_TRUE(ReadMoneyWords("mil millones una libras 00/100", true, &read)) << read.error;
  EXPECT_EQ(read.integral, "1000000001");
  ASSERT_TRUE(ReadMoneyWords("veintiún mil", true, &read)) << read.error;
  EXPECT_EQ(read.integral, "21000");
}

// The form reader refuses what breaks a form's grammar too.
TEST(MoneyReader, RefusesWrongFormTexts) {
  const struct {
    const char* text;
    const char* form;
    unsigned options;
    const char* code;
  } wrong[] = {
      {"un con 00/100 soles", "sunat", 0, "PEN"},
      {"veintiún con 00/100 soles", "sunat", 0, "PEN"},
      {"uno con 00/100 sol", "sunat", 0, "PEN"},
      {"un millón de con 00/100 soles", "sunat", 0, "PEN"},
      {"una con 00/100 soles", "sunat", 0, "PEN"},
      {"uno con 00/100 libras", "sunat", 0, "GBP"},
      {"veintiún mil con 00/100 libras", "sunat", 0, "GBP"},
      {"mil pesos 00/100 M.N.", "mx", 8, "MXN"},
      {"un mil pesos 00/100 M.N.", "mx", 0, "MXN"},
      {"una mil libras 00/100", "fraction", 8, "GBP"},
      {"mil millones de pesos 00/100 M.N.", "mx", 8, "MXN"},
      {"un peso 00/100", "mx", 0, "MXN"},
      {"un peso 00/100 M.E.", "mx", 0, "MXN"},
      {"un peso con 00/100 M/CTE", "m-cte", 0, "COP"},
      {"un peso M/CTE con 05/100", "m-cte", 0, "COP"},
      {"un euro con cero céntimos", "cents-words", 0, "EUR"},
      {"un euro con un céntimos", "cents-words", 0, "EUR"},
      {"veintiún euros con veintiuno céntimos", "cents-words", 0, "EUR"},
      {"VEINTIÚN PESOS 00/100 M.N.", "mx", 1 | 16, "MXN"},
      {"veintiún pesos 00/100 M.N.", "mx", 16, "MXN"},
      {"veintiun pesos 00/100 M.N.", "mx", 0, "MXN"},
      {"Un peso 00/100 M.N.", "mx", 0, "MXN"},
      {"menos cero pesos con 00/100", "con", 0, "MXN"},
      {"un peso con 00/100", "con", 0, "USD"},
  };
  for (const auto& row : wrong) {
    ReadMoney read;
    const std::string text = (row.options & 4u) != 0 ? row.text : Cp1252(row.text);
    EXPECT_FALSE(ReadFormWords(text, row.form, row.options, row.code, &read))
        << "\"" << row.text << "\" " << row.form << " read as " << read.integral;
  }
  ReadMoney read;
  EXPECT_TRUE(ReadFormWords("UN MIL CON 00/100 SOLES", "sunat", 1 | 8, "PEN", &read));
  EXPECT_EQ(read.integral, "1000");
  EXPECT_TRUE(ReadFormWords("veintiun mil un pesos 00/100 M.N.", "mx", 16, "MXN", &read));
  EXPECT_EQ(read.integral, "21001");
}

}  // namespace
