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

#include "cause.h"
#include "command_line.h"
#include "exit_status.h"
#include "input.h"
#include "letrado.h"
#include "letrado_money.h"
#include "money_request.h"
#include "numeral.h"
#include "output.h"
#include "cheque_layout.h"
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

// The command's calls into the libraries, each through its public header:
// the core form, the money form and the cheque lines, and for each the
// library's cause of a NULL.
const CoreLibrary Core{[](double amount, int places, std::string* words) {
                         return TakeText(TranslateNumberToWords(amount, places), words);
                       },
                       [](double amount, int places) { return LetradoCoreCause(amount, places); }};

const char* FormOrNull(const MoneySettings& settings) {
  return settings.form.empty() ? nullptr : settings.form.c_str();
}

const MoneyLibrary Money{[](const char* amount, const MoneySettings& settings, std::string* words) {
                           return TakeText(SpellMoneyForm(amount, settings.currency.c_str(),
                                                          settings.options, FormOrNull(settings)),
                                           words);
                         },
                         [](const char* amount, const MoneySettings& settings) {
                           return LetradoMoneyCause(amount, settings.currency.c_str(),
                                                    settings.options, FormOrNull(settings));
                         }};

const ChequeLibrary Cheque{
    [](const std::string& text, const ChequeSettings& settings, std::string* lines) {
      return TakeText(ChequeLines(text.c_str(), settings.options, settings.firstWidth,
                                  settings.width, settings.lines, settings.fill),
                      lines);
    },
    [](const std::string& text, const ChequeSettings& settings) {
      return LetradoChequeLinesCause(text.c_str(), settings.options, settings.firstWidth,
                                     settings.width, settings.lines, settings.fill);
    }};

// clang-format off
constexpr const char HelpHead[] =
    "Usage: letrado [--places N] [--encoding E] [LAYOUT] [AMOUNT [PLACES]]\n"
    "       letrado --currency CODE [--upper] [--cents words | --form FORM] [--un-mil]\n"
    "               [--ascii] [--encoding E] [LAYOUT] [AMOUNT]\n"
    "LAYOUT is --width W [--first-width W] [--lines N] [--fill C].\n"
    "\n"
    "Spells an amount of money in Spanish words, as cheques and invoices print it:\n"
    "  letrado 123456.78 2  ->  ciento veintitr\xC3\xA9s mil cuatrocientos cincuenta y seis 78 / 100\n"
    "  letrado --currency MXN 1000000  ->  un mill\xC3\xB3n de pesos 00/100 M.N.\n"
    "  letrado --currency PEN --upper --form sunat 118.50  ->  CIENTO DIECIOCHO CON 50/100 SOLES\n"
    "With no AMOUNT, reads standard input: one request a line, one answer each, in\n"
    "order; a line it cannot answer gets empty output and a message naming it.\n"
    "\n"
    "AMOUNT   a decimal with \".\" as the decimal point and no thousands separators\n"
    "         (-1234.56, 1e6), a hexadecimal literal (0x1.8p+3), inf or nan; spelled\n"
    "         only when the library's words name it exactly, rounded half up to the\n"
    "         places. With --currency, decimal text only, handed over as typed.\n"
    "PLACES   decimal places, 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) " (default 2); none with --currency.\n";
constexpr const char HelpOptions[] =
    "\n"
    "Options:\n"
    "  --places N        places for amounts that give none (default 2)\n"
    "  --encoding E      utf-8 (default), or cp1252: the library's bytes unchanged\n"
    "  --currency CODE   the money form, in that currency\n"
    "  --upper           with --currency: the whole text in upper case\n"
    "  --cents words     with --currency: the cents in words (con cinco centavos)\n"
    "  --form FORM       with --currency: the line as a country prints it\n"
    "  --un-mil          with --currency: un mil quinientos for 1500\n"
    "  --ascii           with --currency: no accents (VEINTIUN), plain ASCII\n"
    "  --width W         lay the words out on lines of W characters, filled;\n"
    "                    --first-width W (default W), --lines N (1), --fill C (*)\n"
    "  --help, -h        show this help; --version, -v: the version\n"
    "  --                ends the options: every argument after it is an operand\n"
    "\n"
    "Exit status: 0 when every amount was spelled; 1 when one could not be read,\n"
    "spelled or named exactly, or a standard stream failed; 2 on a usage error.\n"
    "The manual page letrado(1) tells the rest: man letrado, or man -l cli/letrado.1.\n";
