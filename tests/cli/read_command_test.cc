// The built `letrado` command reading words back (--read, --check), run as
// a user runs it: lines as the library and people write them, the core
// form, each refusal with the library's cause and where the reading
// stopped, batch lines, and the command's own money lines read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "cli/command_run.h"
#include "letrado_money.h"

namespace {

// Runs the command through RunCommand with a list of arguments and, for batches, input text, then
// compares the output, the messages and the exit status. Three tables cover single answers,
// refusals and batches; the last test feeds the command's own spelled lines into --read and then
// into --check. Words that can be read are answered on the output, while refused ones leave an
// empty line there and one line of message. Count counts those newlines, so that an extra message
// fails a test as well.
long Count(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// The answer has the currency's own places: two for MXN, none for CLP, hence 1501 without a point.
// With --check the typed amount is rounded before it is compared: 1234.565 becomes 1234.57, which
// agrees with the words' 57/100, and the rounded amount is what gets printed.
TEST(ReadCommand, ReadsTheAmountALineSays) {
  const struct {
    std::vector<std::string> arguments;
    // Held without its closing newline, which the comparison in the loop adds.
    const char* output;
  } rows[] = {
      {{"--read", "--currency", "MXN", "un millón de pesos 00/100 M.N."}, "1000000.00"},
      // The words as several arguments are one text.
      {{"--read", "--currency", "MXN", "un", "millón", "de", "pesos"}, "1000000.00"},
      {{"--read", "--currency", "PEN", "VEINTE Y 50/100 SOLES"}, "20.50"},
      {{"--read", "--currency", "BOB", "Son: Trescientos nueve 51/100 Bolivianos"}, "309.51"},
      {{"--read", "--currency", "CLP", "MIL QUINIENTOS UN PESOS"}, "1501"},
      {{"--read", "--currency", "", "veintiún mil"}, "21000"},
      // Without --currency, the core form's words: "un trillón" is 10^15.
      {{"--read", "mil millones un millón 05 / 100"}, "1001000000.05"},
      {{"--read", "un trillón"}, "1000000000000000"},
      {{"--read", "--currency", "", "un trillón"}, "1000000000000000000"},
      {{"--read", "--encoding", "cp1252", "--currency", "MXN", "un mill\xF3n de pesos"},
       "1000000.00"},
      {{"--check", "1234.565", "--currency", "MXN",
        "mil doscientos treinta y cuatro pesos 57/100 M.N."},
       "1234.57"},
      {{"--check", "--currency", "EUR", "21.01", "veintiún euros con un céntimo"}, "21.01"},
      {{"--check", "1001000000.05", "mil millones un millón 05 / 100"}, "1001000000.05"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    const std::string name = "row \"" + Joined(row.arguments) + "\"";
    // The whole output is compared, so a second line or a stray blank fails the row.
    EXPECT_EQ(run.output, std::string(row.output) + "\n") << name;
    EXPECT_EQ(run.errors, "") << name;
    EXPECT_EQ(run.status, 0) << name;
  }
}

// The byte in a message counts from zero: in "ciento cien pesos" the first word and its blank take
// bytes 0 to 6, so the reading stopped at byte 7. At the end of the words it equals their length,
// 8 for "veinte y".
TEST(ReadCommand, NamesWhyItRefuses) {
  const struct {
    std::vector<std::string> arguments;
    // 1 when the words or the amount are refused, 2 when the command line itself is wrong.
    int status;
    // Sought anywhere in the messages, so a row may give only the part that matters to it; rows
    // that begin with "letrado: " and end in a newline pin the whole line.
    std::string message;
  } rows[] = {
      {{"--read", "--currency", "MXN", "ciento cien pesos"},
       1,
       "letrado: \"ciento cien pesos\": cannot be read in MXN from \"cien pesos\" (byte 7): " +
           Cause(LETRADO_CAUSE_UNREADABLE_WORDS) + "\n"},
      {{"--read", "--currency", "MXN", "veinte y"},
       1,
       "cannot be read in MXN at its end (byte 8): " + Cause(LETRADO_CAUSE_UNREADABLE_WORDS)},
      {{"--read", "--currency", "MXN", "cinco dólares"},
       1,
       "from \"d\\xC3\\xB3lares\" (byte 6): " + Cause(LETRADO_CAUSE_WRONG_CURRENCY)},
      {{"--read", "--currency", "MXN", "1500 pesos"}, 1, Cause(LETRADO_CAUSE_UNREADABLE_WORDS)},
      {{"--read", "--currency", "MXN", ""}, 1, Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)},
      {{"--read", "--currency", "", "cinco pesos"},
       1,
       "cannot be read as the bare number from \"pesos\" (byte 6): "},
      {{"--read", "dos tres"}, 1, "cannot be read as the core form from \"tres\" (byte 4): "},
      {{"--check", "1234.56", "--currency", "MXN", "mil doscientos treinta y cinco pesos"},
       1,
       "letrado: \"1234.56\": the words say 1235.00, not 1234.56: " +
           Cause(LETRADO_CAUSE_WORDS_DIFFER) + "\n"},
      {{"--check", "12,5", "--currency", "MXN", "doce pesos"},
       1,
       "\"12,5\": cannot be checked in MXN: " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)},
      {{"--check", "12", "--currency", "MXN", "doce tres pesos"},
       1,
       "cannot be checked in MXN from \"tres pesos\" (byte 5): " +
           Cause(LETRADO_CAUSE_UNREADABLE_WORDS)},
      // Usage errors.
      {{"--check", "5"}, 2, "--check needs AMOUNT and TEXT (got 1 argument)"},
      {{"--read", "--currency", "xyz", "cinco"}, 2, "--currency must be one of MXN USD"},
      {{"--read", "--upper", "uno"}, 2, "--upper does not go with --read"},
      {{"--check", "--width", "20", "1", "uno"}, 2, "--width does not go with --check"},
      {{"--read", "--places", "2", "uno"}, 2, "--places does not go with --read"},
      {{"--read", "--date", "uno"}, 2, "--read and --date do not go together"},
      {{"--read", "--check", "1", "uno"}, 2, "--read and --check do not go together"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    const std::string name = "row \"" + Joined(row.arguments) + "\"";
    EXPECT_EQ(run.status, row.status) << name << ": " << run.errors;
    // A refused text still gets its empty output line, as in a batch; a usage error prints nothing
    // there, because no text was taken up.
    EXPECT_EQ(run.output, row.status == 1 ? "\n" : "") << name;
    EXPECT_NE(run.errors.find(row.message), std::string::npos)
        << name << ": stderr \"" << run.errors << "\"";
    EXPECT_EQ(Count(run.errors, '\n'), 1) << name << ": one line";
  }
}

// Covers what is particular to batches: a CR before the newline and blanks around the words are
// not part of them, and a tab may separate amount and words. An empty line is a malformed amount
// to --read but a line of the wrong shape to --check. Later lines are still answered after a
// refusal.
TEST(ReadCommand, AnswersEachInputLine) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
    // One entry for each refused input line; an empty list would ask for exit status 0.
    std::vector<std::string> messages;
  } rows[] = {
      {"read",
       {"--read", "--currency", "MXN"},
       "un peso\r\n  MIL PESOS 00/100 M.N.  \nveinte y\n\ncien pesos\n",
       "1.00\n1000.00\n\n\n100.00\n",
       {"letrado: line 3: \"veinte y\": cannot be read in MXN at its end (byte 8): " +
            Cause(LETRADO_CAUSE_UNREADABLE_WORDS),
        "letrado: line 4: \"\": cannot be read in MXN: " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT)}},
      {"check",
       {"--check", "--currency", "MXN"},
       "1234.56 mil doscientos treinta y cuatro pesos 56/100 M.N.\n5\tseis pesos\n\n7 siete pesos\n",
       "1234.56\n\n\n7.00\n",
       {"letrado: line 2: \"5\\tseis pesos\": the words say 6.00, not 5: " +
            Cause(LETRADO_CAUSE_WORDS_DIFFER),
        "letrado: line 3: \"\": empty line (expected AMOUNT TEXT)"}},
      {"bytes that are not UTF-8, and a line of 4096 bytes",
       {"--read", "--currency", "MXN"},
       "cinco \xFF pesos\n" +
           [] {
             // Adds four bytes at a time up to exactly 4096, that is 1024 words. The expected
             // message names unreadable words, not the length, so a line of this size is still
             // read; it stops at the second "mil", byte 4, with 4096 - 4 = 4092 bytes left.
             std::string words;
             while (words.size() + 4 <= 4096) words += "mil ";
             return words;
           }() +
           "\ncinco pesos\n",
       "\n\n5.00\n",
       {"letrado: line 1: \"cinco \\xFF pesos\": cannot be read in MXN from \"\\xFF pesos\" (byte "
        "6): " +
            Cause(LETRADO_CAUSE_UNREADABLE_WORDS),
        "(4092 bytes)\" (byte 4): " + Cause(LETRADO_CAUSE_UNREADABLE_WORDS)}},
      {"a NUL in the words",
       {"--read", "--currency", "MXN"},
       std::string("un\0peso\n", 8),
       "\n",
       {"cannot be read in MXN"}},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments, row.input);
    EXPECT_EQ(run.output, row.output) << "row \"" << row.name << "\"";
    // One refused line is enough to make the whole batch end with status 1.
    EXPECT_EQ(run.status, row.messages.empty() ? 0 : 1) << "row \"" << row.name << "\"";
    // The search below finds only messages that are expected; this count catches any others.
    EXPECT_EQ(Count(run.errors, '\n'), static_cast<long>(row.messages.size()))
        << "row \"" << row.name << "\": " << run.errors;
    for (const std::string& message : row.messages) {
      EXPECT_NE(run.errors.find(message), std::string::npos)
          << "row \"" << row.name << "\": stderr \"" << run.errors << "\" lacks \"" << message
          << "\"";
    }
  }
}

