// The tables every host's tests read (tests/shared_bad_inputs.tsv and
// tests/argument_rules.tsv), checked against the library itself: each bad
// input's cause is the one the library's cause call and its *Into call
// give, and each argument rule's cause is the library's own for that
// argument when its text is not UTF-8 (the bytes ED A0 80, which a lone
// surrogate would be), beside a call that gives a text. A NUL cannot be
// passed through C at all: that half of the rule is the hosts' to check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "letrado.h"
#include "letrado_money.h"

namespace {

struct Row {
  int line = 0;
  std::vector<std::string> fields;            // the fields before the arguments
  std::map<std::string, std::string> values;  // the arguments, by name
};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The rows of a table whose header is `header` and whose first `fixed`
// fields come before the arguments; a malformed row fails the test.
std::vector<Row> ReadTable(const std::string& file, const std::string& header, std::size_t fixed) {
  std::ifstream in(std::string(LETRADO_SHARED_TABLES_DIR) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::vector<Row> rows;
  bool headerSeen = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (!headerSeen) {
      EXPECT_EQ(line, header) << file << ":" << number;
      headerSeen = true;
      continue;
    }
    Row row;
    row.line = number;
    const std::vector<std::string> fields = SplitTabs(line);
    EXPECT_GT(fields.size(), fixed) << file << ":" << number;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i < fixed) {
        row.fields.push_back(fields[i]);
        continue;
      }
      const std::string::size_type equals = fields[i].find('=');
      EXPECT_NE(equals, std::string::npos) << file << ":" << number << ": " << fields[i];
      if (equals == std::string::npos) continue;
      const std::string name = fields[i].substr(0, equals);
      EXPECT_EQ(row.values.count(name), 0u) << file << ":" << number << ": " << name << " twice";
      row.values[name] = fields[i].substr(equals + 1);
    }
    if (row.fields.size() == fixed) rows.push_back(row);
  }
  EXPECT_TRUE(headerSeen) << file;
  EXPECT_FALSE(rows.empty()) << file;
  return rows;
}

// The option bits by the names the tables use, after LETRADO_MONEY_.
unsigned Options(const std::string& names) {
  static const std::map<std::string, unsigned> bits = {
      {"UPPER", LETRADO_MONEY_UPPER},
      {"CENTS_WORDS", LETRADO_MONEY_CENTS_WORDS},
      {"UN_MIL", LETRADO_MONEY_UN_MIL},
      {"ASCII", LETRADO_MONEY_ASCII},
      {"CAPITALIZE", LETRADO_MONEY_CAPITALIZE},
      {"TITLE", LETRADO_MONEY_TITLE},
      {"FEMININE", LETRADO_MONEY_FEMININE},
      {"APOCOPE", LETRADO_MONEY_APOCOPE},
      {"DECIMAL_POINT", LETRADO_MONEY_DECIMAL_POINT},
      {"DAY_FIRST", LETRADO_MONEY_DAY_FIRST},
      {"NOTARIAL", LETRADO_MONEY_NOTARIAL},
      {"READ_CORE", LETRADO_READ_CORE}};
  unsigned options = 0;
  std::string::size_type start = 0;
  while (start <= names.size() && !names.empty()) {
    std::string::size_type bar = names.find('|', start);
    if (bar == std::string::npos) bar = names.size();
    const auto bit = bits.find(names.substr(start, bar - start));
    EXPECT_NE(bit, bits.end()) << "option " << names.substr(start, bar - start);
    if (bit != bits.end()) options |= bit->second;
    start = bar + 1;
  }
  return options;
}

// The one code point of a UTF-8 fill, 0 for an empty one.
int FillCode(const std::string& fill) {
  if (fill.empty()) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(fill.data());
  if (bytes[0] < 0x80) {
    EXPECT_EQ(fill.size(), 1u) << "fill " << fill;
    return bytes[0];
  }
  const std::size_t length = bytes[0] >= 0xF0 ? 4 : bytes[0] >= 0xE0 ? 3 : 2;
  EXPECT_EQ(fill.size(), length) << "fill " << fill;
  int code = bytes[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length && i < fill.size(); ++i) code = code << 6 | (bytes[i] & 0x3F);
  return code;
}

// Every argument of a row is one of the call's.
void ExpectOnly(const Row& row, const std::vector<std::string>& names) {
  for (const auto& value : row.values) {
    bool known = false;
    for (const std::string& name : names) known = known || name == value.first;
    EXPECT_TRUE(known) << "line " << row.line << ": " << value.first;
  }
}

std::string Value(const Row& row, const std::string& name) {
  const auto value = row.values.find(name);
  EXPECT_NE(value, row.values.end()) << "line " << row.line << ": no " << name;
  return value == row.values.end() ? std::string() : value->second;
}

// The row's options, none when not given.
unsigned OptionsOf(const Row& row) {
  const auto options = row.values.find("options");
  return options == row.values.end() ? 0u : Options(options->second);
}

