// The command fed hostile input: huge lines, NUL bytes, invalid UTF-8, odd
// line ends, amounts and places out of range, options where they do not
// belong, input it cannot read and output it cannot write. Each bad piece
// gets one short message naming it and the right exit status; the good lines
// around it keep their answers, in order; nothing hangs or crashes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "result_text.h"
#include "run_program.h"

namespace {

using std::chrono::seconds;

constexpr int ExitSuccess = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;
// A message names the line (or argument) and shows at most a short excerpt
// of it, however long the line is.
constexpr std::size_t LongestMessage = 400;

// The answer the command must give for an amount: the library's words, in
// UTF-8 as the command writes them by default.
std::string Answer(double amount, int places) { return SpellUtf8(amount, places); }

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct Row {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int status;
  // One entry per output line: the answer, or "" for a bad line.
  std::vector<std::string> answers;
  // What the messages must mention, in order, one message each.
  std::vector<std::string> messages;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no line end>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void Check(const Row& row) {
  std::vector<std::string> argv = {LETRADO_COMMAND};
  argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
  const ProgramRun run = RunProgram(argv, Stdin::Bytes(row.input), seconds(60));
  ASSERT_TRUE(run.exited && !run.timedOut) << row.name << ": " << run.Describe() << "\n"
                                           << run.errors;
  EXPECT_EQ(run.status, row.status) << row.name << "\n" << run.errors;

  const std::vector<std::string> output = Lines(run.output);
  EXPECT_EQ(output.size(), row.answers.size()) << row.name;
  for (std::size_t i = 0; i < output.size() && i < row.answers.size(); ++i) {
    EXPECT_EQ(output[i], row.answers[i]) << row.name << ", output line " << i + 1;
  }

  const std::vector<std::string> messages = Lines(run.errors);
  EXPECT_EQ(messages.size(), row.messages.size()) << row.name << "\n" << run.errors;
  for (std::size_t i = 0; i < messages.size() && i < row.messages.size(); ++i) {
    EXPECT_EQ(messages[i].rfind("letrado: ", 0), 0u) << row.name << ": " << messages[i];
    EXPECT_NE(messages[i].find(row.messages[i]), std::string::npos)
        << row.name << ": message " << i + 1 << " \"" << messages[i] << "\" does not mention \""
        << row.messages[i] << "\"";
    EXPECT_LE(messages[i].size(), LongestMessage)
        << row.name << ": message " << i + 1 << " is long";
  }
}

TEST(HostileInput, LinesOnStandardInput) {
  const std::string megabyte(1 << 20, 'x');
  const std::string megabyteOfDigits(1 << 20, '9');
  const std::string megabyteOfBlanks(1 << 20, ' ');
  const Row rows[] = {
      {"a megabyte of letters",
       {},
       "7\n" + megabyte + "\n8 3\n",
       ExitBadInput,
       {Answer(7, 2), "", Answer(8, 3)},
       {"line 2: \"xxxx"}},
      {"a megabyte of digits, too large for a double",
       {},
       "7\n" + megabyteOfDigits + "\n8 3\n",
       ExitBadInput,
       {Answer(7, 2), "", Answer(8, 3)},
       {"line 2: \"9999"}},
      {"a megabyte of blanks around an amount is a line too long",
       {},
       "7\n" + megabyteOfBlanks + "5" + megabyteOfBlanks + "1\n8\n",
       ExitBadInput,
       {Answer(7, 2), "", Answer(8, 2)},
       {"line 2: \"    "}},
      {"blanks around an amount within the limit",
       {},
       std::string(2000, ' ') + "5" + std::string(2000, '\t') + "1" + std::string(94, ' ') + "\n",
       ExitSuccess,
       {Answer(5, 1)},
       {}},
      {"a megabyte line without a final line end",
       {},
       "7\n" + megabyte,
       ExitBadInput,
       {Answer(7, 2), ""},
       {"line 2:"}},
      {"NUL bytes",
       {},
       std::string("1\n2\0 3\n\0\n4", 10) + "\n",
       ExitBadInput,
       {Answer(1, 2), "", "", Answer(4, 2)},
       {"line 2:", "line 3:"}},
      {"invalid UTF-8",
       {},
       "1\n\xFF\xFE\n\xC3\x28\n12\xE9\n5\n",
       ExitBadInput,
       {Answer(1, 2), "", "", "", Answer(5, 2)},
       {"line 2:", "line 3:", "line 4:"}},
      {"no final line end", {}, "1\n2 0", ExitSuccess, {Answer(1, 2), Answer(2, 0)}, {}},
      {"CRLF line ends",
       {},
       "1\r\n2 3\r\n-4.5\r\n",
       ExitSuccess,
       {Answer(1, 2), Answer(2, 3), Answer(-4.5, 2)},
       {}},
      {"a CR inside a line is not a line end",
       {},
       "1\n2\r3\n4\n",
       ExitBadInput,
       {Answer(1, 2), "", Answer(4, 2)},
       {"line 2:"}},
      {"amounts beyond a double, and below its smallest",
       {},
       "1e400\n-1e400\n1e-400\n6\n",
       ExitBadInput,
       {"", "", Answer(0, 2), Answer(6, 2)},
       {"line 1: \"1e400\"", "line 2: \"-1e400\""}},
      {"places the library would clamp",
       {},
       "5 99999999999\n5 -99999999999\n5 2147483647\n5 -1\n5 21\n5 20\n",
       ExitBadInput,
       {"", "", "", "", "", Answer(5, 20)},
       {"line 1:", "line 2:", "line 3:", "line 4:", "line 5:"}},
      {"options on a line are not options",
       {},
       "--places 3\n-h\n9\n",
       ExitBadInput,
       {"", "", Answer(9, 2)},
       {"line 1:", "line 2:"}},
      {"empty and blank lines",
       {},
       "1\n\n \t \n2\n",
       ExitBadInput,
       {Answer(1, 2), "", "", Answer(2, 2)},
       {"line 2:", "line 3:"}},
      {"no input at all", {}, "", ExitSuccess, {}, {}},
  };
  for (const Row& row : rows) Check(row);
}

TEST(HostileInput, ArgumentsAndOptions) {
  // clang-format off
  const Row rows[] = {
      {"1e400 as the amount", {"1e400"}, "", ExitBadInput, {""}, {"1e400"}},
      {"--places beyond 32 bits", {"--places", "99999999999", "5"}, "", ExitUsage, {}, {"99999999999"}},
      {"PLACES beyond 32 bits", {"5", "99999999999"}, "", ExitBadInput, {""}, {"99999999999"}},
      {"--places after the amount", {"1", "--places", "3"}, "", ExitSuccess, {Answer(1, 3)}, {}},
      {"--places with no value, last", {"1", "--places"}, "", ExitUsage, {}, {"--places"}},
      {"--places=", {"--places=", "1"}, "", ExitUsage, {}, {"--places"}},
      {"an unknown option after the operands", {"1", "2", "--bogus"}, "", ExitUsage, {}, {"--bogus"}},
      {"an option after --", {"--", "--places", "3"}, "", ExitBadInput, {""}, {"--places"}},
      {"too many operands", {"1", "2", "3"}, "", ExitUsage, {}, {"too many"}},
      {"a bad --encoding", {"--encoding", "latin9", "1"}, "", ExitUsage, {}, {"latin9"}},
      {"an invalid UTF-8 argument", {"\xFF"}, "", ExitBadInput, {""}, {"\\xFF"}},
      // The kernel takes no single argument above 128 KiB.
      {"a 100 000 byte argument", {std::string(100000, '1')}, "", ExitBadInput, {""}, {"1111"}},
      {"the amount and --places on standard input",
       {"--places", "1"},
       "3\n4 0\n",
       ExitSuccess,
       {Answer(3, 1), Answer(4, 0)},
       {}},
  };
  // clang-format on
  for (const Row& row : rows) Check(row);
}

TEST(HostileInput, StandardInputThatCannotBeRead) {
  const ProgramRun run = RunProgram({LETRADO_COMMAND}, Stdin::Path("/"), seconds(30));
  ASSERT_TRUE(run.exited && !run.timedOut) << run.Describe();
  EXPECT_EQ(run.status, ExitBadInput) << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("cannot read standard input"), std::string::npos) << run.errors;
  EXPECT_LE(run.errors.size(), LongestMessage) << run.errors;
}

TEST(HostileInput, StandardOutputThatCannotBeWritten) {
  for (const Stdin& input : {Stdin::Bytes("1\n2\n"), Stdin::Bytes(Repeat("123456.78\n", 100000))}) {
    const ProgramRun run = RunProgram({LETRADO_COMMAND}, input, seconds(60), "/dev/full");
    ASSERT_TRUE(run.exited && !run.timedOut) << run.Describe();
    EXPECT_EQ(run.status, ExitBadInput) << run.errors;
    EXPECT_NE(run.errors.find("cannot write standard output"), std::string::npos) << run.errors;
    EXPECT_LE(run.errors.size(), LongestMessage) << run.errors;
  }
}

// Many lines with a bad one here and there: every answer in its place.
TEST(HostileInput, ManyLinesKeepTheirOrder) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> exponent(-3.0, 16.0);
  std::string input;
  std::vector<std::string> answers, messages;
  for (int i = 1; i <= 20000; ++i) {
    if (i % 97 == 0) {
      input += (i % 2 ? "12,5" : std::string("1\0", 2)) + std::string("\n");
      answers.push_back("");
      messages.push_back("line " + std::to_string(i) + ":");
      continue;
    }
    // Amounts written as hexadecimal literals, which the command hands the
    // library unchanged: the same double the answer is made from.
    char amount[64];
    std::snprintf(amount, sizeof amount, "%a", std::pow(10.0, exponent(random)) * (i % 3 ? 1 : -1));
    // Places -1 and 21 would be clamped by the library; the command refuses
    // them.
    const int places = static_cast<int>(random() % 23) - 1;
    input +=
        std::string(amount) + (i % 5 ? " " + std::to_string(places) : "") + (i % 7 ? "\n" : "\r\n");
    if (i % 5 != 0 && (places < 0 || places > 20)) {
      answers.push_back("");
      messages.push_back("line " + std::to_string(i) + ":");
      continue;
    }
    answers.push_back(Answer(std::strtod(amount, nullptr), i % 5 ? places : 2));
  }
  Check({"20000 lines", {}, input, ExitBadInput, answers, messages});
}

