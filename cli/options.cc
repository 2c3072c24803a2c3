#include "options.h"

#include <algorithm>
#include <cstring>

#include "cause.h"
#include "cheque_layout.h"
#include "letrado.h"
#include "letrado_money.h"
#include "money_request.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// clang-format off
constexpr Option Options[] = {
    {OptionId::Places, "--places", nullptr, "N", Needs::NotCurrency, 0,
     "must be a whole number from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) ", such as 2",
     "places for amounts that give none (default 2)"},
    {OptionId::Encoding, "--encoding", nullptr, "E", Needs::Nothing, 0,
     "must be utf-8 or cp1252",
     "utf-8 (default), or cp1252: the library's bytes unchanged"},
    {OptionId::Currency, "--currency", nullptr, "CODE", Needs::Nothing, 0,
     "must be one of the codes",
     "the money form, in that currency"},
    {OptionId::Upper, "--upper", nullptr, nullptr, Needs::Currency, LETRADO_MONEY_UPPER, "",
     "the whole text in upper case"},
    {OptionId::Cents, "--cents", nullptr, "words", Needs::Currency, LETRADO_MONEY_CENTS_WORDS,
     "must be words",
     "the cents in words (con cinco centavos)"},
    {OptionId::Form, "--form", nullptr, "FORM", Needs::Currency, 0,
     "must be a form's name or a template holding {words}",
     "the line as a country prints it"},
    {OptionId::UnMil, "--un-mil", nullptr, nullptr, Needs::Currency, LETRADO_MONEY_UN_MIL, "",
     "un mil quinientos for 1500"},
    {OptionId::Ascii, "--ascii", nullptr, nullptr, Needs::Currency, LETRADO_MONEY_ASCII, "",
     "no accents (VEINTIUN), plain ASCII"},
    {OptionId::Width, "--width", nullptr, "W", Needs::Nothing, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_WIDTH),
     "the words on cheque lines of W characters, filled"},
    {OptionId::FirstWidth, "--first-width", nullptr, "W", Needs::Width, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_WIDTH),
     "the first line's width (default W)"},
    {OptionId::Lines, "--lines", nullptr, "N", Needs::Width, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_LINES),
     "the number of lines (default 1)"},
    {OptionId::Fill, "--fill", nullptr, "C", Needs::Width, 0,
     "must be one printable ASCII character, not a blank, such as * or -",
     "the fill after the words (default *)"},
    {OptionId::Help, "--help", "-h", nullptr, Needs::Nothing, 0, "", "show this help"},
    {OptionId::Version, "--version", "-v", nullptr, Needs::Nothing, 0, "", "show the version"},
};
// clang-format on

constexpr bool InIdOrder() {
  for (int i = 0; i < OptionCount; ++i) {
    if (static_cast<int>(Options[i].id) != i) return false;
  }
  return sizeof Options / sizeof Options[0] == static_cast<std::size_t>(OptionCount);
}
static_assert(InIdOrder(), "an option is missing from the table or out of its id's place");

const Option* FindOption(std::string_view name) {
  for (const Option& option : Options) {
    if (name == option.name || (option.alias != nullptr && name == option.alias)) return &option;
  }
  return nullptr;
}

// The edit distance of two short names, for "did you mean".
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The option a mistyped name most likely meant: the same name in another
// case ("-V" for -v), the nearest within an edit for every three
// characters but the first, at most two ("--plces" for --places; none
// for "-x"), or one the name begins ("--curr" for --currency).
const char* NearestName(std::string_view name) {
  const char* nearest = nullptr;
  std::size_t best = std::min<std::size_t>(2, (name.size() - 1) / 3) + 1;
  for (const Option& option : Options) {
    for (const char* known : {option.name, option.alias}) {
      if (known == nullptr) continue;
      const std::string_view spelled = known;
      std::string lowered(name);
      for (char& c : lowered) c = LowerAscii(c);
      // A name in the wrong case is nearer than any other ("-V" is -v).
      std::size_t distance = lowered == spelled ? 0 : Distance(name, spelled);
      if (name.size() >= 4 && spelled.substr(0, name.size()) == name) distance = 1;
      if (distance < best) {
        best = distance;
        nearest = known;
      }
    }
  }
  return nearest;
}