// The command's own money lines, on cheque lines too, read back and
// checked by the command: each gives the amount spelled, rounded to the
// currency's places.
TEST(ReadCommand, ReadsBackTheCommandsOwnLines) {
  // A fixed seed gives the same amounts on each run, so a failure can be repeated.
  std::mt19937_64 random(33);
  std::string amounts;
  std::vector<std::string> expected;
  for (int i = 0; i < 500; ++i) {
    // Every fifth amount goes up to twelve digits and the others up to six, so both long and short
    // wordings occur.
    const unsigned long long whole = random() % (i % 5 == 0 ? 1000000000000ULL : 1000000ULL);
    const unsigned cents = static_cast<unsigned>(random() % 100);
    // Cents are padded to two digits, 7 to "07", because this text is also the expected answer and
    // MXN amounts are printed with two places.
    std::string amount =
        std::to_string(whole) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
    amounts += amount + "\n";
    expected.push_back(amount);
  }
  // Plain words, upper case in a form, and title case padded with "#" on a wide line: the reader
  // has to cope with case, form and filling.
  for (const std::vector<std::string>& spelling :
       {std::vector<std::string>{"--currency", "MXN"},
        std::vector<std::string>{"--currency", "MXN", "--upper", "--form", "sunat"},
        std::vector<std::string>{"--currency", "MXN", "--title", "--width", "1000", "--fill",
                                 "#"}}) {
    const ProgramRun spelled = RunCommand(spelling, amounts);
    // Stops the test here, since the pairing of lines with amounts below relies on every amount
    // having been spelled.
    ASSERT_EQ(spelled.status, 0) << Joined(spelling) << ": " << spelled.errors;
    // Only the currency is passed on; --read is not told which case, form or filling the words
    // were written with.
    const ProgramRun read = RunCommand({"--read", "--currency", "MXN"}, spelled.output);
    EXPECT_EQ(read.status, 0) << Joined(spelling) << ": " << read.errors.substr(0, 500);
    std::string checks;
    std::string want;
    std::size_t start = 0;
    // Walks the spelled lines in step with the amounts and puts each amount before its own words,
    // giving the "AMOUNT TEXT" lines that --check takes.
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::size_t end = spelled.output.find('\n', start);
      checks += expected[i] + " " + spelled.output.substr(start, end - start) + "\n";
      want += expected[i] + "\n";
      start = end + 1;
    }
    // Compared inside EXPECT_TRUE so that a difference does not print both texts of 500 lines.
    EXPECT_TRUE(read.output == want) << Joined(spelling) << ": a line read back differs";
    const ProgramRun checked = RunCommand({"--check", "--currency", "MXN"}, checks);
    EXPECT_EQ(checked.status, 0) << Joined(spelling) << ": " << checked.errors.substr(0, 500);
    // --check prints the amount it confirmed, so its output must equal that of --read.
    EXPECT_TRUE(checked.output == want) << Joined(spelling) << ": a check differs";
  }
}

}  // namespace
