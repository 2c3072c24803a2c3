// The hosts' shared tables run through the built command: every bad input
// of tests/shared_bad_inputs.tsv that the command can be given is refused
// with the library's cause by name, and an argument that cannot be passed
// whole (tests/argument_rules.tsv) with that argument's cause. On a POSIX
// command line no argument holds a NUL, so a NUL goes in on a line of
// standard input, the one place the command reads bytes a C string cannot
// hold; the bytes of a lone surrogate (ED A0 80, what the Windows command
// makes of one) go in as an argument too.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "hardening/run_program.h"

namespace {

struct Row {
  std::string call;
  std::string argument;  // argument_rules.tsv only
  std::string cause;
  std::map<std::string, std::string> values;
  std::string line;  // the row as written, for messages
};

// The rows of one of the tables: TAB-separated, comments and the header
// skipped; `named` fields before the name=value ones.
std::vector<Row> ReadTable(const std::string& path, bool withArgument) {
  std::ifstream file(path);
  std::vector<Row> rows;
  bool header = true;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    Row row;
    row.line = line;
    std::size_t next = 0;
    row.call = fields.at(next++);
    if (withArgument) row.argument = fields.at(next++);
    row.cause = fields.at(next++);
    for (; next < fields.size(); ++next) {
      const std::size_t equals = fields[next].find('=');
      row.values[fields[next].substr(0, equals)] = fields[next].substr(equals + 1);
    }
    rows.push_back(row);
  }
  EXPECT_FALSE(rows.empty()) << path;
  return rows;
}

// The command's options for a row's option names, false when one has
// none: the command refuses an option a request does not take itself, as a
// usage error naming the option, before the library sees it, and has no
// option for LETRADO_READ_CORE.
bool AddOptions(const std::map<std::string, std::string>& values,
                std::vector<std::string>& arguments) {
  const auto options = values.find("options");
  if (options == values.end()) return true;
  const std::map<std::string, std::vector<std::string>> spelled = {
      {"UPPER", {"--upper"}},           {"CENTS_WORDS", {"--cents", "words"}},
      {"UN_MIL", {"--un-mil"}},         {"ASCII", {"--ascii"}},
      {"CAPITALIZE", {"--capitalize"}}, {"TITLE", {"--title"}},
      {"FEMININE", {"--feminine"}},     {"APOCOPE", {"--apocope"}},
      {"DECIMAL_POINT", {"--point"}},   {"DAY_FIRST", {"--day-first"}},
      {"NOTARIAL", {"--notarial"}},
  };
  std::string names = options->second + "|";
  for (std::size_t bar; (bar = names.find('|')) != std::string::npos; names.erase(0, bar + 1)) {
    const auto more = spelled.find(names.substr(0, bar));
    if (more == spelled.end()) return false;
    arguments.insert(arguments.end(), more->second.begin(), more->second.end());
  }
  return true;
}

// The command line of a money row: its currency, options and form; the
// amount is added by the caller.
std::vector<std::string> MoneyArguments(const std::map<std::string, std::string>& values) {
  std::vector<std::string> arguments = {LETRADO_COMMAND, "--currency", values.at("currency")};
  EXPECT_TRUE(AddOptions(values, arguments));
  const auto form = values.find("form");
  if (form != values.end()) arguments.insert(arguments.end(), {"--form", form->second});
  return arguments;
}

// The command line of a number, ordinal or date row, the text last; empty
// when the command cannot be given the row's options, or the row's option
// is one the request does not take (a usage error of the command's own).
std::vector<std::string> WordsArguments(const Row& row) {
  const std::string request = row.call == "SpellNumber"    ? "--number"
                              : row.call == "SpellOrdinal" ? "--ordinal"
                                                           : "--date";
  std::vector<std::string> arguments = {LETRADO_COMMAND, request};
  if (row.cause == "undefined-option" || !AddOptions(row.values, arguments)) return {};
  arguments.insert(arguments.end(),
                   {"--", row.values.at(row.call == "SpellDate" ? "date" : "number")});
  return arguments;
}

// The command line of a reading row, the text last (after the amount for
// a check); empty for LETRADO_READ_CORE, which the command has no option
// for.
std::vector<std::string> ReadingArguments(const Row& row) {
  std::vector<std::string> arguments = {LETRADO_COMMAND,
                                        row.call == "LetradoReadMoney" ? "--read" : "--check",
                                        "--currency", row.values.at("currency")};
  if (!AddOptions(row.values, arguments)) return {};
  arguments.push_back("--");
  if (row.call == "LetradoCheckMoney") arguments.push_back(row.values.at("amount"));
  arguments.push_back(row.values.at("text"));
  return arguments;
}

// The cheque options of a row, for the command's own words of "1".
std::vector<std::string> ChequeArguments(const std::map<std::string, std::string>& values) {
  return {LETRADO_COMMAND,
          "--currency",
          "",
          "--width",
          values.at("width"),
          "--first-width",
          values.at("firstWidth"),
          "--lines",
          values.at("lines"),
          "--fill",
          values.at("fill"),
          "1"};
}