// "-inf", "-nan" and the like are amounts with their sign, not options.
bool IsSignedWord(std::string_view argument) {
  const std::string_view body = argument.substr(1);
  return EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity") ||
         EqualsIgnoringCase(body, "nan");
}

bool IsOption(std::string_view argument) {
  if (argument.substr(0, 2) == "--") return true;
  if (argument.size() < 2 || argument[0] != '-') return false;
  const char letter = LowerAscii(argument[1]);
  return letter >= 'a' && letter <= 'z' && !IsSignedWord(argument);
}

// An option with a value may be given again with the same value; a second,
// different value is a usage error rather than silently the last.
template <typename Value>
bool SetOnce(const Option& option, std::optional<Value>* slot, const Value& value,
             std::string* error) {
  if (*slot && !(**slot == value)) {
    return Fail(error, std::string(option.name) + " given twice with different values");
  }
  *slot = value;
  return true;
}

// Reads one option's value into the command line.
bool TakeValue(const Option& option, std::string_view value, CommandLine* line,
               std::string* error) {
  const auto refuse = [&](const std::string& reason = "") {
    return Fail(error, OptionReason(option.id, value, reason));
  };
  line->typed[static_cast<int>(option.id)] = value;
  switch (option.id) {
    case OptionId::Places: {
      int places = 0;
      std::string reason;
      // ParsePlaces says what "places must be"; the option is the subject here.
      if (!ParsePlaces(value, &places, &reason)) {
        const std::string subject = "places ";
        std::string message = OptionReason(
            option.id, value, reason.rfind(subject, 0) == 0 ? reason.substr(subject.size()) : "");
        // Places out of range are the library's to refuse, with its cause.
        int refused = 0;
        if (PlacesOutOfRange(value, &refused)) {
          message += ": " + CauseReason(-LetradoSpellDecimalInto(nullptr, 0, "0", refused));
        }
        return Fail(error, message);
      }
      return SetOnce(option, &line->places, places, error);
    }
    case OptionId::Encoding: {
      OutputEncoding encoding = OutputEncoding::Utf8;
      if (!ParseOutputEncoding(value, &encoding)) return refuse();
      return SetOnce(option, &line->encoding, encoding, error);
    }
    case OptionId::Currency:
      return SetOnce(option, &line->currency, std::string(value), error);
    case OptionId::Cents:
      if (value != "words") return refuse();
      line->bits |= option.bit;
      return true;
    case OptionId::Form: {
      std::string form;
      if (!FormNamed(value, &form)) {
        return refuse("must be a form's name (" + FormNames() + ") or a template holding {words}");
      }
      return SetOnce(option, &line->form, form, error);
    }
    case OptionId::Fill: {
      int fill = 0;
      // Not one byte: what the library refuses any fill for but its range.
      if (!ParseFill(value, &fill)) {
        return Fail(error, OptionReason(option.id, value) + ": " +
                               CauseReason(LETRADO_CAUSE_CHEQUE_LAYOUT));
      }
      return SetOnce(option, &line->fill, fill, error);
    }
    case OptionId::Width:
    case OptionId::FirstWidth:
    case OptionId::Lines: {
      int number = 0;
      if (!ParseChequeNumber(value, &number)) return refuse();
      std::optional<int>* slot = option.id == OptionId::Width        ? &line->width
                                 : option.id == OptionId::FirstWidth ? &line->firstWidth
                                                                     : &line->lines;
      return SetOnce(option, slot, number, error);
    }
    default:
      return true;
  }
}

}  // namespace

const Option& OptionNamed(OptionId id) { return Options[static_cast<int>(id)]; }

std::string OptionReason(OptionId id, std::string_view value, const std::string& reason) {
  const Option& option = OptionNamed(id);
  return std::string(option.name) + " " + (reason.empty() ? option.must : reason) + " (not \"" +
         PrintableText(value) + "\")";
}

bool ParseCommandLine(int argc, char** argv, CommandLine* line, std::string* error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || !IsOption(argument)) {
      line->operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = argument.substr(0, 2) == "--";
    const std::size_t equals = isLong ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) {
      std::string message = "unknown option \"" + PrintableText(name) + "\"";
      if (const char* nearest = NearestName(name)) {
        message += std::string(" (did you mean ") + nearest + "?)";
      }
      return Fail(error, message);
    }
    if (option->value == nullptr && equals != std::string_view::npos) {
      return Fail(error, std::string(option->name) + " takes no value");
    }
    line->given[static_cast<int>(option->id)] = true;
    if (option->id == OptionId::Help || option->id == OptionId::Version) return true;
    if (option->value == nullptr) {
      line->bits |= option->bit;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      return Fail(error, std::string(option->name) + " needs a value (" + option->value + ")");
    }
    if (!TakeValue(*option, value, line, error)) return false;
  }
  return true;
}

