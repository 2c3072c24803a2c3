/*
 * options.h - the command's options, written once: one table (Options) of
 * each option's name, whether it takes a value, what it asks to spell, what
 * it needs beside it, its library bit and its help line, read by the one
 * loop that parses the command line, by the checks of what goes with what,
 * and by the help.
 *
 * Option
 *   name       "--places"; alias, a short spelling ("-h"), or null;
 *   value      the value's name in the help ("N"), null for a flag;
 *   spelling   what the option asks to spell (--currency the money form,
 *              --number, --ordinal, --date), Core for the others;
 *   needs      what must be given too for the option to mean anything:
 *              Nothing, Currency (the money form), Width (a cheque
 *              layout), CoreForm (no other spelling), or Library (a
 *              spelling whose library call takes the option's bit: the
 *              library's to say, asked through TakesBit);
 *   bit        the library option a flag or value sets (LETRADO_MONEY_*),
 *              0 for none;
 *   must       what a good value is, the fix a refused one is told first
 *              ("must be 1..1000");
 *   help       its line in the help.
 *
 * ParseCommandLine(argc, argv, line, error)
 *   Reads every argument into *line: the options, each value read and
 *   checked alone, the one spelling asked for, and the operands in order.
 *   An argument is an option when it starts with "--" or is "-" and a
 *   letter ("-h", "-V"), but for the signed amounts "-inf", "-infinity"
 *   and "-nan"; "--" ends the options. A long option's value follows "="
 *   or is the next argument. Stops at --help or --version (line->given
 *   says which). Gives false with the usage error, the option at fault
 *   named first and the fix before the value given:
 *     --frobnicate       unknown option "--frobnicate"
 *     --curency MXN      unknown option "--curency" (did you mean --currency?)
 *     -V                 unknown option "-V" (did you mean -v?)
 *     --places x         --places must be a whole number from 0 to 20, such
 *                        as 2 (not "x")
 *     --places           --places needs a value (N)
 *     --upper=1          --upper takes no value
 *     --places 2 --places 3
 *                        --places given twice with different values
 *     --number --date    --number and --date do not go together (...)
 *
 * CheckNeeds(line, takes, error)
 *   The needs column: the first option given, in the table's order, whose
 *   need is not met ("--lines needs --width W", "--places does not go with
 *   --currency (the currency sets the places)", "--feminine needs --number
 *   or --ordinal", "--feminine does not go with --date (it goes with
 *   --number or --ordinal)"). With --read or --check, only --currency and
 *   --encoding go with them.
 *
 * SpellingOption(spelling)
 *   The option that asks for a spelling ("--number"), null for the core
 *   form.
 *
 * OptionNamed(id), OptionReason(id, value, reason)
 *   An option's row; and a refused value's message: the option's name, the
 *   fix (reason, or the row's `must` when reason is empty), and the value
 *   as typed: ("--width", "0", "") -> "--width must be 1..1000 (not \"0\")".
 *
 * HelpText(takes)
 *   The help: the usage, the examples, the library's currency codes and
 *   form names, and one line an option from the table, each library option
 *   with the spellings whose call takes it when not all do ("with --number
 *   or --ordinal: ..."), every line within 80 columns.
 */
#ifndef LETRADO_CLI_OPTIONS_H
#define LETRADO_CLI_OPTIONS_H

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output.h"

namespace letrado_cli {

enum class OptionId {
  Places,
  Encoding,
  Currency,
  Number,
  Ordinal,
  Date,
  Read,
  Check,
  Upper,
  Cents,
  Form,
  UnMil,
  Ascii,
  Feminine,
  Apocope,
  Capitalize,
  Title,
  Point,
  DayFirst,
  Notarial,
  Width,
  FirstWidth,
  Lines,
  Fill,
  Help,
  Version,
  Count
};

constexpr int OptionCount = static_cast<int>(OptionId::Count);

// What the command spells: the core form (no option asks for another), the
// money form (--currency), or a number, an ordinal or a date.
enum class Spelling { Core, Money, Number, Ordinal, Date };

// What an option needs beside it: nothing; the money form (--currency);
// the cheque lines (--width); the core form, no other form given; or a
// form whose library call takes its bit (Library: which do is the
// library's to say, asked by the command).
enum class Needs { Nothing, Currency, Width, CoreForm, Library };

struct Option {
  OptionId id;
  const char* name;
  const char* alias;
  const char* value;
  Spelling spelling;  // what the option asks to spell; Core for the rest
  Needs needs;
  unsigned bit;
  const char* must;
  const char* help;
};

const Option& OptionNamed(OptionId id);

// What the command line asks for, each option at most once.
struct CommandLine {
  bool given[OptionCount] = {};
  std::string_view typed[OptionCount];  // each value as typed
  Spelling spelling = Spelling::Core;
  unsigned bits = 0;  // the library options the flags and --cents set
  std::optional<int> places;
  std::optional<OutputEncoding> encoding;
  std::optional<std::string> currency;
  std::optional<std::string> form;
  std::optional<int> width;
  std::optional<int> firstWidth;
  std::optional<int> lines;
  std::optional<int> fill;
  std::vector<std::string_view> operands;

  bool Given(OptionId id) const { return given[static_cast<int>(id)]; }
};

// Whether the library call of a form takes an option bit, as the library
// answers it; the help and the checks of Needs::Library ask it.
using TakesBit = std::function<bool(Spelling spelling, unsigned bit)>;

const char* SpellingOption(Spelling spelling);

bool ParseCommandLine(int argc, char** argv, CommandLine* line, std::string* error);
bool CheckNeeds(const CommandLine& line, const TakesBit& takes, std::string* error);
std::string OptionReason(OptionId id, std::string_view value, const std::string& reason = "");
std::string HelpText(const TakesBit& takes);

}  // namespace letrado_cli

#endif
