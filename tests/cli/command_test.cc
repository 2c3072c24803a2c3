// The built `letrado` command, run as a user runs it: arguments, standard
// input in batch, both encodings, and every kind of bad input, checking the
// bytes written to standard output, the messages and the exit status.

#include <gtest/gtest.h>

#include "hardening/run_program.h"
#include "letrado_money.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the command as a child process and compares its output, error text and exit status with
// tables of expected rows. Most tests go through RunArguments or RunBatch, which fill an
// Invocation and pass it to RunCommand; that hands the built argument list to RunProgram and fails
// the calling test if the run did not exit. Tests about timing, non-blocking pipes or a vanishing
// reader need control of the descriptors themselves, so they fork and exec directly or build a
// shell pipeline instead. Those record their results in strings or temporary files, which are
// checked only after the child has been waited for.
std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

// The order of the fields matters: RunArguments, RunBatch and several tests fill this by position,
// as in {{}, "", "/", ""}, where the third value is the input path. The three strings have the
// same type, so swapping two of them would still compile and quietly run another test.
struct Invocation {
  std::vector<std::string> arguments;
  std::string input;       // standard input's bytes, through a pipe
  std::string inputPath;   // read instead of `input` when set
  std::string outputPath;  // written instead of a capture when set
};

// Inside single quotes a POSIX shell gives no character a special meaning, not even a backslash,
// so a quote in the text has to end the quoting, add an escaped quote and start again: it's
// becomes 'it'\''s'. The result can be quoted once more, as the pipelines below are.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Returns the path of a new file holding the contents, or an empty string if it could not be
// created. The caller removes the file. It is closed before the path is returned, so the buffered
// bytes are on the file when a child opens it.
std::string TempFile(const std::string& contents) {
  std::string path = ::testing::TempDir() + "letrado_cli_XXXXXX";
  // mkstemp writes the chosen name over the six X characters, so it needs the string's own
  // writable buffer, and path holds the real name afterwards.
  const int descriptor = mkstemp(&path[0]);
  if (descriptor < 0) return {};
  std::FILE* file = fdopen(descriptor, "wb");
  std::fwrite(contents.data(), 1, contents.size(), file);
  std::fclose(file);
  return path;
}

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

ProgramRun RunCommand(const Invocation& invocation) {
  std::vector<std::string> argv = {LETRADO_COMMAND};
  argv.insert(argv.end(), invocation.arguments.begin(), invocation.arguments.end());
  // A set inputPath wins and the input bytes are then ignored; an empty path stands for "use the
  // bytes", so a run without either gets empty standard input.
  const Stdin input = invocation.inputPath.empty() ? Stdin::Bytes(invocation.input)
                                                   : Stdin::Path(invocation.inputPath);
  ProgramRun run = RunProgram(argv, input, std::chrono::seconds(60), invocation.outputPath);
  // This has to be EXPECT and not ASSERT, because ASSERT returns without a value and this function
  // returns the run. The calling test therefore goes on and also reports its own mismatches.
  EXPECT_TRUE(run.exited) << Joined(invocation.arguments) << ": " << run.Describe();
  return run;
}

// For runs whose amount is in the arguments; standard input is empty, so a command that read it by
// mistake would find its end at once.
ProgramRun RunArguments(std::vector<std::string> arguments) {
  return RunCommand({std::move(arguments), "", "", ""});
}

// For runs that take their amounts from standard input, one a line; the arguments, if there are
// some, are options such as --places 0.
ProgramRun RunBatch(const std::string& input, std::vector<std::string> arguments = {}) {
  return RunCommand({std::move(arguments), input, "", ""});
}