bool CheckNeeds(const CommandLine& line, std::string* error) {
  const bool money = line.Given(OptionId::Currency);
  for (const Option& option : Options) {
    if (!line.Given(option.id)) continue;
    const std::string name = option.name;
    if (option.needs == Needs::Currency && !money) {
      return Fail(error, name + " needs --currency CODE");
    }
    if (option.needs == Needs::Width && !line.Given(OptionId::Width)) {
      return Fail(error, name + " needs --width W");
    }
    if (option.needs == Needs::NotCurrency && money) {
      return Fail(error, name + " does not go with --currency (the currency sets the places)");
    }
  }
  return true;
}

namespace {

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

// One option's line: its spelling in a column of 20, then its help, after
// what it needs.
std::string OptionLine(const Option& option) {
  std::string spelled = std::string("  ") + option.name;
  if (option.value != nullptr) spelled += std::string(" ") + option.value;
  if (option.alias != nullptr) spelled += std::string(", ") + option.alias;
  spelled.resize(std::max<std::size_t>(spelled.size() + 1, 22), ' ');
  const char* need = option.needs == Needs::Currency ? "with --currency: "
                     : option.needs == Needs::Width  ? "with --width: "
                                                     : "";
  return spelled + need + option.help + "\n";
}

// clang-format off
constexpr const char HelpHead[] =
    "Usage: letrado [--places N] [--encoding E] [LAYOUT] [AMOUNT [PLACES]]\n"
    "       letrado --currency CODE [--upper] [--cents words | --form FORM]\n"
    "               [--un-mil] [--ascii] [--encoding E] [LAYOUT] [AMOUNT]\n"
    "LAYOUT is --width W [--first-width W] [--lines N] [--fill C].\n"
    "\n"
    "Spells an amount of money in Spanish words, as cheques and invoices print it:\n"
    "  letrado 21000.5 2            veintiun mil 50 / 100\n"
    "  letrado --currency MXN 21000.5\n"
    "                               veinti\xC3\xBAn mil pesos 50/100 M.N.\n"
    "  letrado --currency PEN --upper --form sunat 118.50\n"
    "                               CIENTO DIECIOCHO CON 50/100 SOLES\n"
    "Without --currency the words are the DLL's own, which the programs that\n"
    "call it rely on (un, veintiun mil); with it, the Real Academia's (veinti\xC3\xBAn).\n"
    "With no AMOUNT, reads standard input: one request a line, one answer each, in\n"
    "order; a line it cannot answer gets empty output and a message naming it.\n"
    "\n"
    "AMOUNT   a decimal with \".\" as the decimal point and no thousands separators\n"
    "         (-1234.56, 1e6), rounded half up exactly to the places; a hexadecimal\n"
    "         literal (0x1.8p+3), inf or nan, the double it names. With --currency,\n"
    "         decimal text only, handed over as typed.\n"
    "PLACES   decimal places, 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) " (default 2); none with --currency.\n";
// clang-format on

}  // namespace

std::string HelpText() {
  std::string text = HelpHead;
  text += Labelled("CODE", std::string(LetradoMoneyCurrencies()) +
                               "; \"\" is the bare number, whole amounts only.");
  text += Labelled("FORM", FormNames() + ", or a template holding {words}, {noun}, {cents}");
  text += "\nOptions:\n";
  for (const Option& option : Options) text += OptionLine(option);
  text += "  --                  ends the options: every argument after it is an operand\n";
  text +=
      "\n"
      "Exit status: 0 when every amount was spelled; 1 when one could not be read,\n"
      "spelled or named exactly, or a standard stream failed; 2 on a usage error.\n";
  text += "The manual page letrado(1) tells the rest: man letrado once installed";
#ifdef LETRADO_MAN_PAGE
  text += " (or\nman -l " LETRADO_MAN_PAGE ")";
#endif
  text += ";\nin a build directory, man -l man/letrado.1.gz.\n";
  return text;
}

}  // namespace letrado_cli