// clang-format on

// `paragraph` after a label of nine columns ("CODE     "), wrapped at
// blanks within 79 columns.
std::string Labelled(const char* label, const std::string& paragraph) {
  constexpr std::size_t Indent = 9;
  constexpr std::size_t Width = 79;
  std::string text = std::string(label) + std::string(Indent - std::strlen(label), ' ');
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
  return text + "\n";
}

// The help, with the currency codes and the forms' names as the library
// has them.
std::string HelpText() {
  return HelpHead +
         Labelled("CODE", std::string(LetradoMoneyCurrencies()) +
                              "; \"\" is the bare number, whole amounts only.") +
         Labelled("FORM", FormNames() + ", or a template holding {words}, {noun}, {cents}") +
         HelpOptions;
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

// A request that cannot be answered gets the empty lines of an answer and
// a message, as a line of standard input does.
int RefuseArgument(OutputWriter& output, const Layout& layout, const std::string& message) {
  std::fprintf(stderr, "letrado: %s\n", message.c_str());
  WriteRefusal(output, layout);
  return FinishOutput(output, ExitFailure);
}

int Answer(OutputWriter& output, const std::string& words, OutputEncoding encoding,
           WordsEncoding wordsEncoding = WordsEncoding::Windows1252) {
  output.WriteText(words, encoding, wordsEncoding);
  output.Write("\n");
  return FinishOutput(output, ExitSuccess);
}

std::string NamingAmount(std::string_view amountText, const std::string& error) {
  return "\"" + PrintableText(amountText) + "\": " + error;
}

int SpellArguments(std::string_view amountText, std::optional<std::string_view> placesText,
                   const BatchSettings& settings, const Layout& layout) {
  OutputWriter output(StandardOutputSink(settings.encoding));
  std::string error;
  std::string words;
  Request request;
  if (!ParseOperands(amountText, placesText, settings.places, &request, &error)) {
    return RefuseArgument(output, layout, error);
  }
  if (!SpellRequest(request, Core, &words, &error) || !LayOutWords(layout, &words, &error)) {
    return RefuseArgument(output, layout, NamingAmount(amountText, error));
  }
  return Answer(output, words, settings.encoding);
}

int SpellMoneyArguments(std::string_view amountText, const MoneySettings& money,
                        OutputEncoding encoding, const Layout& layout) {
  OutputWriter output(StandardOutputSink(encoding));
  std::string error;
  std::string words;
  if (!SpellMoneyRequest(amountText, money, Money, &words, &error) ||
      !LayOutWords(layout, &words, &error)) {
    return RefuseArgument(output, layout, NamingAmount(amountText, error));
  }
  return Answer(output, words, encoding, MoneyWordsEncoding(money));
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

// The options that take a value, and the flags.
constexpr const char* ValueOptions[] = {"--places",      "--encoding", "--currency",
                                        "--cents",       "--form",     "--width",
                                        "--first-width", "--lines",    "--fill"};
constexpr const char* Flags[] = {"--upper", "--un-mil", "--ascii"};

template <std::size_t Count>
bool IsOneOf(std::string_view name, const char* const (&names)[Count]) {
  for (const char* known : names) {
    if (name == known) return true;
  }
  return false;
}

// What the command line asks for, each option at most once.
struct CommandLine {
  std::optional<int> places;
  std::optional<OutputEncoding> encoding;
  std::optional<std::string> currency;
  std::optional<std::string> form;
  std::optional<int> width;
  std::optional<int> firstWidth;
  std::optional<int> lines;
  std::optional<int> fill;
  bool upper = false;
  bool centsWords = false;
  bool unMil = false;
  bool ascii = false;
  std::vector<std::string_view> operands;
};

// Reads one option's value into the command line; gives false with the
// usage error's reason when the value is bad or contradicts an earlier one.
bool TakeValue(std::string_view name, std::string_view value, CommandLine* line,
               std::string* error) {
  std::string reason;
  const auto bad = [&](const std::string& why) {
    return Fail(error, "bad " + std::string(name) + " \"" + PrintableText(value) + "\": " + why);
  };
  const auto once = [&](auto* option, const auto& given) {
    if (SetOnce(option, given)) return true;
    return Fail(error, "option " + std::string(name) + " given twice with different values");
  };
  if (name == "--places") {
    int places = 0;
    if (!ParsePlaces(value, &places, &reason)) return bad(reason);
    return once(&line->places, places);
  }
  if (name == "--encoding") {
    OutputEncoding encoding = OutputEncoding::Utf8;
    if (!ParseOutputEncoding(value, &encoding)) return bad("use utf-8 or cp1252");
    return once(&line->encoding, encoding);
  }
  if (name == "--currency") return once(&line->currency, std::string(value));
  if (name == "--cents") {
    if (value != "words") return bad("use words");
    line->centsWords = true;
    return true;
  }
  if (name == "--form") {
    std::string form;
    if (!FormNamed(value, &form, &reason)) return bad(reason);
    return once(&line->form, form);
  }
  if (name == "--fill") {
    int fill = 0;
    if (!ParseFill(value, &fill, &reason)) return bad(reason);
    return once(&line->fill, fill);
  }
  int number = 0;
  if (!ParseChequeNumber(value, &number, &reason)) return bad(reason);
  if (name == "--width") return once(&line->width, number);
  if (name == "--first-width") return once(&line->firstWidth, number);
  return once(&line->lines, number);
}

// The layout the command line asks for: none, or the cheque lines of
// words in the encoding `options` names (0 or LETRADO_MONEY_UTF8); gives
// false with the usage error's reason when the library would not lay them
// out so.
bool ChooseLayout(const CommandLine& line, unsigned options, Layout* layout, std::string* error) {
  if (!line.width) {
    if (line.firstWidth) return Fail(error, "--first-width needs --width W");
    if (line.lines) return Fail(error, "--lines needs --width W");
    if (line.fill) return Fail(error, "--fill needs --width W");
    return true;
  }
  ChequeSettings cheque;
  cheque.width = *line.width;
  cheque.firstWidth = line.firstWidth.value_or(cheque.width);
  cheque.lines = line.lines.value_or(cheque.lines);
  cheque.fill = line.fill.value_or(cheque.fill);
  cheque.options = options;
  if (!CheckChequeSettings(cheque, Cheque, error)) return false;
  *layout = ChequeLayout(cheque, Cheque);
  return true;
}

int Run(int argc, char** argv) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool isOption =
        !optionsEnded && (argument.substr(0, 2) == "--" || argument == "-h" || argument == "-v");
    if (!isOption) {
      line.operands.push_back(argument);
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
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (IsOneOf(name, Flags)) {
      if (equals != std::string_view::npos) {
        return UsageError("option " + std::string(name) + " takes no value");
      }
      (name == "--upper" ? line.upper : name == "--un-mil" ? line.unMil : line.ascii) = true;
      continue;
    }
    if (!IsOneOf(name, ValueOptions)) {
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
    if (!TakeValue(name, value, &line, &reason)) return UsageError(reason);
  }

  BatchSettings settings;
  settings.places = line.places.value_or(settings.places);
  settings.encoding = line.encoding.value_or(settings.encoding);
  const std::vector<std::string_view>& operands = line.operands;
  const std::optional<std::string_view> placesText =
      operands.size() == 2 ? std::optional<std::string_view>(operands[1]) : std::nullopt;
  if (!line.currency) {
    if (line.upper) return UsageError("--upper needs --currency CODE");
    if (line.centsWords) return UsageError("--cents needs --currency CODE");
    if (line.form) return UsageError("--form needs --currency CODE");
    if (line.unMil) return UsageError("--un-mil needs --currency CODE");
    if (line.ascii) return UsageError("--ascii needs --currency CODE");
    if (operands.size() > 2) {
      return UsageError("too many arguments (expected AMOUNT [PLACES], got " +
                        std::to_string(operands.size()) + ")");
    }
    Layout layout;
    std::string reason;
    if (!ChooseLayout(line, 0, &layout, &reason)) return UsageError(reason);
    if (operands.empty()) {
      return SpellStandardInput(settings.encoding, [&](LineReader& lines, OutputWriter& output) {
        return RunBatch(lines, output, stderr, settings, Core, layout);
      });
    }
    return SpellArguments(operands[0], placesText, settings, layout);
  }

  if (line.places)
    return UsageError("--places does not go with --currency (the currency sets the places)");
  if (operands.size() > 2) {
    return UsageError("too many arguments (expected AMOUNT with --currency, got " +
                      std::to_string(operands.size()) + ")");
  }
  // The places of an amount of money are the currency's, as with --places.
  if (placesText) return UsageError(PlacesFieldReason(*placesText));
  MoneySettings money;
  money.currency = *line.currency;
  money.options =
      (line.upper ? LETRADO_MONEY_UPPER : 0u) | (line.centsWords ? LETRADO_MONEY_CENTS_WORDS : 0u) |
      (line.unMil ? LETRADO_MONEY_UN_MIL : 0u) | (line.ascii ? LETRADO_MONEY_ASCII : 0u);
  // For UTF-8 output the form is handed over as the UTF-8 the command line
  // gave and the words come back in UTF-8: a form's own text may hold
  // characters (€, Š) that Windows-1252 writes in 0x80..0x9F, where Latin-1
  // has none. Under cp1252 the bytes go both ways unchanged.
  const unsigned utf8 = settings.encoding == OutputEncoding::Utf8 ? LETRADO_MONEY_UTF8 : 0u;
  money.options |= utf8;
  money.form = line.form.value_or("");
  if (!utf8 && !FormInWindows1252(&money.form)) {
    return UsageError("the form has a character that Windows-1252 lacks: " +
                      CauseReason(LETRADO_CAUSE_FORM_ENCODING));
  }
  std::string reason;
  if (!CheckMoneySettings(money, Money, &reason)) return UsageError(reason);
  Layout layout;
  if (!ChooseLayout(line, utf8, &layout, &reason)) return UsageError(reason);
  if (operands.empty()) {
    return SpellStandardInput(settings.encoding, [&](LineReader& lines, OutputWriter& output) {
      return RunMoneyBatch(lines, output, stderr, settings.encoding, money, Money, layout);
    });
  }
  return SpellMoneyArguments(operands[0], money, settings.encoding, layout);
}

}  // namespace
}  // namespace letrado_cli

namespace {

// The one place an exception ends the command: a string that could not
// grow outside the batch's lines (which answer such a line and go on).
int Main(int argc, char** argv) {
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

}  // namespace

#ifdef _WIN32
// The arguments in UTF-8 from the wide command line (command_line.h).
int wmain(int argc, wchar_t** wide) {
  letrado_cli::PrepareStandardStreams();
  std::vector<std::string> arguments;
  try {
    arguments = letrado_cli::Utf8Arguments(argc, wide);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "letrado: out of memory\n");
    return letrado_cli::ExitFailure;
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  return Main(argc, argv.data());
}
#else
int main(int argc, char** argv) {
  letrado_cli::PrepareStandardStreams();
  return Main(argc, argv);
}
#endif