// The cast gives a signed count, which compares with plain int literals without a signed/unsigned
// mismatch.
long Count(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// Every bad line gets an empty output line, and no good one does.
long EmptyLines(const std::string& output) {
  // A newline counts when it directly follows another newline or starts the text. In
  // "un\n\nveintiuno\n" the first newline ends "un", the second is found at a line start and is
  // counted, and the third ends a word, so the result is 1. Empty text gives 0.
  long empty = 0;
  bool lineStart = true;
  for (const char c : output) {
    if (c == '\n' && lineStart) ++empty;
    lineStart = c == '\n';
  }
  return empty;
}

// The library's cause as the command names it.
std::string Cause(int cause) {
  // Both parts are asked of the library, so the expected messages in these tests follow its
  // wording instead of repeating it.
  return std::string(LetradoCauseName(cause)) + " (" + LetradoCauseText(cause) + ")";
}

// This literal takes the encoding of the source file, where the accented letter is two bytes in
// UTF-8. It is the expected text whenever no other encoding is asked for.
const char* const Words123456 = "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100";
// The same words with the accented letter as the single byte E9. The escape ends before the "s"
// because that is not a hexadecimal digit; a following letter from a to f would be taken into it.
const char* const Words123456Cp1252 =
    "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100";

// The rows also fix which setting wins. Without places the command uses 2, so "123456.78" reads as
// it does with "2"; a second plain argument beats the option, so --places 5 with "21" "0" has no
// fraction; and a negative amount that rounds to zero without places, such as -0.4, loses its
// sign.
TEST(Command, SpellsItsArguments) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
  } rows[] = {
      {{"123456.78", "2"}, std::string(Words123456) + "\n"},
      {{"123456.78"}, std::string(Words123456) + "\n"},
      {{"0", "2"}, "cero 00 / 100\n"},
      {{"-0.4", "0"}, "cero\n"},
      {{"1", "0"}, "un\n"},
      {{"21", "0"}, "veintiuno\n"},
      {{"-1234.56", "2"}, "menos mil doscientos treinta y cuatro 56 / 100\n"},
      {{"1000000", "0"}, "un millón\n"},
      {{"0.25"}, "cero 25 / 100\n"},
      {{"1e6", "0"}, "un millón\n"},
      {{"+1", "0"}, "un\n"},
      {{"-0x0p+0"}, "cero 00 / 100\n"},
      {{"1e-400"}, "cero 00 / 100\n"},
      {{"4.9e-324"}, "cero 00 / 100\n"},
      {{"--places", "0", "21"}, "veintiuno\n"},
      {{"--places=0", "1e6"}, "un millón\n"},
      {{"--places", "5", "21", "0"}, "veintiuno\n"},
      {{"--", "21", "0"}, "veintiuno\n"},
      {{"1", "20"}, "un 00000000000000000000 / 100000000000000000000\n"},
      {{"--encoding", "cp1252", "1000000", "0"}, "un mill\xF3n\n"},
      {{"--encoding=CP1252", "123456.78"}, std::string(Words123456Cp1252) + "\n"},
      {{"--encoding", "utf-8", "123456.78"}, std::string(Words123456) + "\n"},
      // The same value twice is no contradiction; "utf8" and "utf-8" are one.
      {{"--places", "0", "--places=0", "21"}, "veintiuno\n"},
      {{"--encoding", "utf8", "--encoding=UTF-8", "123456.78"}, std::string(Words123456) + "\n"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunArguments(row.arguments);
    EXPECT_EQ(run.output, row.output) << "row \"" << Joined(row.arguments) << "\"";
    // Nothing at all may appear on standard error for a good request, so a stray warning fails the
    // row too.
    EXPECT_EQ(run.errors, "") << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.status, 0) << "row \"" << Joined(row.arguments) << "\"";
  }
}

// Different spellings of one double, or places the library treats alike,
// must give the same words as the plain form.
TEST(Command, GivesOneAnswerForEqualRequests) {
  // Each row pairs a request with a plainer one that must give the same bytes. 0x1.8p+3 is 1.5
  // times 8 and 0X18P-1 is 24 halved, both 12. Decimal text is rounded from its digits: 0.285 at 2
  // places gives the words of 0.29, although the nearest double lies below it, while the
  // hexadecimal literal of that kind of value gives those of 0.28.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> plain;
  } rows[] = {
      {{"0x1.8p+3", "0"}, {"12", "0"}},
      {{"0X18P-1", "1"}, {"12", "1"}},
      {{"0.285", "2"}, {"0.29", "2"}},
      {{"1.005", "2"}, {"1.01", "2"}},
      {{"28.5e-2", "2"}, {"0.29", "2"}},
      {{"0.00000000000000000000000000000000000000001e39", "0"}, {"0.01", "0"}},
      // The double nearest 0.285 is below it: as a hexadecimal literal it is
      // spelled by the library's own steps, as a host passing it gets it.
      {{"0x1.23d70a3d70a3dp-2", "2"}, {"0.28", "2"}},
      {{"--places=20", "1"}, {"1", "20"}},
      {{"0.5", "0"}, {"--places", "0", "0.5"}},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunArguments(row.arguments);
    const ProgramRun plain = RunArguments(row.plain);
    EXPECT_EQ(run.status, 0) << "row \"" << Joined(row.arguments) << "\": " << run.errors;
    // A request that fails still prints one newline, so two failing commands would have equal
    // output. Asking for more than one byte makes sure that words were compared.
    EXPECT_GT(run.output.size(), 1u) << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.output, plain.output) << "row \"" << Joined(row.arguments) << "\"";
  }
}

