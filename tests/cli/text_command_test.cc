// The built `letrado` command spelling numbers, ordinals and dates
// (--number, --ordinal, --date), run as a user runs it: the rules' worked
// examples as arguments, each option of their calls, every kind of refusal
// with the library's cause, batch lines, and many texts through a batch
// compared with the library's own answer for the same text.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "cli/command_run.h"
#include "letrado_money.h"

namespace {

// Counts a character, here the newlines on stderr, so a test can hold the number of messages to an
// exact figure. The cast to long lets the result be compared with the tests' signed counters
// without mixing signedness.
long Count(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// Each row is one run of the command with its text as an argument, and must match to the byte,
// leave stderr empty and exit 0, so a stray warning fails a row just as a wrong word does.
TEST(TextCommand, SpellsTheExamples) {
  // Outputs are listed without the final newline, which the loop adds. The rows also fix where
  // options may stand: before the text, after it, or on either side. In the last row each line is
  // filled to 24 columns: "quince de marzo de dos" is 22 characters, so a blank and one asterisk
  // follow, while "mil veinticinco" is 15 and takes a blank and eight asterisks.
  const struct {
    std::vector<std::string> arguments;
    const char* output;
  } rows[] = {
      {{"--number", "3.05"}, "tres coma cero cinco"},
      {{"--number", "0.1000"}, "cero coma mil"},
      {{"--number", "21.21", "--feminine"}, "veintiuna coma veintiuno"},
      {{"--number", "--feminine", "201000"}, "doscientas una mil"},
      {{"--number", "--apocope", "31"}, "treinta y un"},
      {{"--number", "--apocope", "21.0"}, "veintiuno coma cero"},
      {{"--number", "--un-mil", "1001000"}, "un millón un mil"},
      {{"--number", "--point", "12.5"}, "doce punto cinco"},
      {{"--number", "--", "-0.5"}, "menos cero coma cinco"},
      {{"--number", "-0.00"}, "cero coma cero cero"},
      {{"--number", "--upper", "21.5"}, "VEINTIUNO COMA CINCO"},
      {{"--number", "--encoding", "cp1252", "21000"}, "veinti\xFAn mil"},
      {{"--ordinal", "2345"}, "dosmilésimo tricentésimo cuadragésimo quinto"},
      {{"--ordinal", "121"}, "centésimo vigesimoprimero"},
      {{"--ordinal", "--feminine", "31"}, "trigésima primera"},
      {{"--ordinal", "--apocope", "1001"}, "milésimo primer"},
      {{"--ordinal", "--capitalize", "13"}, "Decimotercero"},
      {{"--ordinal", "0021"}, "vigesimoprimero"},
      {{"--date", "2025-03-15"}, "quince de marzo de dos mil veinticinco"},
      {{"--date", "1999-12-31"}, "treinta y uno de diciembre de mil novecientos noventa y nueve"},
      {{"--date", "--day-first", "2025-05-01"}, "primero de mayo de dos mil veinticinco"},
      {{"--date", "--notarial", "2025-03-21"},
       "a los veintiún días del mes de marzo del año dos mil veinticinco"},
      {{"--date", "--notarial", "2025-03-01"},
       "al primer día del mes de marzo del año dos mil veinticinco"},
      {{"--date", "--un-mil", "1990-01-02"}, "dos de enero de un mil novecientos noventa"},
      {{"--date", "--title", "2025-03-15"}, "Quince de Marzo de Dos Mil Veinticinco"},
      {{"--date", "--ascii", "--upper", "2025-03-21", "--notarial"},
       "A LOS VEINTIUN DIAS DEL MES DE MARZO DEL ANO DOS MIL VEINTICINCO"},
      // Laid out on cheque lines as any words.
      {{"--number", "--width", "20", "21.5"}, "veintiuno coma cinco"},
      {{"--date", "--width", "24", "--lines", "2", "2025-03-15"},
       "quince de marzo de dos *\nmil veinticinco ********"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    const std::string name = "row \"" + Joined(row.arguments) + "\"";
    EXPECT_EQ(run.output, std::string(row.output) + "\n") << name;
    EXPECT_EQ(run.errors, "") << name;
    EXPECT_EQ(run.status, 0) << name;
  }
}

// A refused text gets an empty line, one message with the library's cause
// and exit 1; options that do not go together, a usage error and exit 2.
TEST(TextCommand, NamesWhyItRefuses) {
  // A message is looked for anywhere in stderr, so a row may give the whole line with its newline
  // or only the part that matters. It is a std::string because the library's cause is joined on at
  // run time. The lengths choose the cause: "1" and 39 zeros is 10^39, too large, while 101 digits
  // are also beyond that but must be refused for their length.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } rows[] = {
      {{"--number", "3,5"},
       1,
       "letrado: \"3,5\": cannot be spelled as a number: " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT) +
           "\n"},
      {{"--number", "1e3"}, 1, Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)},
      {{"--number", "0." + std::string(39, '1')}, 1, Cause(LETRADO_CAUSE_TOO_MANY_DECIMALS)},
      {{"--number", "1" + std::string(39, '0')}, 1, Cause(LETRADO_CAUSE_TOO_LARGE)},
      {{"--number", std::string(101, '1')}, 1, Cause(LETRADO_CAUSE_AMOUNT_TOO_LONG)},
      {{"--ordinal", "0"},
       1,
       "letrado: \"0\": cannot be spelled as an ordinal: " + Cause(LETRADO_CAUSE_ORDINAL_RANGE) +
           "\n"},
      {{"--ordinal", "10000"}, 1, Cause(LETRADO_CAUSE_ORDINAL_RANGE)},
      {{"--ordinal", "--", "-1"}, 1, Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)},
      {{"--date", "2025-02-29"},
       1,
       "letrado: \"2025-02-29\": cannot be spelled as a date: " +
           Cause(LETRADO_CAUSE_MALFORMED_DATE) + "\n"},
      {{"--date", "15/03/2025"}, 1, Cause(LETRADO_CAUSE_MALFORMED_DATE)},
      {{"--date", "0000-01-01"}, 1, Cause(LETRADO_CAUSE_MALFORMED_DATE)},
      // Which options go with which call is the library's to say.
      {{"--date", "--feminine", "2025-03-15"},
       2,
       "letrado: --feminine does not go with --date (it goes with --number or --ordinal); try"},
      {{"--ordinal", "--point", "2"},
       2,
       "--point does not go with --ordinal (it goes with --number)"},
      {{"--number", "--cents", "words", "2"},
       2,
       "--cents does not go with --number (it goes with --currency)"},
      {{"--feminine", "2"}, 2, "letrado: --feminine needs --number or --ordinal; try"},
      {{"--notarial", "2025-03-15"}, 2, "--notarial needs --date"},
      {{"--number", "--upper", "--capitalize", "2"},
       2,
       "--upper and --capitalize do not go together: " + Cause(LETRADO_CAUSE_CONFLICTING_OPTIONS)},
      {{"--date", "--day-first", "--notarial", "2025-03-15"},
       2,
       "--day-first and --notarial do not go together: " +
           Cause(LETRADO_CAUSE_CONFLICTING_OPTIONS)},
      // One kind of text at a time, and one text.
      {{"--number", "--date", "2"}, 2, "--number and --date do not go together"},
      {{"--currency", "MXN", "--ordinal", "2"}, 2, "--currency and --ordinal do not go together"},
      {{"--number", "--places", "2", "5"}, 2, "--places does not go with --number"},
      {{"--number", "--form", "mx", "5"}, 2, "--form needs --currency CODE"},
      {{"--number", "1", "2"}, 2, "too many arguments (expected TEXT with --number, got 2)"},
      {{"--numbr", "1"}, 2, "unknown option \"--numbr\" (did you mean --number?)"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    // Cut to 80 characters because some rows carry arguments of up to 101 digits.
    const std::string name = "row \"" + Joined(row.arguments).substr(0, 80) + "\"";
    EXPECT_EQ(run.status, row.status) << name << ": " << run.errors;
    // The two failures differ on stdout as well: a refused text still yields its one empty line,
    // whereas a usage error writes nothing there.
    EXPECT_EQ(run.output, row.status == 1 ? "\n" : "") << name;
    EXPECT_NE(run.errors.find(row.message), std::string::npos)
        << name << ": stderr \"" << run.errors << "\"";
    EXPECT_EQ(Count(run.errors, '\n'), 1) << name << ": one line";
  }
}

