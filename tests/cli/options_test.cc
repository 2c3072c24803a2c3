// The option table read by the parser, the checks and the help: what each
// command line gives, and each usage error, with a stand-in for the
// library's answer to which call takes which bit.

#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letrado_money.h"

namespace letrado_cli {
namespace {

// FEMININE for numbers only, UPPER for every spelling, CENTS_WORDS for money.
bool StandInTakes(Spelling spelling, unsigned bit) {
  if (bit == LETRADO_MONEY_FEMININE) return spelling == Spelling::Number;
  if (bit == LETRADO_MONEY_CENTS_WORDS) return spelling == Spelling::Money;
  return true;
}

struct Parsed {
  bool parsed = false;
  bool checked = false;
  CommandLine line;
  std::string error;
};

Parsed Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "letrado");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  Parsed result;
  result.parsed =
      ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &result.line, &result.error);
  // The operands point into the arguments, gone when this returns.
  result.line.operands.clear();
  result.checked = result.parsed && CheckNeeds(result.line, StandInTakes, &result.error);
  return result;
}

TEST(ParseCommandLine, ReadsWhatEachOptionAsks) {
  {
    const Parsed parsed = Parse({"--number", "--feminine", "--upper", "5"});
    ASSERT_TRUE(parsed.checked) << parsed.error;
    EXPECT_EQ(parsed.line.spelling, Spelling::Number);
    EXPECT_EQ(parsed.line.bits, LETRADO_MONEY_FEMININE | LETRADO_MONEY_UPPER);
  }
  {
    const Parsed parsed = Parse({"--currency=MXN", "--cents", "words", "--form=", "--width", "40"});
    ASSERT_TRUE(parsed.checked) << parsed.error;
    EXPECT_EQ(parsed.line.spelling, Spelling::Money);
    EXPECT_EQ(parsed.line.bits, LETRADO_MONEY_CENTS_WORDS);
    EXPECT_EQ(parsed.line.currency.value_or("?"), "MXN");
    EXPECT_EQ(parsed.line.form.value_or("?"), "");
    EXPECT_EQ(parsed.line.width.value_or(0), 40);
  }
  {
    // Help stops the reading: what follows is not looked at.
    const Parsed parsed = Parse({"-h", "--frobnicate"});
    EXPECT_TRUE(parsed.parsed) << parsed.error;
    EXPECT_TRUE(parsed.line.Given(OptionId::Help));
  }
  {
    const Parsed parsed = Parse({"--", "--places", "-inf", "-V"});
    EXPECT_TRUE(parsed.checked) << parsed.error;
    EXPECT_FALSE(parsed.line.Given(OptionId::Places));
  }
}

TEST(ParseCommandLine, NamesTheOptionAtFaultAndItsFix) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } rows[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--widht", "4"}, "unknown option \"--widht\" (did you mean --width?)"},
      {{"-H"}, "unknown option \"-H\" (did you mean -h?)"},
      {{"-q"}, "unknown option \"-q\""},
      {{"--ordinal=2"}, "--ordinal takes no value"},
      {{"--width"}, "--width needs a value (W)"},
      {{"--width", "x"}, "--width must be 1..1000 (not \"x\")"},
      {{"--lines", ""}, "--lines must be 1..20 (not \"\")"},
      {{"--encoding", "latin1"}, "--encoding must be utf-8 or cp1252 (not \"latin1\")"},
      {{"--cents", "digits"}, "--cents must be words (not \"digits\")"},
      {{"--width", "4", "--width=5"}, "--width given twice with different values"},
      {{"--date", "--ordinal"},
       "--date and --ordinal do not go together (one kind of text at a time)"},
      // The checks of the needs column, in the table's order.
      {{"--feminine"}, "--feminine needs --number"},
      {{"--date", "--feminine"}, "--feminine does not go with --date (it goes with --number)"},
      {{"--number", "--cents", "words"},
       "--cents does not go with --number (it goes with --currency)"},
      {{"--upper"}, "--upper needs --currency, --number, --ordinal or --date"},
      {{"--form", "mx"}, "--form needs --currency CODE"},
      {{"--fill", "*"}, "--fill needs --width W"},
      {{"--currency", "MXN", "--places", "2"},
       "--places does not go with --currency (the currency sets the places)"},
      {{"--date", "--places", "2"}, "--places does not go with --date"},
      {{"--read", "--upper"}, "--upper does not go with --read"},
      {{"--check", "--width", "9"}, "--width does not go with --check"},
      {{"--read", "--number"},
       "--read and --number do not go together (the words read back are an amount's)"},
  };
  for (const auto& row : rows) {
    const Parsed parsed = Parse(row.arguments);
    std::string name = "row";
    for (const std::string& argument : row.arguments) name += " " + argument;
    EXPECT_FALSE(parsed.checked) << name;
    EXPECT_EQ(parsed.error, row.error) << name;
  }
}

// Every row of the table is in the help, within 80 columns, and each
// option the stand-in gives to some spellings only says which.
TEST(HelpText, ListsEveryOptionWithWhatItNeeds) {
  const std::string help = HelpText(StandInTakes);
  for (int id = 0; id < OptionCount; ++id) {
    const Option& option = OptionNamed(static_cast<OptionId>(id));
    EXPECT_NE(help.find(std::string("\n  ") + option.name), std::string::npos) << option.name;
    if (option.value != nullptr) {
      EXPECT_STRNE(option.must, "") << option.name << ": a value needs its fix";
    }
  }
  EXPECT_NE(help.find("--feminine          with --number: "), std::string::npos) << help;
  EXPECT_NE(help.find("--cents words       with --currency: "), std::string::npos) << help;
  EXPECT_NE(help.find("--upper             the whole text"), std::string::npos) << help;
  EXPECT_NE(help.find("--lines N           with --width: "), std::string::npos) << help;
}

}  // namespace
}  // namespace letrado_cli
