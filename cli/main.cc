// The `letrado` command: spells amounts given as arguments or read line by
// line from standard input, through the library's public entry point.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "amount_text.h"
#include "batch.h"
#include "cp1252.h"
#include "letrado.h"
#include "line_reader.h"
#include "printable.h"
#include "spell.h"

namespace letrado_cli {
namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;

constexpr const char HelpText[] =
    "Usage: letrado [--places N] [--encoding E] AMOUNT [PLACES]\n"
    "       letrado [--places N] [--encoding E] < LINES\n"
    "\n"
    "Spells an amount of money in Spanish words, the integral part in words and\n"
    "the fraction as digits over a power of ten:\n"
    "  letrado 123456.78 2  ->  ciento veintitr\xC3\xA9s mil cuatrocientos cincuenta y seis 78 / 100\n"
    "\n"
    "With no AMOUNT, reads standard input: each line holds AMOUNT or AMOUNT PLACES\n"
    "separated by blanks or tabs (CRLF line ends accepted), and gets exactly one\n"
    "output line, in order. A line that cannot be read gets an empty output line\n"
    "and a message on standard error naming its line number; the other lines are\n"
    "still answered.\n"
    "\n"
    "AMOUNT   a decimal number with \".\" as the decimal point, optional sign and\n"
    "         exponent (-1234.56, 1e6), rounded to the nearest double; a\n"
    "         hexadecimal floating literal for exact bits (0x1.8p+3, -0x0p+0);\n"
    "         or inf, infinity, nan in any case, with an optional sign. A decimal\n"
    "         too large for a double is an error (write inf); one too small\n"
    "         becomes the nearest double (zero or a subnormal). Apart from -h,\n"
    "         an argument beginning with a single \"-\" is an amount (-5, -inf).\n"
    "PLACES   decimal places, an integer in -2147483648..2147483647 given to the\n"
    "         library as is (it uses 0..20). Default 2; on a line it overrides\n"
    "         --places.\n"
    "\n"
    "Options:\n"
    "  --places N      places for amounts that give none (default 2)\n"
    "  --encoding E    utf-8 (default): the words in UTF-8;\n"
    "                  cp1252: the library's Windows-1252 bytes unchanged\n"
    "  --help, -h      show this help and exit\n"
    "  --version       show the version and exit\n"
    "  --              ends the options: every argument after it is an operand\n"
    "\n"
    "Output lines end with \"\\n\" on every platform.\n"
    "\n"
    "Exit status: 0 when every amount was spelled; 1 when an amount, places or\n"
    "input line could not be read, the library gave no text, or standard input\n"
    "or output failed (e.g. standard input is a directory); 2 on a usage error\n"
    "(unknown option, missing or bad option value, too many arguments).\n";

int UsageError(const std::string& message) {
  std::fprintf(stderr, "letrado: %s; try \"letrado --help\"\n", message.c_str());
  return ExitUsage;
}

// Writes what was buffered and reports a failed write, which would
// otherwise pass silently.
int FinishOutput(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "letrado: cannot write standard output: %s\n", std::strerror(errno));
    return ExitBadInput;
  }
  return status;
}

// Flushes the answers so far before waiting for more input, so that a
// program feeding lines one at a time reads each answer as it comes.
long ReadStandardInput(char* buffer, std::size_t size, int* readErrno) {
  std::fflush(stdout);
  for (;;) {
#ifdef _WIN32
    const long got = _read(0, buffer, static_cast<unsigned>(size));
#else
    const long got = static_cast<long>(read(STDIN_FILENO, buffer, size));
#endif
    if (got >= 0) return got;
    if (errno != EINTR) {
      *readErrno = errno;
      return -1;
    }
  }
}

int SpellArguments(std::string_view amountText, std::optional<std::string_view> placesText,
                   const BatchSettings& settings) {
  std::string reason;
  const std::optional<double> amount = ParseAmount(amountText, &reason);
  if (!amount) {
    std::fprintf(stderr, "letrado: bad amount \"%s\": %s\n", PrintableText(amountText).c_str(), reason.c_str());
    return ExitBadInput;
  }
  int places = settings.places;
  if (placesText) {
    const std::optional<int> parsed = ParsePlaces(*placesText, &reason);
    if (!parsed) {
      std::fprintf(stderr, "letrado: bad places \"%s\": %s\n", PrintableText(*placesText).c_str(), reason.c_str());
      return ExitBadInput;
    }
    places = *parsed;
  }
  const std::optional<std::string> words = SpellAmount(*amount, places);
  if (!words) {
    std::fprintf(stderr, "letrado: the library gave no result text\n");
    return ExitBadInput;
  }
  const std::string text = EncodeText(*words, settings.encoding) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return FinishOutput(ExitSuccess);
}

int SpellStandardInput(const BatchSettings& settings) {
  int readErrno = 0;
  LineReader lines([&readErrno](char* buffer, std::size_t size) {
    return ReadStandardInput(buffer, size, &readErrno);
  });
  const BatchOutcome outcome = RunBatch(lines, stdout, stderr, settings, SpellAmount);
  int status = outcome.badLines > 0 ? ExitBadInput : ExitSuccess;
  if (lines.Failed()) {
    std::fprintf(stderr, "letrado: cannot read standard input after line %lld: %s\n", outcome.lines,
                 std::strerror(readErrno));
    status = ExitBadInput;
  }
  return FinishOutput(status);
}

int Run(int argc, char** argv) {
  BatchSettings settings;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool isOption = !optionsEnded && (argument.substr(0, 2) == "--" || argument == "-h");
    if (!isOption) {
      operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      std::fputs(HelpText, stdout);
      return FinishOutput(ExitSuccess);
    }
    if (argument == "--version") {
      std::fputs("letrado " LETRADO_VERSION "\n", stdout);
      return FinishOutput(ExitSuccess);
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (name != "--places" && name != "--encoding") {
      return UsageError("unknown option \"" + PrintableText(name) + "\"");
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      return UsageError("option " + std::string(name) + " needs a value");
    }
    std::string reason;
    if (name == "--places") {
      const std::optional<int> places = ParsePlaces(value, &reason);
      if (!places) return UsageError("bad --places \"" + PrintableText(value) + "\": " + reason);
      settings.places = *places;
    } else {
      const std::optional<OutputEncoding> encoding = ParseOutputEncoding(value);
      if (!encoding) {
        return UsageError("bad --encoding \"" + PrintableText(value) + "\": use utf-8 or cp1252");
      }
      settings.encoding = *encoding;
    }
  }

  if (operands.size() > 2) {
    return UsageError("too many arguments (expected AMOUNT [PLACES], got " + std::to_string(operands.size()) + ")");
  }
  if (operands.empty()) return SpellStandardInput(settings);
  const std::optional<std::string_view> placesText =
      operands.size() == 2 ? std::optional<std::string_view>(operands[1]) : std::nullopt;
  return SpellArguments(operands[0], placesText, settings);
}

}  // namespace
}  // namespace letrado_cli

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  try {
    return letrado_cli::Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "letrado: %s\n", failure.what());
    return 1;
  }
}