// One output line a line of input, in order; a refused line gets an empty
// line and one message naming its number.
TEST(TextCommand, AnswersEachInputLine) {
  // Inputs with a NUL are built with an explicit length, since a plain literal would end at the
  // NUL. 34 is 11 + 12 + 11 bytes, and a changed date needs a new count. In "1\0002\n" the octal
  // escape takes three digits, so the bytes are '1', NUL, '2' and newline: 4. The cp1252 output
  // splits its literal after \xED because a hexadecimal escape would otherwise swallow the "a"
  // that follows.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
    std::vector<std::string> messages;
  } rows[] = {
      {"numbers",
       {"--number"},
       "21\n  3.05\t\n1 000\n\n-7\r\n",
       "veintiuno\ntres coma cero cinco\n\n\nmenos siete\n",
       {"letrado: line 3: \"1 000\": more than one field (expected TEXT alone); were thousands "
        "written with a blank?",
        "letrado: line 4: \"\": empty line (expected TEXT)"}},
      {"ordinals, feminine",
       {"--ordinal", "--feminine"},
       "1\n0\n22\n",
       "primera\n\nvigesimosegunda\n",
       {"letrado: line 2: \"0\": cannot be spelled as an ordinal: " +
        Cause(LETRADO_CAUSE_ORDINAL_RANGE)}},
      {"dates with a NUL",
       {"--date"},
       std::string("2025-03-15\n2025-03\0-15\n2000-02-29\n", 34),
       "quince de marzo de dos mil veinticinco\n\nveintinueve de febrero de dos mil\n",
       {"letrado: line 2: \"2025-03\\x00-15\": cannot be spelled as a date: " +
        Cause(LETRADO_CAUSE_MALFORMED_DATE)}},
      {"a NUL in a number",
       {"--number"},
       std::string("1\0002\n", 4),
       "\n",
       {"cannot be spelled as a number: " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)}},
      {"cp1252",
       {"--date", "--notarial", "--encoding", "cp1252"},
       "2025-03-21\n",
       "a los veinti\xFAn d\xED"
       "as del mes de marzo del a\xF1o dos mil veinticinco\n",
       {}},
  };
  for (const auto& row : rows) {
    // With no text among the arguments, the command takes its texts from standard input, one a
    // line.
    const ProgramRun run = RunCommand(row.arguments, row.input);
    EXPECT_EQ(run.output, row.output) << "row \"" << row.name << "\"";
    // One refused line is enough for exit 1, even when the lines around it were spelled.
    EXPECT_EQ(run.status, row.messages.empty() ? 0 : 1) << "row \"" << row.name << "\"";
    // The search below only proves that each listed message is present; this count proves that no
    // other line was written. The messages' order is not checked.
    EXPECT_EQ(Count(run.errors, '\n'), static_cast<long>(row.messages.size()))
        << "row \"" << row.name << "\": " << run.errors;
    for (const std::string& message : row.messages) {
      EXPECT_NE(run.errors.find(message), std::string::npos)
          << "row \"" << row.name << "\": stderr \"" << run.errors << "\" lacks \"" << message
          << "\"";
    }
  }
}

