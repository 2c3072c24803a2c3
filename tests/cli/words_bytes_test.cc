// The command decodes the libraries' Windows-1252 words as Latin-1, which
// is exact only while no word has a byte in 0x80..0x9F, where the two code
// pages differ. Every word either library writes is spelled here: every
// group of three digits at every scale, every cents value, in every
// currency with every option and named form, and the core form at every
// number of places. No byte may fall in 0x80..0x9F, and the money
// library's own UTF-8 must be what Latin-1 makes of its Windows-1252.

#include <gtest/gtest.h>

#include <bitset>
#include <sstream>
#include <string>
#include <vector>

#include "letrado.h"
#include "letrado_money.h"
#include "output.h"

namespace letrado_cli {
namespace {

// The text of a block, or "" for NULL.
std::string Taken(HGLOBAL block) {
  if (block == nullptr) return "";
  std::string text(static_cast<const char*>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return text;
}

// Amounts whose words hold every group and scale word: each group of
// three digits alone, then a few that agree differently («un», «veintiún»,
// «doscientas») at every scale up to 10^36, each with cents that run
// through 00..99.
std::vector<std::string> EveryWordAmounts() {
  std::vector<std::string> amounts;
  for (int group = 0; group < 1000; ++group) {
    amounts.push_back(std::to_string(group) + "." + std::to_string(10 + group % 90));
    amounts.push_back(std::to_string(group) + ".0" + std::to_string(group % 10));
  }
  for (const char* leading : {"1", "21", "31", "101", "200", "201", "500", "999"}) {
    for (int scale = 1; scale <= 12; ++scale) {
      amounts.push_back(leading + std::string(static_cast<std::size_t>(3 * scale), '0'));
      amounts.push_back(leading + std::string(static_cast<std::size_t>(3 * scale - 1), '0') +
                        "1.01");
    }
  }
  return amounts;
}

struct Bytes {
  std::bitset<256> seen;
  void Add(const std::string& text) {
    for (const char c : text) seen.set(static_cast<unsigned char>(c));
  }
  std::string Between0x80And0x9F() const {
    std::ostringstream found;
    for (int byte = 0x80; byte < 0xA0; ++byte) {
      if (seen[static_cast<std::size_t>(byte)]) found << std::hex << " 0x" << byte;
    }
    return found.str();
  }
};

std::vector<std::string> Currencies() {
  std::vector<std::string> codes = {""};
  std::istringstream list(LetradoMoneyCurrencies());
  for (std::string code; list >> code;) codes.push_back(code);
  return codes;
}

TEST(WordsBytes, TheMoneyLibraryWritesLatin1) {
  const std::vector<std::string> amounts = EveryWordAmounts();
  const std::vector<std::string> currencies = Currencies();
  ASSERT_GT(currencies.size(), 10u);
  const char* const forms[] = {
      nullptr,          LETRADO_FORM_FRACTION, LETRADO_FORM_MX,    LETRADO_FORM_ME,
      LETRADO_FORM_CON, LETRADO_FORM_SUNAT,    LETRADO_FORM_M_CTE, LETRADO_FORM_CENTS_WORDS};
  Bytes bytes;
  long texts = 0;
  for (const std::string& currency : currencies) {
    for (const char* form : forms) {
      for (unsigned options = 0; options < 32; ++options) {
        if ((options & LETRADO_MONEY_UTF8) != 0) continue;
        if (form != nullptr && (options & LETRADO_MONEY_CENTS_WORDS) != 0) continue;
        for (const std::string& amount : amounts) {
          const std::string text =
              Taken(SpellMoneyForm(amount.c_str(), currency.c_str(), options, form));
          if (text.empty()) continue;
          ++texts;
          bytes.Add(text);
          const std::string utf8 = Taken(
              SpellMoneyForm(amount.c_str(), currency.c_str(), options | LETRADO_MONEY_UTF8, form));
          ASSERT_EQ(Latin1ToUtf8(text), utf8) << amount << " " << currency << " options " << options
                                              << " form " << (form ? form : "(none)");
        }
      }
    }
  }
  EXPECT_EQ(bytes.Between0x80And0x9F(), "");
  // The texts were words with their accents (é í ó ú), upper case and
  // lower.
  for (const unsigned char accented : {0xE9, 0xED, 0xF3, 0xFA, 0xC9, 0xCD, 0xD3, 0xDA}) {
    EXPECT_TRUE(bytes.seen[accented]) << "no byte 0x" << std::hex << int{accented};
  }
  EXPECT_GT(texts, 100000);
}

TEST(WordsBytes, TheCoreWritesLatin1) {
  Bytes bytes;
  for (int places = 0; places <= LETRADO_MAX_PLACES; ++places) {
    for (int group = 0; group < 1000; ++group) {
      for (double scale = 1.0; scale < 1e39; scale *= 1000.0) {
        const double amount = (group + 0.5) * scale;
        bytes.Add(Taken(TranslateNumberToWords(amount, places)));
        bytes.Add(Taken(TranslateNumberToWords(-amount, places)));
      }
    }
  }
  EXPECT_EQ(bytes.Between0x80And0x9F(), "");
  for (const unsigned char accented : {0xE9, 0xF3}) {
    EXPECT_TRUE(bytes.seen[accented]) << "no byte 0x" << std::hex << int{accented};
  }
}

}  // namespace
}  // namespace letrado_cli
