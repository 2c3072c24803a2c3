// The `letrado` command: spells amounts given as arguments or read line by
// line from standard input, through the library's public entry point.

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exit_status.h"
#include "input.h"
#include "letrado.h"
#include "letrado_money.h"
#include "money_request.h"
#include "numeral.h"
#include "output.h"
#include "printable.h"
#include "request.h"
#include "standard_streams.h"

namespace letrado_cli {
namespace {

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

// The codes the money library knows, blank-separated.
const char* CurrencyCodes() {
  return "MXN USD EUR ARS COP CLP PEN GBP UYU BOB PYG GTQ CRC DOP CUP VES NIO HNL PAB";
}

// clang-format off
constexpr const char HelpHead[] =
    "Usage: letrado [--places N] [--encoding E] AMOUNT [PLACES]\n"
    "       letrado [--places N] [--encoding E] < LINES\n"
    "       letrado --currency CODE [--upper] [--cents words] [--encoding E] AMOUNT\n"
    "       letrado --currency CODE [--upper] [--cents words] [--encoding E] < LINES\n"
    "\n"
    "Spells an amount of money in Spanish words, as cheques and invoices print it:\n"
    "  letrado 123456.78 2  ->  ciento veintitr\xC3\xA9s mil cuatrocientos cincuenta y seis 78 / 100\n"
    "  letrado --currency MXN 1000000  ->  un mill\xC3\xB3n de pesos 00/100 M.N.\n"
    "With no AMOUNT, reads standard input: AMOUNT [PLACES] on each line, one output\n"
    "line each, in order; a line it cannot answer gets an empty output line and a\n"
    "message on standard error naming the line.\n"
    "\n"
    "AMOUNT   a decimal with \".\" as the decimal point and no thousands separators\n"
    "         (-1234.56, 1e6), a hexadecimal literal (0x1.8p+3), inf or nan. It is\n"
    "         rounded half up, in decimal, to the places, and spelled only when the\n"
    "         library's words name exactly that amount. With --currency, decimal\n"
    "         text only, -?[0-9]+(\\.[0-9]+)?, handed to the library as typed.\n"
    "PLACES   decimal places, 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) " (default 2); none with --currency.\n"
    "CODE     ";
constexpr const char HelpTail[] =
    "\n"
    "Options:\n"
    "  --places N        places for amounts that give none (default 2)\n"
    "  --encoding E      utf-8 (default), or cp1252: the library's bytes unchanged\n"
    "  --currency CODE   the money form, in that currency\n"
    "  --upper           with --currency: the whole text in upper case\n"
    "  --cents words     with --currency: the cents in words (con cinco centavos)\n"
    "  --help, -h        show this help and exit\n"
    "  --version, -v     show the version and exit\n"
    "  --                ends the options: every argument after it is an operand\n"
    "\n"
    "Exit status: 0 when every amount was spelled; 1 when one could not be read,\n"
    "spelled or named exactly, or a standard stream failed; 2 on a usage error.\n"
    "The manual page letrado(1) tells the rest: man letrado, or man -l cli/letrado.1.\n";
// clang-format on

// The help, with the currency codes the library knows wrapped after
// "CODE     ".
std::string HelpText() {
  constexpr std::size_t Indent = 9;
  constexpr std::size_t Width = 79;
  const std::string paragraph =
      std::string(CurrencyCodes()) + "; \"\" is the bare number, whole amounts only.";
  std::string text = HelpHead;
  std::size_t column = Indent;
  for (std::size_t at = 0; at < paragraph.size();) {
    std::size_t end = paragraph.find(' ', at);
    if (end == std::string::npos) end = paragraph.size();
    const std::size_t length = end - at;
    if (column > Indent && column + 1 + length > Width) {
      text += "\n" + std::string(Indent, ' ');
      column = Indent;
    } else if (column > Indent) {
      text += ' ';
      ++column;
    }
    text.append(paragraph, at, length);
    column += length;
    at = end + 1;
  }
  return text + "\n" + HelpTail;
}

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
long ReadAfterFlushing(OutputWriter& output, char* buffer, std::size_t size, int* readErrno) {
  if (!output.Flush()) return 0;
  return ReadStandardInput(buffer, size, readErrno);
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

int SpellMoneyArguments(std::string_view amountText, const MoneySettings& money,
                        OutputEncoding encoding) {
  OutputWriter output(StandardOutputSink(encoding));
  std::string error;
  std::string words;
  if (!ParseMoneyOperands(amountText, std::nullopt, &error)) return RefuseArgument(output, error);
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
    return ReadAfterFlushing(output, buffer, size, &readErrno);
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
int ShowText(const std::string& text) {
  OutputWriter output(StandardOutputSink(OutputEncoding::Utf8));
  output.Write(text);
  return FinishOutput(output, ExitSuccess);
}

// An option with a value may be given again with the same value; a second,
// different value is a usage error rather than silently the last.
template <typename Value>
bool SetOnce(std::optional<Value>* option, const Value& value) {
  if (*option && !(**option == value)) return false;
  *option = value;
  return true;
}

int GivenTwice(std::string_view name) {
  return UsageError("option " + std::string(name) + " given twice with different values");
}

int Run(int argc, char** argv) {
  std::optional<int> places;
  std::optional<OutputEncoding> encoding;
  std::optional<std::string> currency;
  bool upper = false;
  bool centsWords = false;
  std::vector<std::string_view> operands;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool isOption =
        !optionsEnded && (argument.substr(0, 2) == "--" || argument == "-h" || argument == "-v");
    if (!isOption) {
      operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") return ShowText(HelpText());
    if (argument == "--version" || argument == "-v") {
      return ShowText("letrado " LETRADO_VERSION "\n");
    }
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
      int given = 0;
      if (!ParsePlaces(value, &given, &reason)) {
        return UsageError("bad --places \"" + PrintableText(value) + "\": " + reason);
      }
      if (!SetOnce(&places, given)) return GivenTwice(name);
    } else if (name == "--encoding") {
      OutputEncoding given = OutputEncoding::Utf8;
      if (!ParseOutputEncoding(value, &given)) {
        return UsageError("bad --encoding \"" + PrintableText(value) + "\": use utf-8 or cp1252");
      }
      if (!SetOnce(&encoding, given)) return GivenTwice(name);
    } else if (name == "--currency") {
      if (!SetOnce(&currency, std::string(value))) return GivenTwice(name);
    } else {
      if (value != "words") {
        return UsageError("bad --cents \"" + PrintableText(value) + "\": use words");
      }
      centsWords = true;
    }
  }

  BatchSettings settings;
  settings.places = places.value_or(settings.places);
  settings.encoding = encoding.value_or(settings.encoding);
  const std::optional<std::string_view> placesText =
      operands.size() == 2 ? std::optional<std::string_view>(operands[1]) : std::nullopt;
  if (!currency) {
    if (upper) return UsageError("--upper needs --currency CODE");
    if (centsWords) return UsageError("--cents needs --currency CODE");
    if (operands.size() > 2) {
      return UsageError("too many arguments (expected AMOUNT [PLACES], got " +
                        std::to_string(operands.size()) + ")");
    }
    if (operands.empty()) {
      return SpellStandardInput(settings.encoding,
                                [&settings](LineReader& lines, OutputWriter& output) {
                                  return RunBatch(lines, output, stderr, settings, SpellAmount);
                                });
    }
    return SpellArguments(operands[0], placesText, settings);
  }

  if (places)
    return UsageError("--places does not go with --currency (the currency sets the places)");
  if (operands.size() > 2) {
    return UsageError("too many arguments (expected AMOUNT with --currency, got " +
                      std::to_string(operands.size()) + ")");
  }
  // The places of an amount of money are the currency's, as with --places.
  if (placesText) return UsageError(PlacesFieldReason(*placesText));
  std::string reason;
  MoneySettings money{*currency, (upper ? LETRADO_MONEY_UPPER : 0u) |
                                     (centsWords ? LETRADO_MONEY_CENTS_WORDS : 0u)};
  if (!CheckCurrency(money, SpellMoneyText, &reason)) return UsageError(reason);
  if (operands.empty()) {
    return SpellStandardInput(
        settings.encoding, [&money, &settings](LineReader& lines, OutputWriter& output) {
          return RunMoneyBatch(lines, output, stderr, settings.encoding, money, SpellMoneyText);
        });
  }
  return SpellMoneyArguments(operands[0], money, settings.encoding);
}

}  // namespace
}  // namespace letrado_cli

int main(int argc, char** argv) {
  letrado_cli::PrepareStandardStreams();
  // The one place an exception ends the command: a string that could not
  // grow outside the batch's lines (which answer such a line and go on).
  try {
    return letrado_cli::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "letrado: out of memory\n");
    return letrado_cli::ExitFailure;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "letrado: %s\n", failure.what());
    return letrado_cli::ExitFailure;
  }
}
