// Random amounts of every currency with every option, spelled and read back
// by the independent words reader: the text must name exactly the amount
// rounded here, half up to the currency's places, and its currency.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "letrado_money.h"
#include "money_result.h"
#include "words_reader.h"

namespace {

struct Places {
  const char* code;
  int places;
};

const Places Codes[] = {
    {"", 0},    {"MXN", 2}, {"USD", 2}, {"EUR", 2}, {"ARS", 2}, {"COP", 2}, {"CLP", 0},
    {"PEN", 2}, {"GBP", 2}, {"UYU", 2}, {"BOB", 2}, {"PYG", 0}, {"GTQ", 2}, {"CRC", 2},
    {"DOP", 2}, {"CUP", 2}, {"VES", 2}, {"NIO", 2}, {"HNL", 2}, {"PAB", 2},
};

// An amount text rounded half up to `places`, by string arithmetic: the
// integral digits without leading zeros and the fraction as a number.
struct Expected {
  bool negative;
  std::string integral;
  int fraction;
  bool fractional;  // a nonzero digit after the point
  bool tooLarge;
};

Expected RoundText(const std::string& text, int places) {
  Expected e{};
  std::size_t at = 0;
  const bool minus = text[0] == '-';
  if (minus) at = 1;
  const std::size_t point = text.find('.');
  std::string integral = text.substr(at, point == std::string::npos ? std::string::npos : point - at);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  e.fractional = fraction.find_first_not_of('0') != std::string::npos;
  while (fraction.size() < static_cast<std::size_t>(places) + 1) fraction += '0';
  std::string kept = integral + fraction.substr(0, static_cast<std::size_t>(places));
  if (fraction[static_cast<std::size_t>(places)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  const std::size_t integralDigits = kept.size() - static_cast<std::size_t>(places);
  e.integral = kept.substr(0, integralDigits);
  e.integral.erase(0, std::min(e.integral.find_first_not_of('0'), e.integral.size() - 1));
  e.fraction = places == 0 ? 0 : std::stoi(kept.substr(integralDigits));
  e.tooLarge = e.integral.size() > 39;
  e.negative = minus && (e.integral != "0" || e.fraction != 0);
  return e;
}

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

TEST(MoneyReader, RandomAmountsReadBackToTheRoundedDecimal) {
  std::mt19937_64 random(18);
  constexpr int PerCurrencyAndOptions = 15000;
  long checked = 0;
  for (const Places& currency : Codes) {
    for (unsigned options = 0; options < 8; ++options) {
      for (int n = 0; n < PerCurrencyAndOptions; ++n) {
        const std::string amount = RandomAmount(random);
        const Expected expected = RoundText(amount, currency.places);
        std::string text;
        const bool spelled =
            ReadMoneyResult(SpellMoney(amount.c_str(), currency.code, options), &text);
        const std::string where = "\"" + amount + "\" " + currency.code + " options " +
                                  std::to_string(options);
        const bool bareFraction = currency.code[0] == '\0' && expected.fractional;
        if (expected.tooLarge || bareFraction) {
          ASSERT_FALSE(spelled) << where << " gave \"" << text << "\"";
          continue;
        }
        ASSERT_TRUE(spelled) << where << " gave NULL";
        ReadMoney read;
        ASSERT_TRUE(ReadMoneyWords(text, (options & LETRADO_MONEY_UTF8) != 0, &read))
            << where << ": \"" << text << "\": " << read.error;
        ASSERT_EQ(read.negative, expected.negative) << where << ": " << text;
        ASSERT_EQ(read.integral, expected.integral) << where << ": " << text;
        ASSERT_EQ(read.upper, (options & LETRADO_MONEY_UPPER) != 0) << where << ": " << text;
        const bool words = (options & LETRADO_MONEY_CENTS_WORDS) != 0;
        if (currency.places == 0) {
          ASSERT_EQ(read.fraction, -1) << where << ": " << text;
        } else if (words) {
          ASSERT_EQ(read.fraction, expected.fraction == 0 ? -1 : expected.fraction)
              << where << ": " << text;
        } else {
          ASSERT_FALSE(read.centsInWords) << where << ": " << text;
          ASSERT_EQ(read.fraction, expected.fraction) << where << ": " << text;
        }
        bool found = false;
        for (const std::string& code : read.codes) found = found || code == currency.code;
        ASSERT_TRUE(found) << where << ": \"" << text << "\" reads as another currency";
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000000L);
}

// A double stands for the decimal std::to_chars writes for it: it spells as
// that text written out without an exponent (cut after a few fraction
// digits, which cannot change a rounding to two places).
std::string Positional(double amount) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
  std::string text(buffer, result.ptr);
  std::string sign;
  if (text[0] == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return sign + text;
  int exponent = std::atoi(text.c_str() + e + 1);
  text.resize(e);
  std::size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  std::string digits = text.substr(0, point) + (point < text.size() ? text.substr(point + 1) : "");
  int integral = static_cast<int>(point) + exponent;
  if (integral <= 0) return sign + "0." + std::string(static_cast<std::size_t>(-integral), '0') + digits;
  if (static_cast<std::size_t>(integral) >= digits.size()) {
    return sign + digits + std::string(static_cast<std::size_t>(integral) - digits.size(), '0');
  }
  return sign + digits.substr(0, static_cast<std::size_t>(integral)) + "." +
         digits.substr(static_cast<std::size_t>(integral));
}

TEST(MoneyReader, DoublesSpellAsTheirShortestText) {
  std::mt19937_64 random(1853);
  for (int n = 0; n < 200000; ++n) {
    double amount;
    switch (n % 4) {
      case 0: amount = static_cast<double>(random() % 100000000000) / 1000; break;
      case 1: amount = static_cast<double>(random() % 10000000) / 100 + 0.005; break;
      case 2: amount = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 100); break;
      default: {
        const std::uint64_t bits = random();
        std::memcpy(&amount, &bits, sizeof amount);
      }
    }
    if (n % 3 == 0) amount = -amount;
    if (!std::isfinite(amount)) continue;
    std::string text = Positional(amount);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.size() > point + 8) text.resize(point + 8);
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
      "veintiuno pesos 00/100 M.N.", "un mil pesos 00/100 M.N.", "veintiun pesos 00/100 M.N.",
      "un millón pesos 00/100 M.N.", "un millón cien de pesos 00/100 M.N.",
      "dos peso 00/100 M.N.",        "un pesos 00/100 M.N.",     "doscientas millones de libras 00/100",
      "doscientos libras 00/100",    "una millón de libras 00/100", "cien uno",
      "ciento",                      "menos cero pesos 00/100 M.N.", "un peso 5/100 M.N.",
      "un peso con un centavo M.N.",            "treinta y uno pesos 00/100 M.N.", "un",
      "uno peso con un centavo",     "Un peso 00/100 M.N.",      "un millón mil millones",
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

}  // namespace