// The cause the library gives for the row's call: its cause call's, which
// the *Into call must give too (minus it), or 0 with no cause; for a call
// with no cause call, its *Into call's.
int CauseOf(const std::string& call, const Row& row) {
  static char buffer[LETRADO_MONEY_MAX_TEXT_SIZE * 8];
  const int size = static_cast<int>(sizeof buffer);
  if (call == "SpellMoneyForm") {
    ExpectOnly(row, {"amount", "currency", "options", "form"});
    const std::string amount = Value(row, "amount");
    const std::string currency = Value(row, "currency");
    const auto options = OptionsOf(row);
    const auto form = row.values.find("form");
    const char* formText = form == row.values.end() ? nullptr : form->second.c_str();
    const unsigned utf8 = options | LETRADO_MONEY_UTF8;
    const int cause = LetradoMoneyCause(amount.c_str(), currency.c_str(), utf8, formText);
    const int length =
        LetradoSpellMoneyInto(buffer, size, amount.c_str(), currency.c_str(), utf8, formText);
    EXPECT_EQ(length < 0 ? -length : 0, cause) << "line " << row.line;
    return cause;
  }
  if (call == "ChequeLines") {
    ExpectOnly(row, {"text", "firstWidth", "width", "lines", "fill"});
    const std::string text = Value(row, "text");
    const int firstWidth = std::atoi(Value(row, "firstWidth").c_str());
    const int width = std::atoi(Value(row, "width").c_str());
    const int lines = std::atoi(Value(row, "lines").c_str());
    const int fill = FillCode(Value(row, "fill"));
    const int cause =
        LetradoChequeLinesCause(text.c_str(), LETRADO_MONEY_UTF8, firstWidth, width, lines, fill);
    const int length = LetradoChequeLinesInto(buffer, size, text.c_str(), LETRADO_MONEY_UTF8,
                                              firstWidth, width, lines, fill);
    EXPECT_EQ(length < 0 ? -length : 0, cause) << "line " << row.line;
    return cause;
  }
  if (call == "LetradoSpellInto") {
    ExpectOnly(row, {"amount", "places"});
    const double amount = std::strtod(Value(row, "amount").c_str(), nullptr);
    const int places = std::atoi(Value(row, "places").c_str());
    const int length = LetradoSpellInto(buffer, size, amount, places);
    const int cause = length < 0 ? -length : 0;
    // LetradoCoreCause is TranslateNumberToWords', which clamps places
    // that LetradoSpellInto refuses.
    if (places >= 0 && places <= LETRADO_MAX_PLACES) {
      EXPECT_EQ(LetradoCoreCause(amount, places), cause) << "line " << row.line;
    }
    return cause;
  }
  if (call == "LetradoSpellDecimalInto") {
    ExpectOnly(row, {"amount", "places"});
    const std::string amount = Value(row, "amount");
    const int places = std::atoi(Value(row, "places").c_str());
    const int length = LetradoSpellDecimalInto(buffer, size, amount.c_str(), places);
    return length < 0 ? -length : 0;
  }
  if (call == "SpellNumber" || call == "SpellOrdinal" || call == "SpellDate") {
    const std::string argument = call == "SpellDate" ? "date" : "number";
    ExpectOnly(row, {argument, "options"});
    const std::string text = Value(row, argument);
    const unsigned options = OptionsOf(row) | LETRADO_MONEY_UTF8;
    const int length =
        call == "SpellNumber"    ? LetradoSpellNumberInto(buffer, size, text.c_str(), options)
        : call == "SpellOrdinal" ? LetradoSpellOrdinalInto(buffer, size, text.c_str(), options)
                                 : LetradoSpellDateInto(buffer, size, text.c_str(), options);
    return length < 0 ? -length : 0;
  }
  if (call == "LetradoReadMoney") {
    ExpectOnly(row, {"text", "currency", "options"});
    const std::string text = Value(row, "text");
    const std::string currency = Value(row, "currency");
    int where = -2;
    const int length = LetradoReadMoney(buffer, size, text.c_str(), currency.c_str(),
                                        OptionsOf(row) | LETRADO_MONEY_UTF8, &where);
    const bool placed =
        length == -LETRADO_CAUSE_UNREADABLE_WORDS || length == -LETRADO_CAUSE_WRONG_CURRENCY;
    EXPECT_EQ(placed, where >= 0) << "line " << row.line << ": at " << where;
    return length < 0 ? -length : 0;
  }
  if (call == "LetradoCheckMoney") {
    ExpectOnly(row, {"amount", "currency", "text", "options"});
    const std::string amount = Value(row, "amount");
    const std::string currency = Value(row, "currency");
    const std::string text = Value(row, "text");
    return LetradoCheckMoney(amount.c_str(), currency.c_str(), text.c_str(),
                             OptionsOf(row) | LETRADO_MONEY_UTF8);
  }
  ADD_FAILURE() << "line " << row.line << ": no such call " << call;
  return -1;
}

std::string NameOf(int cause) {
  const char* name = LetradoCauseName(cause);
  return name == nullptr ? "none" : name;
}

TEST(SharedTables, EveryBadInputHasTheLibrarysCause) {
  for (const Row& row : ReadTable("shared_bad_inputs.tsv", "call\tcause\targuments", 2)) {
    EXPECT_EQ(NameOf(CauseOf(row.fields[0], row)), row.fields[1]) << "line " << row.line;
  }
}

TEST(SharedTables, EachArgumentRuleIsTheLibrarysCauseForThatArgument) {
  const std::string surrogate = "\xED\xA0\x80";  // U+D800 as UTF-8 would write it
  for (Row row : ReadTable("argument_rules.tsv", "call\targument\tcause\targuments", 3)) {
    const std::string& argument = row.fields[1];
    EXPECT_EQ(CauseOf(row.fields[0], row), LETRADO_CAUSE_NONE) << "line " << row.line;
    ASSERT_TRUE(row.values.count(argument)) << "line " << row.line << ": no " << argument;
    std::string& value = row.values[argument];
    if (argument == "fill") {
      value = surrogate;  // the code point, as a host passes it
    } else {
      std::string::size_type first = 1;
      while (first < value.size() && (static_cast<unsigned char>(value[first]) & 0xC0) == 0x80) {
        ++first;
      }
      value.insert(first, surrogate);
    }
    EXPECT_EQ(NameOf(CauseOf(row.fields[0], row)), row.fields[2]) << "line " << row.line;
  }
}

}  // namespace