// The command keeps one line of at most 4 KiB and fixed buffers, so its
// peak memory must not follow the input: not a line of 256 MiB, nor two
// million lines. (AddressSanitizer keeps freed memory aside, so its build
// says nothing here.)
TEST(HostileInput, MemoryStaysFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "peak memory under AddressSanitizer is not the command's";
#endif
  const ProgramRun one = RunProgram({LETRADO_COMMAND}, Stdin::Bytes("7\n"), seconds(30));
  ASSERT_TRUE(one.exited && one.status == ExitSuccess) << one.Describe() << one.errors;
  ASSERT_GT(one.maxResidentKiB, 0);
  const struct {
    const char* name;
    Stdin input;
    int status;
  } rows[] = {
      {"a line of 256 MiB", Stdin::Repeated(std::string(1 << 16, 'x'), 4096), ExitBadInput},
      {"256 MiB of NUL bytes", Stdin::Repeated(std::string(1 << 16, '\0'), 4096), ExitBadInput},
      {"two million lines", Stdin::Repeated(Repeat("7 0\n", 1 << 14), 122), ExitSuccess},
  };
  constexpr long AllowedGrowthKiB = 4096;
  for (const auto& row : rows) {
    const ProgramRun run = RunProgram({LETRADO_COMMAND}, row.input, seconds(120));
    ASSERT_TRUE(run.exited && !run.timedOut) << row.name << ": " << run.Describe();
    EXPECT_EQ(run.status, row.status) << row.name << ": " << run.errors.substr(0, 300);
    EXPECT_LE(run.maxResidentKiB - one.maxResidentKiB, AllowedGrowthKiB)
        << row.name << ": peak " << run.maxResidentKiB << " KiB, against " << one.maxResidentKiB
        << " KiB for one line";
  }
}

}  // namespace
