#include "command.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cause.h"
#include "exit_status.h"
#include "input.h"
#include "letrado.h"
#include "letrado_money.h"
#include "libraries.h"
#include "money_request.h"
#include "options.h"
#include "output.h"
#include "printable.h"
#include "read_request.h"
#include "request.h"
#include "standard_streams.h"
#include "text_request.h"
#include "wide_arguments.h"

namespace letrado_cli {
namespace {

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
  if (!ParseOperands(amountText, placesText, settings.places, &request, &error, &Core)) {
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

// The layout the command line asks for: none, or the cheque lines of
// words in the encoding `options` names (0 or LETRADO_MONEY_UTF8); gives
// false with the usage error when the library would not lay them out so,
// naming the option it refuses.
bool ChooseLayout(const CommandLine& line, unsigned options, Layout* layout, std::string* error) {
  if (!line.width) return true;
  ChequeSettings cheque;
  cheque.width = *line.width;
  cheque.firstWidth = line.firstWidth.value_or(cheque.width);
  cheque.lines = line.lines.value_or(cheque.lines);
  cheque.fill = line.fill.value_or(cheque.fill);
  cheque.options = options;
  int cause = 0;
  const ChequeSetting refused = RefusedChequeSetting(cheque, Cheque, &cause);
  if (refused != ChequeSetting::None) {
    const OptionId option = refused == ChequeSetting::FirstWidth ? OptionId::FirstWidth
                            : refused == ChequeSetting::Lines    ? OptionId::Lines
                            : refused == ChequeSetting::Fill     ? OptionId::Fill
                                                                 : OptionId::Width;
    const std::string fix = refused == ChequeSetting::Options
                                ? std::string("the cheque lines are not laid out so")
                                : OptionReason(option, line.typed[static_cast<int>(option)]);
    return Fail(error, fix + ": " + CauseReason(cause));
  }
  *layout = ChequeLayout(cheque, Cheque);
  return true;
}

int RunCore(const CommandLine& line, const BatchSettings& settings) {
  const std::vector<std::string_view>& operands = line.operands;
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
  const std::optional<std::string_view> placesText =
      operands.size() == 2 ? std::optional<std::string_view>(operands[1]) : std::nullopt;
  return SpellArguments(operands[0], placesText, settings, layout);
}

int RunMoney(const CommandLine& line, OutputEncoding encoding) {
  const std::vector<std::string_view>& operands = line.operands;
  if (operands.size() > 2) {
    return UsageError("too many arguments (expected AMOUNT with --currency, got " +
                      std::to_string(operands.size()) + ")");
  }
  // The places of an amount of money are the currency's, as with --places.
  if (operands.size() == 2) return UsageError(PlacesFieldReason(operands[1]));
  MoneySettings money;
  money.currency = *line.currency;
  // For UTF-8 output the form is handed over as the UTF-8 the command line
  // gave and the words come back in UTF-8: a form's own text may hold
  // characters (€, Š) that Windows-1252 writes in 0x80..0x9F, where Latin-1
  // has none. Under cp1252 the bytes go both ways unchanged.
  const unsigned utf8 = encoding == OutputEncoding::Utf8 ? LETRADO_MONEY_UTF8 : 0u;
  money.options = line.bits | utf8;
  money.form = line.form.value_or("");
  if (!utf8 && !FormInWindows1252(&money.form)) {
    return UsageError(
        "--form must hold only characters that Windows-1252 has, under --encoding "
        "cp1252: " +
        CauseReason(LETRADO_CAUSE_FORM_ENCODING));
  }
  std::string reason;
  if (!CheckMoneySettings(money, Money, &reason)) return UsageError(reason);
  Layout layout;
  if (!ChooseLayout(line, utf8, &layout, &reason)) return UsageError(reason);
  if (operands.empty()) {
    return SpellStandardInput(encoding, [&](LineReader& lines, OutputWriter& output) {
      return RunMoneyBatch(lines, output, stderr, encoding, money, Money, layout);
    });
  }
  return SpellMoneyArguments(operands[0], money, encoding, layout);
}

int SpellTextArguments(std::string_view text, unsigned options, const TextLibrary& library,
                       OutputEncoding encoding, const Layout& layout) {
  OutputWriter output(StandardOutputSink(encoding));
  std::string error;
  std::string words;
  if (!SpellTextRequest(text, library, options, &words, &error) ||
      !LayOutWords(layout, &words, &error)) {
    return RefuseArgument(output, layout, NamingAmount(text, error));
  }
  return Answer(output, words, encoding, TextWordsEncoding(options));
}

int RunText(const CommandLine& line, OutputEncoding encoding, const TextLibrary& library) {
  const std::vector<std::string_view>& operands = line.operands;
  if (operands.size() > 1) {
    return UsageError("too many arguments (expected TEXT with " +
                      std::string(SpellingOption(line.spelling)) + ", got " +
                      std::to_string(operands.size()) + ")");
  }
  const unsigned utf8 = encoding == OutputEncoding::Utf8 ? LETRADO_MONEY_UTF8 : 0u;
  const unsigned options = line.bits | utf8;
  Layout layout;
  std::string reason;
  if (!ChooseLayout(line, utf8, &layout, &reason)) return UsageError(reason);
  if (operands.empty()) {
    return SpellStandardInput(encoding, [&](LineReader& lines, OutputWriter& output) {
      return RunTextBatch(lines, output, stderr, encoding, options, library, layout);
    });
  }
  return SpellTextArguments(operands[0], options, library, encoding, layout);
}

// The operands joined by blanks, from `first` on: a text may be given as
// one argument or as its words.
std::string JoinedOperands(const CommandLine& line, std::size_t first) {
  std::string text;
  for (std::size_t i = first; i < line.operands.size(); ++i) {
    if (i > first) text += ' ';
    text.append(line.operands[i]);
  }
  return text;
}

int RunReading(const CommandLine& line, OutputEncoding encoding) {
  const bool check = line.Given(OptionId::Check);
  ReadSettings settings;
  settings.currency = line.currency.value_or("");
  settings.options = (encoding == OutputEncoding::Utf8 ? LETRADO_MONEY_UTF8 : 0u) |
                     (line.currency ? 0u : LETRADO_READ_CORE);
  if (line.currency) {
    // The currency is the money library's to know, as for spelling.
    MoneySettings money;
    money.currency = settings.currency;
    std::string reason;
    if (!CheckMoneySettings(money, Money, &reason)) return UsageError(reason);
  }
  if (line.operands.empty()) {
    return SpellStandardInput(encoding, [&](LineReader& lines, OutputWriter& output) {
      return check ? RunCheckBatch(lines, output, stderr, encoding, settings, Reader)
                   : RunReadBatch(lines, output, stderr, encoding, settings, Reader);
    });
  }
  if (check && line.operands.size() < 2) {
    return UsageError("--check needs AMOUNT and TEXT (got " + std::to_string(line.operands.size()) +
                      " argument)");
  }
  OutputWriter output(StandardOutputSink(encoding));
  std::string text = JoinedOperands(line, check ? 1 : 0);
  // Under cp1252 the words are Windows-1252, as a form's own text is.
  if ((settings.options & LETRADO_MONEY_UTF8) == 0 && !FormInWindows1252(&text)) {
    return UsageError(
        "TEXT must hold only characters that Windows-1252 has, under --encoding "
        "cp1252");
  }
  std::string amount;
  std::string error;
  const bool answered =
      check ? CheckRequest(line.operands[0], text, settings, Reader, &amount, &error)
            : ReadRequest(text, settings, Reader, &amount, &error);
  if (!answered) {
    return RefuseArgument(output, Layout{}, NamingAmount(check ? line.operands[0] : text, error));
  }
  return Answer(output, amount, encoding, WordsEncoding::Utf8);
}

bool TakesBit(Spelling spelling, unsigned bit) {
  return OptionsCause(spelling, bit) != LETRADO_CAUSE_UNDEFINED_OPTION;
}

// The flags that exclude each other in the spelling's call, as the library
// says: the first two given, in the table's order, that it refuses
// together.
bool CheckConflicts(const CommandLine& line, std::string* error) {
  if (line.spelling == Spelling::Core || line.bits == 0) return true;
  const int cause = OptionsCause(line.spelling, line.bits);
  if (cause != LETRADO_CAUSE_CONFLICTING_OPTIONS) return true;
  for (int i = 0; i < OptionCount; ++i) {
    const Option& first = OptionNamed(static_cast<OptionId>(i));
    if (!line.given[i] || first.bit == 0) continue;
    for (int j = i + 1; j < OptionCount; ++j) {
      const Option& second = OptionNamed(static_cast<OptionId>(j));
      if (!line.given[j] || second.bit == 0) continue;
      if (OptionsCause(line.spelling, first.bit | second.bit) == cause) {
        return Fail(error, std::string(first.name) + " and " + second.name +
                               " do not go together: " + CauseReason(cause));
      }
    }
  }
  return Fail(error, "these options do not go together: " + CauseReason(cause));
}

int Run(int argc, char** argv) {
  CommandLine line;
  std::string reason;
  if (!ParseCommandLine(argc, argv, &line, &reason)) return UsageError(reason);
  if (line.Given(OptionId::Help)) return ShowText(HelpText(TakesBit));
  if (line.Given(OptionId::Version)) return ShowText("letrado " LETRADO_VERSION "\n");
  if (!CheckNeeds(line, TakesBit, &reason) || !CheckConflicts(line, &reason)) {
    return UsageError(reason);
  }
  BatchSettings settings;
  settings.places = line.places.value_or(settings.places);
  settings.encoding = line.encoding.value_or(settings.encoding);
  if (line.Given(OptionId::Read) || line.Given(OptionId::Check)) {
    return RunReading(line, settings.encoding);
  }
  switch (line.spelling) {
    case Spelling::Money:
      return RunMoney(line, settings.encoding);
    case Spelling::Number:
      return RunText(line, settings.encoding, Number);
    case Spelling::Ordinal:
      return RunText(line, settings.encoding, Ordinal);
    case Spelling::Date:
      return RunText(line, settings.encoding, Date);
    case Spelling::Core:
      break;
  }
  return RunCore(line, settings);
}

}  // namespace

int RunCommand(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "letrado: out of memory\n");
    return ExitFailure;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "letrado: %s\n", failure.what());
    return ExitFailure;
  }
}

}  // namespace letrado_cli