// Whether a run refused its request with `cause` by name: one message
// holding it, and exit status 1 for the request or 2 for a usage error.
void ExpectRefused(const ProgramRun& run, const std::string& cause, const std::string& row) {
  EXPECT_TRUE(run.status == 1 || run.status == 2) << row << ": status " << run.status;
  EXPECT_NE(run.errors.find(": " + cause + " ("), std::string::npos)
      << row << ": stderr \"" << run.errors << "\"";
}

TEST(CommandSharedTables, TheCommandRefusesEachBadInputWithTheLibrarysCause) {
  int run = 0;
  for (const Row& row : ReadTable(LETRADO_SHARED_BAD_INPUTS, false)) {
    std::vector<std::string> arguments;
    if (row.call == "SpellMoneyForm") {
      arguments = MoneyArguments(row.values);
      // "--" so that an amount with a sign stays the amount.
      arguments.insert(arguments.end(), {"--", row.values.at("amount")});
    } else if (row.call == "LetradoSpellInto") {
      // The row's double, as the hexadecimal literal that names it exactly.
      char hexadecimal[64];
      std::snprintf(hexadecimal, sizeof hexadecimal, "%a",
                    std::strtod(row.values.at("amount").c_str(), nullptr));
      arguments = {LETRADO_COMMAND, "--", hexadecimal, row.values.at("places")};
    } else if (row.call == "ChequeLines" && row.cause == "cheque-layout") {
      // The command lays out its own words: only the layout's rows apply.
      arguments = ChequeArguments(row.values);
    } else if (row.call == "SpellNumber" || row.call == "SpellOrdinal" || row.call == "SpellDate") {
      arguments = WordsArguments(row);
    } else if (row.call == "LetradoReadMoney" || row.call == "LetradoCheckMoney") {
      arguments = ReadingArguments(row);
    }
    if (arguments.empty()) continue;
    ExpectRefused(RunProgram(arguments, Stdin::Bytes(""), std::chrono::seconds(30)), row.cause,
                  row.line);
    ++run;
  }
  EXPECT_GT(run, 50);
}

TEST(CommandSharedTables, AnArgumentThatCannotBePassedWholeHasItsOwnCause) {
  const std::string surrogate = "\xED\xA0\x80";
  int run = 0;
  for (const Row& row : ReadTable(LETRADO_ARGUMENT_RULES, true)) {
    // The cheque text is the command's own words, never an argument.
    if (row.call == "ChequeLines" && row.argument == "text") continue;
    std::vector<std::string> good;
    if (row.call == "ChequeLines") {
      good = ChequeArguments(row.values);
    } else if (row.call == "LetradoSpellDecimalInto") {
      good = {LETRADO_COMMAND, "--places", row.values.at("places"), row.values.at("amount")};
    } else if (row.call == "SpellNumber" || row.call == "SpellOrdinal" || row.call == "SpellDate") {
      good = WordsArguments(row);
    } else if (row.call == "LetradoReadMoney" || row.call == "LetradoCheckMoney") {
      good = ReadingArguments(row);
    } else {
      good = MoneyArguments(row.values);
      good.push_back(row.values.at("amount"));
    }
    const ProgramRun given = RunProgram(good, Stdin::Bytes(""), std::chrono::seconds(30));
    EXPECT_EQ(given.status, 0) << row.line << ": " << given.errors;

    // The argument with a surrogate's bytes after its first character (a
    // one-character fill replaced by them).
    std::vector<std::string> bad = good;
    const std::string name = row.argument == "firstWidth" ? "--first-width" : "--" + row.argument;
    // The operands: the text last, a check's amount before it.
    const bool last = row.argument == "number" || row.argument == "date" ||
                      row.argument == "text" ||
                      (row.argument == "amount" && row.call != "LetradoCheckMoney");
    if (last) {
      bad.back().insert(1, surrogate);
    } else if (row.argument == "amount") {
      bad[bad.size() - 2].insert(1, surrogate);
    } else {
      for (std::size_t i = 0; i + 1 < bad.size(); ++i) {
        if (bad[i] != name) continue;
        bad[i + 1] = row.argument == "fill" ? surrogate : bad[i + 1].insert(1, surrogate);
      }
    }
    ExpectRefused(RunProgram(bad, Stdin::Bytes(""), std::chrono::seconds(30)), row.cause,
                  row.line + " (a surrogate's bytes)");
    ++run;

    // A NUL in an operand on a line of standard input: the whole line, or
    // for a check its amount and its text after a blank.
    const bool check = row.call == "LetradoCheckMoney";
    if (last || (check && row.argument == "amount")) {
      std::vector<std::string> batch = good;
      batch.resize(batch.size() - (check ? 3 : 1));
      if (batch.back() == "--") batch.pop_back();
      std::map<std::string, std::string> operands = row.values;
      operands.at(row.argument).insert(1, std::string(1, '\0'));
      const std::string line =
          check ? operands.at("amount") + " " + operands.at("text") : operands.at(row.argument);
      const ProgramRun nul = RunProgram(batch, Stdin::Bytes(line + "\n"), std::chrono::seconds(30));
      EXPECT_EQ(nul.output, "\n") << row.line;
      ExpectRefused(nul, row.cause, row.line + " (a NUL on a line)");
    }
  }
  EXPECT_GE(run, 12);
}

}  // namespace