// The library's own answer for a text, options and call, or "" for none.
std::string LibraryText(int (*call)(char*, int, const char*, unsigned), const std::string& text,
                        unsigned options) {
  // The array has the library's own maximum size for a text, so the call's result does not hang on
  // a guessed length.
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int length = call(buffer, sizeof buffer, text.c_str(), options);
  // A negative length means a refusal, and the buffer is then not read. The caller takes "" as the
  // mark of a refused text.
  return length < 0 ? "" : std::string(buffer, static_cast<std::size_t>(length));
}

// Random texts of each kind through a batch, in both encodings: every line
// is the library's answer for that very text, or an empty line where it
// gives none.
TEST(TextCommand, GivesTheLibrarysAnswerForTheTypedText) {
  // The fixed seed gives the same engine values on each run, so a failing text can be met again.
  std::mt19937_64 random(32);
  // The engine is captured by reference so that each call moves on the one shared sequence.
  // Leading zeros are possible and wanted, as typed texts may have them.
  const auto digits = [&random](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<std::string> numbers, ordinals, dates;
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 1 to 40 digits, so some whole parts reach 10^39 and must be refused, and
    // fractions likewise go past what the library spells.
    std::string number =
        (random() % 4 == 0 ? "-" : "") + digits(1 + static_cast<int>(random() % 40));
    if (random() % 2) number += "." + digits(1 + static_cast<int>(random() % 40));
    numbers.push_back(number);
    // Up to five digits, so that 0 and values from 10000 up, both outside the ordinal range, turn
    // up among the good ones.
    ordinals.push_back(digits(1 + static_cast<int>(random() % 5)));
    dates.push_back(digits(4) + "-" + digits(2) + "-" + digits(2));
    // Eight random digits seldom make a calendar date, so about half are replaced by one that
    // does: months 01 to 09 and days 10 to 19 exist in every year.
    if (random() % 2) {
      dates.back() = std::to_string(1 + random() % 9999) + "-0" + std::to_string(1 + random() % 9) +
                     "-1" + std::to_string(random() % 10);
      while (dates.back().size() < 10) dates.back().insert(0, "0");
    }
  }
  // Each row says the same thing twice, as flags for the command and as bits for the library call.
  // The two must be changed together, or the answers compared would be to different questions.
  const struct {
    const char* option;
    int (*call)(char*, int, const char*, unsigned);
    const std::vector<std::string>* texts;
    std::vector<std::string> flags;
    unsigned bits;
  } settings[] = {
      {"--number", LetradoSpellNumberInto, &numbers, {}, 0},
      {"--number",
       LetradoSpellNumberInto,
       &numbers,
       {"--feminine", "--title"},
       LETRADO_MONEY_FEMININE | LETRADO_MONEY_TITLE},
      {"--ordinal", LetradoSpellOrdinalInto, &ordinals, {"--apocope"}, LETRADO_MONEY_APOCOPE},
      {"--date",
       LetradoSpellDateInto,
       &dates,
       {"--notarial", "--upper"},
       LETRADO_MONEY_NOTARIAL | LETRADO_MONEY_UPPER},
  };
  for (const auto& setting : settings) {
    // All the texts of a setting go through a single run, one a line, so the position of an output
    // line ties it to its text.
    std::string input;
    for (const std::string& text : *setting.texts) input += text + "\n";
    for (const bool cp1252 : {false, true}) {
      std::vector<std::string> arguments = {setting.option};
      arguments.insert(arguments.end(), setting.flags.begin(), setting.flags.end());
      if (cp1252) arguments.insert(arguments.end(), {"--encoding", "cp1252"});
      // The command writes UTF-8 unless told otherwise, but the library does so only when this bit
      // is set, so the bit is left out just for the cp1252 run.
      const unsigned bits = setting.bits | (cp1252 ? 0u : LETRADO_MONEY_UTF8);
      std::string expected;
      long refused = 0;
      for (const std::string& text : *setting.texts) {
        const std::string words = LibraryText(setting.call, text, bits);
        // Adds 1 for a refusal and 0 otherwise. The newline is appended either way, which gives
        // the empty line the command must print for that text.
        refused += words.empty();
        expected += words + "\n";
      }
      const ProgramRun run = RunCommand(arguments, input);
      const std::string name = "settings \"" + Joined(arguments) + "\"";
      EXPECT_EQ(run.status, refused > 0 ? 1 : 0) << name;
      EXPECT_EQ(Count(run.errors, '\n'), refused) << name;
      // Guards against an empty proof: if nearly all 2000 texts were refused, the outputs would
      // agree while comparing hardly any words.
      EXPECT_GT(static_cast<long>(setting.texts->size()) - refused, 100) << name;
      // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 2000 lines
      // each.
      EXPECT_TRUE(run.output == expected) << name << ": the output differs from the library's";
    }
  }
}

}  // namespace