// Two kinds of failure are kept apart. Status 1 is a request that was understood but cannot be
// answered, such as a bad amount or bad places given as plain arguments; status 2 is wrong use of
// the command, such as an unknown option or a bad option value. So the places "99999999999" give 1
// as an argument but 2 after --places.
TEST(Command, RejectsBadArgumentsWithAReason) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } rows[] = {
      {{"12,50"}, 1, "bad amount \"12,50\": use \".\" as the decimal point"},
      {{"1.2.3"}, 1, "bad amount \"1.2.3\": more than one \".\""},
      {{"abc"}, 1, "bad amount \"abc\": not a number"},
      {{""}, 1, "empty amount"},
      {{"12x", "2"}, 1, "bad amount \"12x\": unexpected characters \"x\""},
      // No double is asked for: beyond 39 integral digits is the library's
      // too-large.
      {{"1e400"}, 1, "\"1e400\": cannot be spelled at 2 places: too-large ("},
      {{"-1e400"}, 1, "\"-1e400\": cannot be spelled at 2 places: too-large ("},
      {{"\x1B[2J"}, 1, "bad amount \"\\x1B[2J\""},
      {{"1,000.50"},
       1,
       "bad amount \"1,000.50\": thousands separators are not accepted (write "
       "1000.50)"},
      {{"1", "99999999999"}, 1, "bad places \"99999999999\": places must be from 0 to 20"},
      {{"1", "2.5"}, 1, "bad places \"2.5\""},
      {{"1", "-2147483648"},
       1,
       "bad places \"-2147483648\": places must be a whole number from 0 to "
       "20, written without a sign"},
      {{"1", "000"},
       1,
       "bad places \"000\": places must be a whole number from 0 to 20, "
       "written without leading "
       "zeros; were thousands written with a blank? write 1000, not 1 000"},
      {{"12", "345"},
       1,
       "bad places \"345\": places must be from 0 to 20; were thousands "
       "written with a blank?"},
      // An option's error names it and its fix first, then the value given.
      {{"--places", "99999999999", "1"},
       2,
       "letrado: --places must be from 0 to 20 (not \"99999999999\"): places-range ("},
      {{"--places", "-1", "1"},
       2,
       "--places must be a whole number from 0 to 20, written without a sign (not \"-1\")"},
      {{"--places", "x"}, 2, "--places must be a whole number from 0 to 20, such as 2 (not \"x\")"},
      {{"--places="}, 2, "--places must be a whole number from 0 to 20, such as 2 (not \"\")"},
      {{"1", "--places"}, 2, "--places needs a value"},
      {{"--encoding"}, 2, "--encoding needs a value"},
      {{"--encoding", "latin1", "1"}, 2, "--encoding must be utf-8 or cp1252 (not \"latin1\")"},
      {{"--frobnicate", "1"}, 2, "letrado: unknown option \"--frobnicate\"; try"},
      // A mistyped option is named with the one it most likely meant; a
      // dash and a letter is an option, not an amount.
      {{"-V"}, 2, "unknown option \"-V\" (did you mean -v?)"},
      {{"--plces", "0", "1"}, 2, "unknown option \"--plces\" (did you mean --places?)"},
      {{"--encodign=cp1252", "1"}, 2, "unknown option \"--encodign\" (did you mean --encoding?)"},
      {{"--curr", "MXN", "1"}, 2, "unknown option \"--curr\" (did you mean --currency?)"},
      {{"-x", "1"}, 2, "unknown option \"-x\"; try"},
      {{"--help=1"}, 2, "--help takes no value"},
      {{"1", "2", "3"}, 2, "too many arguments"},
      {{"--places", "2", "--places", "3", "1"}, 2, "--places given twice with different values"},
      {{"--encoding=utf8", "--encoding", "cp1252", "1"},
       2,
       "--encoding given twice with different values"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunArguments(row.arguments);
    EXPECT_EQ(run.status, row.status) << "row \"" << Joined(row.arguments) << "\"";
    // A request that cannot be answered gets an empty line, a usage error
    // nothing.
    EXPECT_EQ(run.output, row.status == 1 ? "\n" : "") << "row \"" << Joined(row.arguments) << "\"";
    // The row holds only a telling part of the message, so it is searched for and not compared
    // whole. On a miss the full error text is printed.
    EXPECT_NE(run.errors.find(row.message), std::string::npos)
        << "row \"" << Joined(row.arguments) << "\": stderr \"" << run.errors << "\"";
    // One newline means exactly one message line, whatever bytes the argument held.
    EXPECT_EQ(Count(run.errors, '\n'), 1) << "row \"" << Joined(row.arguments) << "\": one line";
    // The raw escape byte must not reach a terminal, where it could start a control sequence. The
    // row with "\x1B[2J" passes that byte in and expects it back spelled as the four characters
    // \x1B.
    EXPECT_EQ(run.errors.find('\x1B'), std::string::npos)
        << "row \"" << Joined(row.arguments) << "\"";
    if (row.status == 2) {
      EXPECT_NE(run.errors.find("letrado --help"), std::string::npos)
          << "row \"" << Joined(row.arguments) << "\"";
    }
  }
}

