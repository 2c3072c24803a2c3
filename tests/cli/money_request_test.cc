// The money form's request with a stand-in library: the text handed over
// exactly as typed, the library's cause named for every refusal, and what
// only the command can see (a NUL in a field, a places field, the forms'
// names).

#include "money_request.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "letrado_money.h"

namespace letrado_cli {
namespace {

std::string Cause(int cause) {
  return std::string(LetradoCauseName(cause)) + " (" + LetradoCauseText(cause) + ")";
}

// Knows the codes in `known`; spells every amount of digits as
// "[amount|code]", gives the malformed cause for any other, and fails
// with no cause (as when memory runs out) for the amounts in `failing`.
// Records what it was asked to spell.
struct StandIn {
  std::set<std::string> known = {"", "MXN", "CLP"};
  std::set<std::string> failing;
  std::vector<std::string> spelled;

  int CauseOf(const std::string& amount, const MoneySettings& settings) const {
    if (known.count(settings.currency) == 0) return LETRADO_CAUSE_UNKNOWN_CURRENCY;
    if (amount.empty() || amount.find_first_not_of("0123456789.-") != std::string::npos) {
      return LETRADO_CAUSE_MALFORMED_AMOUNT;
    }
    return LETRADO_CAUSE_NONE;
  }

  MoneyLibrary Library() {
    return {[this](const char* amount, const MoneySettings& settings, std::string* words) {
              spelled.push_back(amount);
              if (CauseOf(amount, settings) != 0 || failing.count(amount) != 0) return false;
              *words = std::string("[") + amount + "|" + settings.currency + "]";
              return true;
            },
            [this](const char* amount, const MoneySettings& settings) {
              return CauseOf(amount, settings);
            }};
  }
};

// The fix first (the codes, or the code in upper case), then the cause.
TEST(CheckMoneySettings, NamesAnUnknownCode) {
  const std::string unknown = ": " + Cause(LETRADO_CAUSE_UNKNOWN_CURRENCY);
  const std::string codes = "--currency must be one of " + std::string(LetradoMoneyCurrencies()) +
                            ", or \"\" for the bare number (not ";
  const struct {
    const char* code;
    bool known;
    std::string reason;
  } rows[] = {
      {"MXN", true, ""},
      {"", true, ""},
      {"mxn", false, "--currency must be upper case, \"MXN\" (not \"mxn\")" + unknown},
      {"Clp", false, "--currency must be upper case, \"CLP\" (not \"Clp\")" + unknown},
      {"XYZ", false, codes + "\"XYZ\")" + unknown},
      {"xyz", false, codes + "\"xyz\")" + unknown},
      {"MXN ", false, codes + "\"MXN \")" + unknown},
  };
  for (const auto& row : rows) {
    StandIn library;
    std::string reason;
    MoneySettings settings;
    settings.currency = row.code;
    EXPECT_EQ(CheckMoneySettings(settings, library.Library(), &reason), row.known)
        << "row \"" << row.code << "\"";
    EXPECT_EQ(reason, row.reason) << "row \"" << row.code << "\"";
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
    StandIn library;
    std::string words;
    std::string error;
    MoneySettings settings;
    settings.currency = "MXN";
    EXPECT_TRUE(AnswerMoneyLine(row.line, settings, library.Library(), &words, &error))
        << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(library.spelled, std::vector<std::string>{row.text}) << "row \"" << row.line << "\"";
    EXPECT_EQ(words, "[" + row.text + "|MXN]") << "row \"" << row.line << "\"";
  }
}

// Every refusal names the library's cause with the currency given, and a
// malformed amount the command's guess at what was meant; a places field,
// a NUL and a line of the wrong shape are never spelled.
TEST(AnswerMoneyLine, NamesTheLibrarysCause) {
  const std::string malformed =
      "cannot be spelled in MXN: " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT);
  const struct {
    std::string line;
    std::string reason;
    bool spelled;
  } rows[] = {
      {"1,000.50", malformed + "; thousands separators are not accepted (write 1000.50)", true},
      {"0x10", malformed + "; a hexadecimal amount is not taken with --currency", true},
      {"+1", malformed + "; no \"+\" sign with --currency", true},
      {"1e3", malformed + "; no exponent with --currency", true},
      {std::string("5\0", 2), malformed + "; unexpected characters \"\\x00\"", false},
      {"1 2", "a places field \"2\" is not taken with --currency (the currency sets the places)",
       false},
      {"1,5 2", malformed + "; use \".\" as the decimal point", false},
      {"", "empty line (expected AMOUNT)", false},
      {"5 000 000",
       "more than one field (expected AMOUNT alone with --currency); were thousands written",
       false},
      {"13", "cannot be spelled in MXN: " + Cause(LETRADO_CAUSE_OUT_OF_MEMORY), true},
  };
  for (const auto& row : rows) {
    StandIn library;
    library.failing.insert("13");
    std::string words = "unchanged";
    std::string error;
    MoneySettings settings;
    settings.currency = "MXN";
    EXPECT_FALSE(AnswerMoneyLine(row.line, settings, library.Library(), &words, &error))
        << "row \"" << row.line << "\"";
    EXPECT_EQ(error.rfind(row.reason, 0), 0u) << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(library.spelled.size(), row.spelled ? 1u : 0u) << "row \"" << row.line << "\"";
  }
}

}  // namespace
}  // namespace letrado_cli
