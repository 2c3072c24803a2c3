// The money form's request with stand-in spellers: the text handed over
// exactly as typed, and the causes that only a failing library shows (an
// unknown code, memory running out, the rounding past 10^39), which the
// built command cannot be made to meet on demand.

#include "money_request.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>
#include <vector>

namespace letrado_cli {
namespace {

// Knows the codes in `known`; spells every amount as "[amount|code]", but
// fails for the amounts in `failing` and, once `memoryLeft` calls have
// been made, for every call. Records what it was asked.
struct StandInSpeller {
  std::set<std::string> known = {"", "MXN", "CLP"};
  std::set<std::string> failing;
  int memoryLeft = 1000;
  std::vector<std::string> asked;

  MoneySpeller Speller() {
    return [this](const char* amount, const char* currency, unsigned, std::string* words) {
      asked.push_back(amount);
      if (memoryLeft-- <= 0 || known.count(currency) == 0 || failing.count(amount) != 0) {
        return false;
      }
      *words = std::string("[") + amount + "|" + currency + "]";
      return true;
    };
  }
};

TEST(CheckCurrency, NamesAnUnknownCode) {
  const struct {
    const char* code;
    bool known;
    const char* reason;
  } rows[] = {
      {"MXN", true, ""},
      {"", true, ""},
      {"mxn", false, "unknown currency \"mxn\" (codes are upper case: \"MXN\")"},
      {"Clp", false, "unknown currency \"Clp\" (codes are upper case: \"CLP\")"},
      {"XYZ", false, "unknown currency \"XYZ\""},
      {"xyz", false, "unknown currency \"xyz\""},
      {"MXN ", false, "unknown currency \"MXN \""},
  };
  for (const auto& row : rows) {
    StandInSpeller speller;
    std::string reason;
    EXPECT_EQ(CheckCurrency({row.code, 0}, speller.Speller(), &reason), row.known)
        << "row \"" << row.code << "\"";
    EXPECT_EQ(reason, row.reason) << "row \"" << row.code << "\"";
  }
}

TEST(CheckCurrency, BlamesMemoryWhenNothingIsSpelled) {
  StandInSpeller speller;
  speller.memoryLeft = 0;
  std::string reason;
  EXPECT_THROW(CheckCurrency({"MXN", 0}, speller.Speller(), &reason), std::bad_alloc);
}

TEST(MoneyNullCause, NamesWhatTheTextAndOneMoreCallShow) {
  const std::string nines(39, '9');
  const struct {
    const char* name;
    std::string text;
    const char* currency;
    bool ninesSpelled;  // whether memory is there for the 39 nines alone
    const char* cause;
  } rows[] = {
      {"a fraction with the bare number", "12.5", "", true,
       "the bare number (--currency \"\") has no words for a fraction"},
      {"a negative fraction with the bare number", "-0.01", "", true,
       "the bare number (--currency \"\") has no words for a fraction"},
      {"40 integral digits", "1" + std::string(39, '0'), "MXN", true,
       "too large to spell (10^39 or more)"},
      {"40 digits with the bare number", "-1" + std::string(39, '0') + ".000", "", true,
       "too large to spell (10^39 or more)"},
      {"39 nines rounded up", nines + ".995", "MXN", true,
       "too large to spell (10^39 or more once rounded to the currency's places)"},
      {"39 nines, no memory", nines + ".995", "MXN", false, "out of memory"},
      {"39 nines after leading zeros", "-000" + nines + ".5", "CLP", true,
       "too large to spell (10^39 or more once rounded to the currency's places)"},
      {"39 nines and a zero fraction", nines + ".00", "MXN", true, "out of memory"},
      {"38 nines and a fraction", std::string(38, '9') + ".999", "MXN", true, "out of memory"},
      {"leading zeros do not make it large", std::string(60, '0') + "1", "MXN", true,
       "out of memory"},
      {"a whole amount with the bare number", "12.00", "", true, "out of memory"},
      {"an ordinary amount", "123456.78", "MXN", true, "out of memory"},
  };
  for (const auto& row : rows) {
    StandInSpeller speller;
    if (!row.ninesSpelled) speller.failing.insert(nines);
    EXPECT_EQ(MoneyNullCause(row.text, {row.currency, 0}, speller.Speller()), row.cause)
        << "row \"" << row.name << "\"";
  }
}

// The speller gets the field's bytes and nothing else; a line's blanks
// are not part of it.
TEST(AnswerMoneyLine, HandsOverTheTypedText) {
  const std::string longest = "-" + std::string(96, '0') + "1.5";
  const struct {
    std::string line;
    std::string text;
  } rows[] = {
      {"123456.78", "123456.78"}, {"  -0.50\t", "-0.50"}, {"\t000123.4500  ", "000123.4500"},
      {"12.00", "12.00"},         {longest, longest},
  };
  for (const auto& row : rows) {
    StandInSpeller speller;
    std::string words;
    std::string error;
    EXPECT_TRUE(AnswerMoneyLine(row.line, {"MXN", 0}, speller.Speller(), &words, &error))
        << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(speller.asked, std::vector<std::string>{row.text}) << "row \"" << row.line << "\"";
    EXPECT_EQ(words, "[" + row.text + "|MXN]") << "row \"" << row.line << "\"";
  }
}

// A refused line never reaches the library, and a failed call is
// reported with its cause, never as words.
TEST(AnswerMoneyLine, RefusesWithoutAskingAndReportsAFailedCall) {
  for (const char* line : {"1,000.50", "0x10", "1 2", "", "1e3", "+1", "5 000 000"}) {
    StandInSpeller speller;
    std::string words = "unchanged";
    std::string error;
    EXPECT_FALSE(AnswerMoneyLine(line, {"MXN", 0}, speller.Speller(), &words, &error))
        << "row \"" << line << "\"";
    EXPECT_TRUE(speller.asked.empty()) << "row \"" << line << "\"";
    EXPECT_FALSE(error.empty()) << "row \"" << line << "\"";
  }
  StandInSpeller speller;
  speller.failing.insert("5");
  std::string words;
  std::string error;
  EXPECT_FALSE(AnswerMoneyLine("5", {"MXN", 0}, speller.Speller(), &words, &error));
  EXPECT_EQ(error, "cannot be spelled: out of memory");
}

}  // namespace
}  // namespace letrado_cli