TEST(Command, ShowsHelpAndVersion) {
  const ProgramRun help = RunArguments({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(help.output.rfind("Usage: letrado", 0), 0u) << help.output;
  EXPECT_NE(help.output.find("Exit status"), std::string::npos);
  EXPECT_EQ(help.errors, "");
  EXPECT_EQ(RunArguments({"-h"}).output, help.output);

  // The help is a summary, every line within 80 columns (characters, not
  // UTF-8 bytes); the manual page has the rest, and the help says how to
  // read it from an installed copy or a build.
  EXPECT_LE(Count(help.output, '\n'), 62) << help.output;
  // Walks the help line by line: end is the next newline and start moves to just past it. For the
  // first line start is 0; the loop stops when no newline is left, so text after the last one is
  // not measured.
  std::size_t start = 0;
  for (std::size_t end; (end = help.output.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = help.output.substr(start, end - start);
    // Counts characters by leaving out UTF-8 continuation bytes, whose top two bits are 10.
    // "veintiún" has 9 bytes but counts as 8, since the second byte of its accented letter is
    // skipped.
    const long characters = static_cast<long>(std::count_if(line.begin(), line.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    EXPECT_LE(characters, 80) << "help line \"" << line << "\"";
  }
  EXPECT_NE(help.output.find("letrado(1)"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("man -l man/letrado.1.gz"), std::string::npos) << help.output;
  // Which words the core form keeps and which the money form gives.
  EXPECT_NE(help.output.find("veintiun mil"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("veintiún"), std::string::npos) << help.output;

  // The extra "1" shows that the version request wins over an amount: the whole output is the
  // version line and nothing is spelled.
  for (const char* option : {"--version", "-v"}) {
    const ProgramRun version = RunArguments({option, "1"});
    EXPECT_EQ(version.status, 0) << option;
    EXPECT_EQ(version.output, "letrado " LETRADO_EXPECTED_VERSION "\n") << option;
  }
}

// ASCII text as UTF-16LE with its byte order mark, as PowerShell 5 writes
// files.
std::string Utf16Le(const std::string& ascii) {
  // Each character is followed by a zero byte, so "1" becomes 31 00 after the mark FF FE. That is
  // right for ASCII only; an accented letter in the argument would have its UTF-8 bytes widened
  // one by one. The zero is appended as a char, because a string literal would end at it.
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes += std::string(1, c) + '\0';
  return bytes;
}

// One run over a whole input. The status is 1 as soon as one line is bad, even though the good
// lines around it are still answered.
struct BatchCase {
  const char* name;
  std::string input;
  std::vector<std::string> arguments;
  std::string output;
  int status;
  std::vector<std::string> messages;  // each must appear, one line apiece
};

// Inputs holding zero bytes are built with an explicit length (12 and 8 bytes), as a plain literal
// would stop at the first one. The UTF-16BE literal is cut into pieces so that a zero escape
// followed by the digit 1 is not read as one octal escape. The length limit is met from both
// sides: 4092 zeros and "21 0" make 4096 bytes without the newline and are answered, while "0.",
// 4092 zeros and "1 0" make 4097 and are refused.
const BatchCase BatchCases[] = {
    {"good lines",
     "123456.78 2\n0 2\n-0.4 0\n1\t0\n",
     {},
     std::string(Words123456) + "\ncero 00 / 100\ncero\nun\n",
     0,
     {}},
    {"a bad line in the middle",
     "123456.78\n12,50\n0.25\n",
     {},
     std::string(Words123456) + "\n\ncero 25 / 100\n",
     1,
     {"letrado: line 2: \"12,50\": bad amount \"12,50\": use \".\" as the "
      "decimal point"}},
    {"several bad lines",
     "1.2.3\n21 0\nabc\n1e400\n1 99999999999\n1 2 3\n",
     {},
     "\nveintiuno\n\n\n\n\n",
     1,
     {"line 1: \"1.2.3\"", "line 3: \"abc\"",
      "line 4: \"1e400\": cannot be spelled at 2 places: too-large",
      "line 5: \"1 99999999999\": bad places", "line 6: \"1 2 3\": more than two fields"}},
    {"crlf line ends", "1 0\r\n21 0\r\n", {}, "un\nveintiuno\n", 0, {}},
    {"no final newline", "1 0\n1000000 0", {}, "un\nun millón\n", 0, {}},
    {"crlf, no final newline", "1 0\r\n1000000 0\r", {}, "un\nun millón\n", 0, {}},
    {"empty input", "", {}, "", 0, {}},
    {"an empty line", "1 0\n\n21 0\n", {}, "un\n\nveintiuno\n", 1, {"line 2: \"\": empty line"}},
    {"default places from --places",
     "21\n0 2\n",
     {"--places", "0"},
     "veintiuno\ncero 00 / 100\n",
     0,
     {}},
    {"cp1252 bytes",
     "123456.78\n1000000 0\n",
     {"--encoding", "cp1252"},
     std::string(Words123456Cp1252) + "\nun mill\xF3n\n",
     0,
     {}},
    {"nul bytes",
     std::string("1 0\n\0\0\n21 0\n", 12),
     {},
     "un\n\nveintiuno\n",
     1,
     {"line 2: \"\\x00\\x00\""}},
    {"control and high bytes",
     "\x1B[31m\xFF\n1 0\n",
     {},
     "\nun\n",
     1,
     {"line 1: \"\\x1B[31m\\xFF\""}},
    {"a tiny amount", "1e-400\n-4.9e-324 0\n", {}, "cero 00 / 100\ncero\n", 0, {}},
    {"a megabyte of digits",
     "1" + std::string(1 << 20, '7') + "\n21 0\n",
     {},
     "\nveintiuno\n",
     1,
     {"line 1: \"17777", "(1048577 bytes)\": line too long (more than 4096 bytes)"}},
    {"a line of 4096 bytes", std::string(4092, '0') + "21 0\n1 0\n", {}, "veintiuno\nun\n", 0, {}},
    {"a line of 4097 bytes",
     "0." + std::string(4092, '0') + "1 0\n1 0\n",
     {},
     "\nun\n",
     1,
     {"line 1: \"0.000", "(4097 bytes)\": line too long"}},
    {"a megabyte of junk, no newline",
     "1 0\n" + std::string(1 << 20, '\x01'),
     {},
     "un\n\n",
     1,
     {"line 2: \"\\x01\\x01", "(1048576 bytes)\": line too long"}},
    {"a utf-8 byte order mark",
     "\xEF\xBB\xBF"
     "1 0\n21 0\n",
     {},
     "un\nveintiuno\n",
     0,
     {}},
    {"utf-16le from a Windows editor",
     Utf16Le("123456.78\r\n1000000 0\r\n12,50\r\n21 0"),
     {},
     std::string(Words123456) + "\nun millón\n\nveintiuno\n",
     1,
     {"line 3: \"12,50\": bad amount"}},
    {"utf-16be",
     "\xFE\xFF" + std::string("\0"
                              "1\0 \0"
                              "0\0\n",
                              8),
     {},
     "un\n",
     0,
     {}},
    {"thousands written with blanks",
     "1 000\n12 345\n1 000 000\n",
     {},
     "\n\n\n",
     1,
     {"line 1: \"1 000\": bad places \"000\"", "line 2: \"12 345\": bad places \"345\"",
      "line 3: \"1 000 000\": more than two fields", "were thousands written with a blank?"}},
    {"places the library would clamp",
     "5 -1\n5 21\n5 02\n5 20\n",
     {},
     "\n\n\ncinco 00000000000000000000 / 100000000000000000000\n",
     1,
     {"line 1: \"5 -1\"", "line 2: \"5 21\"", "line 3: \"5 02\""}},
};

TEST(Command, AnswersEachInputLine) {
  for (const BatchCase& row : BatchCases) {
    const ProgramRun run = RunBatch(row.input, row.arguments);
    EXPECT_EQ(run.output, row.output) << "row \"" << row.name << "\"";
    EXPECT_EQ(run.status, row.status) << "row \"" << row.name << "\"";
    EXPECT_EQ(Count(run.errors, '\n'), EmptyLines(row.output))
        << "row \"" << row.name << "\": one message a bad line";
    for (const std::string& message : row.messages) {
      EXPECT_NE(run.errors.find(message), std::string::npos)
          << "row \"" << row.name << "\": stderr \"" << run.errors.substr(0, 500) << "\" lacks \""
          << message << "\"";
    }
    // Two rows feed a line of about a megabyte. A message that quoted it whole would break this
    // bound, so the quoted part has to be cut short.
    EXPECT_LT(run.errors.size(), 2000u) << "row \"" << row.name << "\"";
    EXPECT_EQ(run.errors.find('\0'), std::string::npos) << "row \"" << row.name << "\"";
    EXPECT_EQ(run.errors.find('\x1B'), std::string::npos) << "row \"" << row.name << "\"";
    // A row without messages stands for a run without errors; there the error text must be empty,
    // which the search above, having nothing to look for, would not show.
    if (row.messages.empty()) {
      EXPECT_EQ(run.errors, "") << "row \"" << row.name << "\"";
    }
  }
}

// Three kinds of line take turns, one of them with a CRLF end, so that an answer lost, doubled or
// moved shifts the pattern. The expected text is 20000 times 10 + 11 + 14 bytes, 700000 in all,
// far more than one small buffer holds.
TEST(Command, KeepsOrderOverManyLines) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 60000; ++i) {
    input += i % 3 == 0 ? "21 0\n" : i % 3 == 1 ? "1000000 0\r\n" : "0.25\n";
    expected += i % 3 == 0 ? "veintiuno\n" : i % 3 == 1 ? "un millón\n" : "cero 25 / 100\n";
  }
  const ProgramRun run = RunBatch(input);
  EXPECT_EQ(run.status, 0) << run.errors;
  // Compared inside EXPECT_TRUE on purpose: EXPECT_EQ would print both long texts when they
  // differ.
  EXPECT_TRUE(run.output == expected)
      << "output of " << run.output.size() << " bytes differs from the " << expected.size()
      << " expected";
}

// A program that feeds one line and waits for its answer before sending the
// next must get it without closing its end of the pipe.
TEST(Command, AnswersEachLineBeforeWaitingForMore) {
  // In each pair, index 0 is the reading end and index 1 the writing end.
  int toCommand[2];
  int fromCommand[2];
  ASSERT_EQ(pipe(toCommand), 0);
  ASSERT_EQ(pipe(fromCommand), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(toCommand[0], STDIN_FILENO);
    dup2(fromCommand[1], STDOUT_FILENO);
    // The child must drop its own copy of toCommand[1]. While that stays open, its standard input
    // never reaches an end, even after the parent closes its side, and the waitpid below would not
    // return.
    for (const int descriptor : {toCommand[0], toCommand[1], fromCommand[0], fromCommand[1]})
      close(descriptor);
    // Started without arguments, the command reads its amounts from standard input.
    execl(LETRADO_COMMAND, LETRADO_COMMAND, static_cast<char*>(nullptr));
    // Reached only if exec fails. _exit leaves without running the test process's exit handlers or
    // flushing its copied buffers, and 127 fails the status check at the end.
    _exit(127);
  }
  close(toCommand[0]);
  close(fromCommand[1]);
  // With the signal ignored, writing to a command that has already ended returns -1 and fails the
  // assertion instead of killing the test process. It is set after the fork, so this child is not
  // affected by it.
  std::signal(SIGPIPE, SIG_IGN);

  std::string answers;
  for (const char* line : {"21 0\n", "1000000 0\n"}) {
    ASSERT_GT(write(toCommand[1], line, std::strlen(line)), 0);
    // poll returns 1 once there is something to read and 0 after ten seconds without an answer. A
    // command that held its answer back until the input ended would run into that limit, since the
    // writing end is still open here.
    pollfd ready{fromCommand[0], POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 10000), 1)
        << "no answer to \"" << line << "\" while the input stays open";
    char buffer[256];
    const ssize_t got = read(fromCommand[0], buffer, sizeof buffer);
    ASSERT_GT(got, 0);
    answers.append(buffer, static_cast<std::size_t>(got));
  }
  // Closing the writing end is what tells the command that its input is over, so it has to come
  // before the wait.
  close(toCommand[1]);
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  close(fromCommand[0]);
  EXPECT_EQ(answers, "veintiuno\nun millón\n");
  EXPECT_TRUE(WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0);
}

// Event-loop hosts (Node's child_process among them) hand a child pipes in
// non-blocking mode, a flag of the pipe itself that the child shares. A
// read or write that would block then fails with EAGAIN, and the command
// must wait for the pipe instead of giving up. `feed` writes standard
// input (through a pipe that is non-blocking when `nonBlockingInput`),
// `readDelay` holds the reading of standard output back.
struct PipedRun {
  std::string output;
  std::string errors;
  // Keeps -1 when the pipes could not be made. On Linux that value does not count as a normal
  // exit, so the status check of the caller fails.
  int waitStatus = -1;
};

// Input comes from inputFile when it is named, otherwise from the pipe that feed writes to; feed
// may be null. Two threads and the caller serve the three pipes at once, because a command blocked
// on one full pipe would otherwise stop the others as well.
PipedRun RunOnPipes(bool nonBlockingInput, bool nonBlockingOutput, const std::string& inputFile,
                    void (*feed)(int descriptor), std::chrono::milliseconds readDelay) {
  int in[2], out[2], err[2];
  PipedRun run;
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return run;
  // The flag is set on the child's ends before the fork. It belongs to the open pipe end, so it
  // survives both fork and dup2, while the parent's own ends stay blocking and its simple read
  // loops keep working.
  if (nonBlockingInput) fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
  if (nonBlockingOutput) fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);
  const pid_t child = fork();
  if (child == 0) {
    const int source = inputFile.empty() ? in[0] : open(inputFile.c_str(), O_RDONLY);
    dup2(source, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (const int descriptor : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(descriptor);
    execl(LETRADO_COMMAND, LETRADO_COMMAND, static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent has to give up the child's ends. If it kept the writing ends of out and err, the
  // read loops below would wait forever for an end that cannot come.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  std::signal(SIGPIPE, SIG_IGN);
  // Feeding has its own thread so that output can be read while input is still being written. It
  // closes the pipe even without a feed function, so the command always sees the end of its input.
  std::thread feeder([&] {
    if (feed != nullptr) feed(in[1]);
    close(in[1]);
  });
  // Holds back standard output and standard error alike, while the feeder is already running.
  std::this_thread::sleep_for(readDelay);
  // Writes only run.errors while the calling thread writes only run.output, so the two need no
  // lock; the joins below come before run is returned.
  std::thread errorReader([&] {
    char buffer[4096];
    for (ssize_t got; (got = read(err[0], buffer, sizeof buffer)) > 0;) {
      run.errors.append(buffer, static_cast<std::size_t>(got));
    }
  });
  char buffer[65536];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  // Both threads refer to local variables of this function and have to end before it does. The
  // child is waited for last, when its output has been read to the end and it can no longer be
  // stuck on a full pipe.
  feeder.join();
  errorReader.join();
  close(out[0]);
  close(err[0]);
  waitpid(child, &run.waitStatus, 0);
  return run;
}

TEST(Command, WaitsForANonBlockingOutputPipe) {
  // Half the answers take 10 bytes and half 11, so the output is 2100000 bytes, much more than a
  // pipe holds by default on Linux.
  constexpr int Lines = 200000;
  std::string input;
  std::string expected;
  for (int i = 0; i < Lines; ++i) {
    input += i % 2 ? "21 0\n" : "1000000 0\n";
    expected += i % 2 ? "veintiuno\n" : "un millón\n";
  }
  // The input is a file, so reading it never has to wait and only the output side is put to the
  // test.
  const std::string inputFile = TempFile(input);
  // The reader starts half a second late: the pipe fills long before.
  const PipedRun run = RunOnPipes(false, true, inputFile, nullptr, std::chrono::milliseconds(500));
  std::remove(inputFile.c_str());
  EXPECT_TRUE(WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(Count(run.output, '\n'), Lines);
  EXPECT_TRUE(run.output == expected) << "the output differs from the " << Lines << " answers";
}

// Sleeps before each line, so the command finds the pipe empty again and again over about 400 ms,
// and a non-blocking read then has nothing to give. Returns early when the command has gone, which
// shows as a failed write.
void FeedSlowly(int descriptor) {
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char* line = i % 2 ? "21 0\n" : "0.285 2\n";
    if (write(descriptor, line, std::strlen(line)) < 0) return;
  }
}

TEST(Command, WaitsForANonBlockingInputPipe) {
  const PipedRun run = RunOnPipes(true, false, "", FeedSlowly, std::chrono::milliseconds(0));
  EXPECT_TRUE(WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  std::string expected;
  // Even steps were fed "0.285 2", which is rounded from its decimal digits to 29 hundredths; odd
  // steps were fed "21 0".
  for (int i = 0; i < 20; ++i) expected += i % 2 ? "veintiuno\n" : "cero 29 / 100\n";
  EXPECT_EQ(run.output, expected);
}

TEST(Command, ReportsUnreadableInput) {
  // The root directory serves as standard input: it can be opened for reading, but on Linux a read
  // from it fails. This is a failure of the input as a whole, so not even an empty line is
  // printed.
  const ProgramRun run = RunCommand({{}, "", "/", ""});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("cannot read standard input"), std::string::npos) << run.errors;
}

TEST(Command, ReportsAFailedWrite) {
  // /dev/full is a Linux device on which writes fail with "no space left". Where it is missing,
  // the test is skipped.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const ProgramRun run = RunCommand({{"21", "0"}, "", "", "/dev/full"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("cannot write standard output"), std::string::npos) << run.errors;
  // The same failure again with the amount from standard input, since both ways of asking have to
  // report it.
  const ProgramRun batch = RunCommand({{}, "21 0\n", "", "/dev/full"});
  EXPECT_EQ(batch.status, 1);
  EXPECT_NE(batch.errors.find("cannot write standard output"), std::string::npos) << batch.errors;
}

// The library gives no text for amounts it cannot spell, and the command
// names the cause.
TEST(Command, NamesWhyAnAmountCannotBeSpelled) {
  const std::string NotANumber = Cause(LETRADO_CAUSE_NOT_A_NUMBER);
  const std::string Infinite = Cause(LETRADO_CAUSE_INFINITE);
  const std::string TooLarge = Cause(LETRADO_CAUSE_TOO_LARGE);
  const std::string Overflow = Cause(LETRADO_CAUSE_SCALED_OVERFLOW);
  // Decimal text and doubles part ways here. 1e300 at 10 places is too large and no overflow,
  // because it is judged by its digits; 0x1p1000 is a double, and times 10^10 it would be near
  // 2^1033, past the largest double, just below 2^1024.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } rows[] = {
      {{"nan"}, "letrado: \"nan\": cannot be spelled at 2 places: " + NotANumber + "\n"},
      {{"-NaN", "0"}, "letrado: \"-NaN\": cannot be spelled at 0 places: " + NotANumber + "\n"},
      {{"inf"}, "letrado: \"inf\": cannot be spelled at 2 places: " + Infinite + "\n"},
      {{"-inf"}, "letrado: \"-inf\": cannot be spelled at 2 places: " + Infinite + "\n"},
      {{"--", "-infinity", "0"},
       "letrado: \"-infinity\": cannot be spelled at 0 places: " + Infinite + "\n"},
      {{"1.0000000000000001e39", "0"},
       "letrado: \"1.0000000000000001e39\": cannot be spelled at 0 places: " + TooLarge + "\n"},
      {{"1e300", "2"}, "letrado: \"1e300\": cannot be spelled at 2 places: " + TooLarge + "\n"},
      {{"1e300", "1"}, "letrado: \"1e300\": cannot be spelled at 1 place: " + TooLarge + "\n"},
      {{"1e300", "10"}, "letrado: \"1e300\": cannot be spelled at 10 places: " + TooLarge + "\n"},
      // Only a double overflows when scaled to its places.
      {{"0x1p1000", "10"},
       "letrado: \"0x1p1000\": cannot be spelled at 10 places: " + Overflow + "\n"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunArguments(row.arguments);
    // The whole error text is compared here, so wording such as "1 place" against "2 places" is
    // fixed too.
    EXPECT_EQ(run.errors, row.message) << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.status, 1) << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.output, "\n") << "row \"" << Joined(row.arguments) << "\"";
  }

  // Line numbers count each input line, good ones included, so the failures are 1, 3, 4 and 5. The
  // message quotes the line as it was given, places and all.
  const ProgramRun batch = RunBatch("nan\n21 0\n-inf 0\n1e40 0\n0x1p1000 10\n1 0\n");
  EXPECT_EQ(batch.output, "\nveintiuno\n\n\n\nun\n");
  EXPECT_EQ(batch.errors,
            "letrado: line 1: \"nan\": cannot be spelled at 2 places: " + NotANumber +
                "\nletrado: line 3: \"-inf 0\": cannot be spelled at 0 places: " + Infinite +
                "\nletrado: line 4: \"1e40 0\": cannot be spelled at 0 places: " + TooLarge +
                "\nletrado: line 5: \"0x1p1000 10\": cannot be spelled at 10 places: " + Overflow +
                "\n");
  EXPECT_EQ(batch.status, 1);
}

// Endless input to a reader that takes one line and goes. The command must
// notice at its next write and stop quietly with status 1, whether it
// inherited SIGPIPE ignored (as under many supervisors and Python's
// subprocess) or not. `timeout` turns a command that never stops into a
// status of 124.
TEST(Command, StopsWhenTheReaderGoes) {
  for (const bool ignored : {false, true}) {
    const std::string statusFile = TempFile("");
    const std::string errorFile = TempFile("");
    const std::string outputFile = TempFile("");
    // The braces keep the status of the command together with its run: $? after the inner pipeline
    // is that of timeout, which passes on the command's own, and it goes to a file because the
    // outer pipeline reports the status of head. In the second round the trap sets SIGPIPE to
    // ignored, which the programs started by the shell inherit.
    const std::string pipeline =
        std::string(ignored ? "trap '' PIPE; " : "") + "{ yes '21 0' 2>/dev/null | timeout 30 " +
        ShellQuoted(LETRADO_COMMAND) + " 2>" + ShellQuoted(errorFile) + "; echo $? >" +
        ShellQuoted(statusFile) + "; } | head -n 1 >" + ShellQuoted(outputFile);
    const int waitStatus = std::system(("sh -c " + ShellQuoted(pipeline)).c_str());
    EXPECT_TRUE(WIFEXITED(waitStatus)) << "SIGPIPE ignored: " << ignored;
    // Status 1 shows that the command ended by itself. Death by a signal would be recorded as a
    // number above 128.
    EXPECT_EQ(Slurp(statusFile), "1\n") << "SIGPIPE ignored: " << ignored;
    EXPECT_EQ(Slurp(errorFile), "") << "SIGPIPE ignored: " << ignored;
    EXPECT_EQ(Slurp(outputFile), "veintiuno\n") << "SIGPIPE ignored: " << ignored;
    for (const std::string& path : {statusFile, errorFile, outputFile}) std::remove(path.c_str());
  }
}

// A full disk is noticed at the first write, not after the whole input.
TEST(Command, StopsAtAFullDisk) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::string errorFile = TempFile("");
  // Here timeout is the last program of the pipeline, so its status is the status of the shell and
  // no status file is needed. The error output of yes is dropped, since it may complain when its
  // reader ends.
  const std::string pipeline = "yes '21 0' 2>/dev/null | timeout 30 " +
                               ShellQuoted(LETRADO_COMMAND) + " >/dev/full 2>" +
                               ShellQuoted(errorFile);
  const int waitStatus = std::system(("sh -c " + ShellQuoted(pipeline)).c_str());
  EXPECT_TRUE(WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 1)
      << "wait status " << waitStatus;
  // An exact match, so the endless input must lead to one message and not one for each answer that
  // could not be written.
  EXPECT_EQ(Slurp(errorFile), "letrado: cannot write standard output: No space left on device\n");
  std::remove(errorFile.c_str());
}

}  // namespace
