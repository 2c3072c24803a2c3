// The `letrado` command: spells amounts given as arguments or read line by
// line from standard input, through the library's public entry point.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#  include <fcntl.h>
#  include <io.h>
#else
#  include <poll.h>
#  include <unistd.h>
#endif

#include "input.h"
#include "letrado.h"
#include "letrado_money.h"
#include "money_request.h"
#include "output.h"
#include "printable.h"
#include "request.h"

namespace letrado_cli {
namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// The text of a block the library returned, as any host takes it: puts
// its Windows-1252 words in *words (keeping its capacity from one call to
// the next) and gives true, or gives false when there is no block or it
// could not be locked (the block is freed then too). When the copy cannot
// be allocated, the block is freed and the std::bad_alloc goes on to the
// line that asked.
bool TakeText(HGLOBAL block, std::string* words) {
  if (block == nullptr) return false;
  bool spelled = false;
  if (const char* locked = static_cast<const char*>(GlobalLock(block))) {
    try {
      words->assign(locked);
      spelled = true;
    } catch (...) {
      GlobalUnlock(block);
      GlobalFree(block);
      throw;
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return spelled;
}

// The command's calls into the libraries: the core form and the money
// form, each through its public header.
bool SpellAmount(double amount, int places, std::string* words) {
  return TakeText(TranslateNumberToWords(amount, places), words);
}

bool SpellMoneyText(const char* amount, const char* currency, unsigned options,
                    std::string* words) {
  return TakeText(SpellMoney(amount, currency, options), words);
}

// clang-format off
constexpr const char HelpText[] =
    "Usage: letrado [--places N] [--encoding E] AMOUNT [PLACES]\n"
    "       letrado [--places N] [--encoding E] < LINES\n"
    "       letrado --currency CODE [--upper] [--cents words] [--encoding E] AMOUNT\n"
    "       letrado --currency CODE [--upper] [--cents words] [--encoding E] < LINES\n"
    "\n"
    "Spells an amount of money in Spanish words, the integral part in words and\n"
    "the fraction as digits over a power of ten:\n"
    "  letrado 123456.78 2  ->  ciento veintitr\xC3\xA9s mil cuatrocientos cincuenta y seis 78 / 100\n"
    "\n"
    "With no AMOUNT, reads standard input: each line holds AMOUNT or AMOUNT PLACES\n"
    "separated by blanks or tabs (CRLF line ends accepted), and gets exactly one\n"
    "output line, in order. A line that cannot be read or spelled gets an empty\n"
    "output line and a message on standard error naming its line number; the\n"
    "other lines are still answered. Lines of more than 4096 bytes are refused\n"
    "(\"line too long\") without being kept. A UTF-8 byte order mark at the start\n"
    "is skipped; input that starts with a UTF-16 byte order mark is read as UTF-16.\n"
    "Standard input and output may be non-blocking pipes: the command waits for\n"
    "them and loses nothing.\n"
    "\n"
    "AMOUNT   a decimal number with \".\" as the decimal point and no thousands\n"
    "         separators, optional sign and exponent (-1234.56, 1e6); a\n"
    "         hexadecimal floating literal (0x1.8p+3, -0x0p+0); or inf, infinity,\n"
    "         nan in any case, with an optional sign. Apart from -h, an argument\n"
    "         beginning with a single \"-\" is an amount (-5, -inf).\n"
    "         A decimal is rounded half up, exactly in decimal, to the places\n"
    "         (0.285 with 2 places is 0.29, 1.005 is 1.01), and spelled only when\n"
    "         the library's words name exactly that rounded amount. Up to 15\n"
    "         digits from the first non-zero one down to the last place\n"
    "         (9999999999999.99 with 2 places) always are; with more, the command\n"
    "         checks the library's rounding of the doubles nearest to it, and\n"
    "         refuses the amount when none gives it (\"has more digits than a\n"
    "         double holds at 2 places\", as for 99999999999999.99 or\n"
    "         9007199254740993 with 0 places), naming what the nearest double\n"
    "         would have been spelled as. An amount of 10^" LETRADO_CLI_TEXT(LETRADO_MAX_INTEGRAL_DIGITS) " or more once rounded\n"
    "         is refused too (1e39 with 0 places), and a decimal too large for\n"
    "         a double is an error (write inf).\n"
    "         A hexadecimal literal is that double exactly, rounded by the\n"
    "         library's own steps in double precision: what a host passing that\n"
    "         double gets (0x1.23d70a3d70a3dp-2, the double nearest 0.285, gives\n"
    "         28 / 100). The library spells no NaN and no infinity: such an\n"
    "         amount gets a message naming the cause.\n"
    "PLACES   decimal places, a whole number from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) " written without a sign\n"
    "         or leading zeros. Default 2; on a line it overrides --places. The\n"
    "         library clamps any other number into 0.." LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) "; this command is\n"
    "         stricter and refuses it, so that \"1 000\" is not read as 1 with 0\n"
    "         places.\n"
    "\n"
    "With --currency, the amount is spelled as cheques and invoices print it,\n"
    "with the currency's noun, in the Real Academia's Spanish, by the money\n"
    "library (letrado_money):\n"
    "  letrado --currency MXN 123456.78  ->  ciento veintitr\xC3\xA9s mil cuatrocientos cincuenta y seis pesos 78/100 M.N.\n"
    "  letrado --currency MXN 1000000  ->  un mill\xC3\xB3n de pesos 00/100 M.N.\n"
    "  letrado --currency GBP --cents words 31.21  ->  treinta y una libras con veinti\xC3\xBAn peniques\n"
    "  letrado --currency \"\" 21  ->  veintiuno\n"
    "AMOUNT is then decimal text, -?[0-9]+(\\.[0-9]+)?, leading zeros allowed, at\n"
    "most " LETRADO_CLI_TEXT(LETRADO_MONEY_MAX_AMOUNT_TEXT) " characters with the sign: \"-1234.56\", \"0.285\". It goes to the library\n"
    "exactly as typed, which rounds it half up, exactly in decimal, to the\n"
    "currency's places (in MXN, 0.285 has 29 centavos and 999.995 is mil pesos).\n"
    "No \"+\", exponent, hexadecimal literal, inf or nan, thousands separator or\n"
    "decimal comma (1,000.50 and 1234,50 are errors, never misread), and no\n"
    "PLACES: the currency sets them. In batch mode each line holds one AMOUNT\n"
    "(blanks and tabs around it ignored). An amount the library gives no words\n"
    "for gets an empty output line and a message naming the cause: a malformed\n"
    "amount, more than " LETRADO_CLI_TEXT(LETRADO_MONEY_MAX_AMOUNT_TEXT) " characters, a fraction with the bare number,\n"
    "10^" LETRADO_CLI_TEXT(LETRADO_MAX_INTEGRAL_DIGITS) " or more once rounded, or out of memory.\n"
    "CODE     an upper-case ISO 4217 code: MXN (cents followed by \"M.N.\"), USD,\n"
    "         EUR, ARS, COP, CLP (no cents), PEN, GBP, UYU, BOB, PYG (no cents),\n"
    "         GTQ, CRC, DOP, CUP, VES, NIO, HNL, PAB; \"\" is the bare number,\n"
    "         whole amounts only (12.00 is whole), with no noun.\n"
    "\n"
    "Options:\n"
    "  --places N      places for amounts that give none (default 2)\n"
    "  --encoding E    utf-8 (default): the words in UTF-8;\n"
    "                  cp1252: the library's Windows-1252 bytes unchanged\n"
    "  --currency CODE the money form, in that currency (see above)\n"
    "  --upper         with --currency: the whole text in upper case, accents kept\n"
    "  --cents words   with --currency: the cents in words, \" con cincuenta\n"
    "                  centavos\", instead of \" 50/100\"\n"
    "  --help, -h      show this help and exit\n"
    "  --version       show the version and exit\n"
    "  --              ends the options: every argument after it is an operand\n"
    "\n"
    "Output lines end with \"\\n\" on every platform. On a Windows console the\n"
    "words show with their accents whatever the console's code page.\n"
    "\n"
    "Exit status: 0 when every amount was spelled; 1 when an amount, places or\n"
    "input line could not be read, spelled or named exactly (an AMOUNT given as\n"
    "an argument then gets an empty output line, as a line of input does), or\n"
    "standard input or output failed (e.g. standard input is a directory, or the\n"
    "disk is full); 1 also, with no message, when the reader of standard output\n"
    "goes away (a closed pipe, as in letrado < FILE | head -1): the command stops\n"
    "at the first write that fails, on Windows as elsewhere; 2 on a usage error\n"
    "(unknown option, missing or bad option value, too many arguments, an\n"
    "unknown currency code, --upper or --cents without --currency, --places\n"
    "with it).\n";
// clang-format on

int UsageError(const std::string& message) {
  std::fprintf(stderr, "letrado: %s; try \"letrado --help\"\n", message.c_str());
  return ExitUsage;
}

// Writes what is still buffered and gives the exit status: `status` when
// every write went out, ExitFailure when one failed. A reader that has gone
// away needs no message; any other failure is named.
int FinishOutput(OutputWriter& output, int status) {
  output.Flush();
  const WriteResult& result = output.Result();
  if (result.kind == WriteResult::Kind::Written) return status;
  if (result.kind == WriteResult::Kind::Failed) {
    std::fprintf(stderr, "letrado: cannot write standard output: %s\n", result.reason.c_str());
  }
  return ExitFailure;
}

// Flushes the answers so far before waiting for more input, so that a
// program feeding lines one at a time reads each answer as it comes. Once
// the output has failed there is nothing more to read for.
long ReadStandardInput(OutputWriter& output, char* buffer, std::size_t size, int* readErrno) {
  if (!output.Flush()) return 0;
  for (;;) {
#ifdef _WIN32
    // Windows anonymous pipes, the standard handles a parent gives its
    // child, have no non-blocking mode (PIPE_NOWAIT is a LAN Manager
    // relic for named pipes), so a read here blocks and never fails for
    // want of data; only the POSIX side below has to wait.
    const long got = _read(0, buffer, static_cast<unsigned>(size));
#else
    const long got = static_cast<long>(read(STDIN_FILENO, buffer, size));
#endif
    if (got >= 0) return got;
    if (errno == EINTR) continue;
#ifndef _WIN32
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A non-blocking pipe, as event-loop hosts hand out: wait for its
      // writer, and go on.
      pollfd ready{STDIN_FILENO, POLLIN, 0};
      if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
    }
#endif
    *readErrno = errno;
    return -1;
  }
}

// A request that cannot be answered gets an empty line and a message, as
// a line of standard input does.
int RefuseArgument(OutputWriter& output, const std::string& message) {
  std::fprintf(stderr, "letrado: %s\n", message.c_str());
  output.Write("\n");
  return FinishOutput(output, ExitFailure);
}

int Answer(OutputWriter& output, const std::string& words, OutputEncoding encoding) {
  output.WriteText(words, encoding);
  output.Write("\n");
  return FinishOutput(output, ExitSuccess);
}

std::string NamingAmount(std::string_view amountText, const std::string& error) {
  return "\"" + PrintableText(amountText) + "\": " + error;
}

int SpellArguments(std::string_view amountText, std::optional<std::string_view> placesText,
                   const BatchSettings& settings) {
  OutputWriter output(StandardOutputSink(settings.encoding));
  std::string error;
  std::string words;
  Request request;
  if (!ParseOperands(amountText, placesText, settings.places, &request, &error)) {
    return RefuseArgument(output, error);
  }
  if (!SpellRequest(request, SpellAmount, &words, &error)) {
    return RefuseArgument(output, NamingAmount(amountText, error));
  }
  return Answer(output, words, settings.encoding);
}

int SpellMoneyArguments(std::string_view amountText, std::optional<std::string_view> placesText,
                        const MoneySettings& money, OutputEncoding encoding) {
  OutputWriter output(StandardOutputSink(encoding));
  std::string error;
  std::string words;
  if (!ParseMoneyOperands(amountText, placesText, &error)) return RefuseArgument(output, error);
  if (!SpellMoneyRequest(amountText, money, SpellMoneyText, &words, &error)) {
    return RefuseArgument(output, NamingAmount(amountText, error));
  }
  return Answer(output, words, encoding);
}

// Answers standard input line by line with `answerLines`, RunBatch's or
// RunMoneyBatch's loop.
template <typename AnswerLinesOf>
int SpellStandardInput(OutputEncoding encoding, const AnswerLinesOf& answerLines) {
  OutputWriter output(StandardOutputSink(encoding));
  int readErrno = 0;
  InputDecoder input([&output, &readErrno](char* buffer, std::size_t size) {
    return ReadStandardInput(output, buffer, size, &readErrno);
  });
  LineReader lines([&input](char* buffer, std::size_t size) { return input.Read(buffer, size); });
  const BatchOutcome outcome = answerLines(lines, output);
  int status = outcome.badLines > 0 ? ExitFailure : ExitSuccess;
  if (lines.Failed()) {
    std::fprintf(stderr, "letrado: cannot read standard input after line %lld: %s\n", outcome.lines,
                 std::strerror(readErrno));
    status = ExitFailure;
  }
  return FinishOutput(output, status);
}

// Help and version are UTF-8 text whatever --encoding says.
int ShowText(const char* text) {
  OutputWriter output(StandardOutputSink(OutputEncoding::Utf8));
  output.Write(text);
  return FinishOutput(output, ExitSuccess);
}

int Run(int argc, char** argv) {
  BatchSettings settings;
  bool placesGiven = false;
  std::optional<MoneySettings> money;
  bool upper = false;
  bool centsWords = false;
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
    if (argument == "--help" || argument == "-h") return ShowText(HelpText);
    if (argument == "--version") return ShowText("letrado " LETRADO_VERSION "\n");
    if (argument == "--upper") {
      upper = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (name == "--upper") return UsageError("option --upper takes no value");
    if (name != "--places" && name != "--encoding" && name != "--currency" && name != "--cents") {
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
      placesGiven = true;
    } else if (name == "--encoding") {
      const std::optional<OutputEncoding> encoding = ParseOutputEncoding(value);
      if (!encoding) {
        return UsageError("bad --encoding \"" + PrintableText(value) + "\": use utf-8 or cp1252");
      }
      settings.encoding = *encoding;
    } else if (name == "--currency") {
      money = MoneySettings{std::string(value), 0};
    } else {
      if (value != "words") {
        return UsageError("bad --cents \"" + PrintableText(value) + "\": use words");
      }
      centsWords = true;
    }
  }

  if (!money) {
    if (upper) return UsageError("--upper needs --currency CODE");
    if (centsWords) return UsageError("--cents needs --currency CODE");
    if (operands.size() > 2) {
      return UsageError("too many arguments (expected AMOUNT [PLACES], got " +
                        std::to_string(operands.size()) + ")");
    }
  } else {
    if (placesGiven)
      return UsageError("--places does not go with --currency (the currency sets the places)");
    if (operands.size() > 2) {
      return UsageError("too many arguments (expected AMOUNT with --currency, got " +
                        std::to_string(operands.size()) + ")");
    }
    money->options =
        (upper ? LETRADO_MONEY_UPPER : 0u) | (centsWords ? LETRADO_MONEY_CENTS_WORDS : 0u);
    std::string reason;
    if (!CheckCurrency(*money, SpellMoneyText, &reason)) return UsageError(reason);
  }

  const std::optional<std::string_view> placesText =
      operands.size() == 2 ? std::optional<std::string_view>(operands[1]) : std::nullopt;
  if (money) {
    if (operands.empty()) {
      return SpellStandardInput(
          settings.encoding, [&money, &settings](LineReader& lines, OutputWriter& output) {
            return RunMoneyBatch(lines, output, stderr, settings.encoding, *money, SpellMoneyText);
          });
    }
    return SpellMoneyArguments(operands[0], placesText, *money, settings.encoding);
  }
  if (operands.empty()) {
    return SpellStandardInput(settings.encoding,
                              [&settings](LineReader& lines, OutputWriter& output) {
                                return RunBatch(lines, output, stderr, settings, SpellAmount);
                              });
  }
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
  letrado_cli::IgnoreBrokenPipeSignal();
  try {
    return letrado_cli::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "letrado: out of memory\n");
    return 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "letrado: %s\n", failure.what());
    return 1;
  }
}
