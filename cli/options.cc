/*
 * Turns the command's arguments into a CommandLine and checks that the options given go together,
 * with one constexpr table as the source for parsing, messages and help. ParseCommandLine sorts
 * arguments into operands and options, finds each option's row and lets TakeValue read its value,
 * so it judges names, values and the one-spelling rule but not the other combinations. CheckNeeds
 * does that afterwards, from the finished CommandLine, so the order in which options were typed
 * does not matter to it. Which spelling takes which option bit is not stored here: the caller
 * passes it in as a TakesBit callback, which CheckNeeds and HelpText both consult.
 */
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
    {OptionId::Places, "--places", nullptr, "N", Spelling::Core, Needs::CoreForm, 0,
     "must be a whole number from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) ", such as 2",
     "places for amounts that give none (default 2)"},
    {OptionId::Encoding, "--encoding", nullptr, "E", Spelling::Core, Needs::Nothing, 0,
     "must be utf-8 or cp1252",
     "utf-8 (default), or cp1252: the library's bytes unchanged"},
    {OptionId::Currency, "--currency", nullptr, "CODE", Spelling::Money, Needs::Nothing, 0,
     "must be one of the codes",
     "the money form, in that currency"},
    {OptionId::Number, "--number", nullptr, nullptr, Spelling::Number, Needs::Nothing, 0, "",
     "a number as said: 21.5 is veintiuno coma cinco"},
    {OptionId::Ordinal, "--ordinal", nullptr, nullptr, Spelling::Ordinal, Needs::Nothing, 0, "",
     "an ordinal, 1 to " LETRADO_CLI_TEXT(LETRADO_ORDINAL_MAX) ": 21 is vigesimoprimero"},
    {OptionId::Date, "--date", nullptr, nullptr, Spelling::Date, Needs::Nothing, 0, "",
     "a day, YYYY-MM-DD: quince de marzo de dos mil veinticinco"},
    {OptionId::Read, "--read", nullptr, nullptr, Spelling::Core, Needs::Nothing, 0, "",
     "the amount that the words TEXT say"},
    {OptionId::Check, "--check", nullptr, nullptr, Spelling::Core, Needs::Nothing, 0, "",
     "whether the words TEXT say AMOUNT (exit 0) or not (1)"},
    {OptionId::Upper, "--upper", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_UPPER, "", "the whole text in upper case"},
    {OptionId::Cents, "--cents", nullptr, "words", Spelling::Core, Needs::Library,
     LETRADO_MONEY_CENTS_WORDS, "must be words",
     "the cents in words (con cinco centavos)"},
    {OptionId::Form, "--form", nullptr, "FORM", Spelling::Core, Needs::Currency, 0,
     "must be a form's name or a template holding {words}",
     "the line as a country prints it"},
    {OptionId::UnMil, "--un-mil", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_UN_MIL, "", "un mil quinientos"},
    {OptionId::Ascii, "--ascii", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_ASCII, "", "no accents (VEINTIUN), plain ASCII"},
    {OptionId::Feminine, "--feminine", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_FEMININE, "", "una, veintiuna, primera"},
    {OptionId::Apocope, "--apocope", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_APOCOPE, "", "un, veinti\xC3\xBAn, primer"},
    {OptionId::Capitalize, "--capitalize", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_CAPITALIZE, "", "the first letter in capitals"},
    {OptionId::Title, "--title", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_TITLE, "", "Every Word's First Letter In Capitals"},
    {OptionId::Point, "--point", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_DECIMAL_POINT, "", "punto instead of coma"},
    {OptionId::DayFirst, "--day-first", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_DAY_FIRST, "", "day 1 as primero"},
    {OptionId::Notarial, "--notarial", nullptr, nullptr, Spelling::Core, Needs::Library,
     LETRADO_MONEY_NOTARIAL, "", "a los quince d\xC3\xAD" "as del mes de..."},
    {OptionId::Width, "--width", nullptr, "W", Spelling::Core, Needs::Nothing, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_WIDTH),
     "the words on cheque lines of W characters, filled"},
    {OptionId::FirstWidth, "--first-width", nullptr, "W", Spelling::Core, Needs::Width, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_WIDTH),
     "the first line's width (default W)"},
    {OptionId::Lines, "--lines", nullptr, "N", Spelling::Core, Needs::Width, 0,
     "must be 1.." LETRADO_CLI_TEXT(LETRADO_CHEQUE_MAX_LINES),
     "the number of lines (default 1)"},
    {OptionId::Fill, "--fill", nullptr, "C", Spelling::Core, Needs::Width, 0,
     "must be one printable ASCII character, not a blank, such as * or -",
     "the fill after the words (default *)"},
    {OptionId::Help, "--help", "-h", nullptr, Spelling::Core, Needs::Nothing, 0, "",
     "show this help"},
    {OptionId::Version, "--version", "-v", nullptr, Spelling::Core, Needs::Nothing, 0, "",
     "show the version"},
};
// clang-format on

// The spellings whose library calls take options, in the order messages name them.
constexpr Spelling Spellings[] = {Spelling::Money, Spelling::Number, Spelling::Ordinal,
                                  Spelling::Date};

// Evaluated at compile time by the assertion below. OptionNamed uses an id as an index into the
// table, and the given and typed arrays use the same numbering, so a row out of place would make
// messages name the wrong option.
constexpr bool InIdOrder() {
  for (int i = 0; i < OptionCount; ++i) {
    if (static_cast<int>(Options[i].id) != i) return false;
  }
  // The loop looks only at the first OptionCount rows, so the sizes are compared too, to catch a
  // surplus row at the end.
  return sizeof Options / sizeof Options[0] == static_cast<std::size_t>(OptionCount);
}
static_assert(InIdOrder(), "an option is missing from the table or out of its id's place");

// The match is exact, case included, against the name or the alias. The pointer goes into the
// static table and stays valid for the whole run; null sends ParseCommandLine on to NearestName
// for a suggestion.
const Option* FindOption(std::string_view name) {
  for (const Option& option : Options) {
    if (name == option.name || (option.alias != nullptr && name == option.alias)) return &option;
  }
  return nullptr;
}

// The edit distance of two short names, for "did you mean".
std::size_t Distance(std::string_view a, std::string_view b) {
  // A single row of the edit table is kept: after round i, row[j] is the distance between the
  // first i characters of a and the first j of b. It starts as the cost of building b's beginnings
  // from nothing, 0, 1, 2 and so on.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous round's row[j - 1], which the loop has already overwritten by the time
    // the substitution cost needs it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // The cheapest of dropping a character of a, adding one of b, or replacing one, which costs
      // 0 when the two are equal. "--plces" against "--places" comes to 1, for the added "a".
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
  // One more than the edits allowed, because a candidate has to come in strictly below it. "-x"
  // gives 1 / 3 = 0, so best is 1 and only a difference in case passes; "--plces" gives 6 / 3 = 2,
  // so best is 3 and up to two edits pass. The name must not be empty, or the unsigned subtraction
  // wraps; IsOption lets through only arguments of two characters or more, and a cut at "=" still
  // leaves the leading "--".
  std::size_t best = std::min<std::size_t>(2, (name.size() - 1) / 3) + 1;
  for (const Option& option : Options) {
    for (const char* known : {option.name, option.alias}) {
      if (known == nullptr) continue;
      const std::string_view spelled = known;
      std::string lowered(name);
      for (char& c : lowered) c = LowerAscii(c);
      // A name in the wrong case is nearer than any other ("-V" is -v).
      std::size_t distance = lowered == spelled ? 0 : Distance(name, spelled);
      // Four characters are "--" and two letters, and also the shortest name whose limit lets a
      // distance of 1 through. Without this line "--curr" would be four edits from "--currency"
      // and get no suggestion.
      if (name.size() >= 4 && spelled.substr(0, name.size()) == name) distance = 1;
      // Strictly less, so on a tie the earlier row of the table stays: "--fi" begins both
      // --first-width and --fill, and --first-width is suggested.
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
  // Drops the "-". The argument must not be empty, since substr throws past the end; IsOption has
  // checked the length before it calls.
  const std::string_view body = argument.substr(1);
  return EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity") ||
         EqualsIgnoringCase(body, "nan");
}

// Whatever starts with "--" is an option, the bare "--" included, which ParseCommandLine then
// handles itself. With a single "-" a letter must follow, so "-5", "-.5" and "-" alone stay
// operands and negative amounts need no "--" before them.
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
  // The values compared are the parsed ones, not the text typed. An empty slot takes any value.
  if (*slot && !(**slot == value)) {
    return Fail(error, std::string(option.name) + " given twice with different values");
  }
  *slot = value;
  return true;
}

// Reads one option's value into the command line.
bool TakeValue(const Option& option, std::string_view value, CommandLine* line,
               std::string* error) {
  // Called without a reason, it passes an empty one, and OptionReason then falls back on the
  // option's own "must be" text from the table.
  const auto refuse = [&](const std::string& reason = "") {
    return Fail(error, OptionReason(option.id, value, reason));
  };
  // Kept before the value is read, so typed holds the latest text even when that text is then
  // refused.
  line->typed[static_cast<int>(option.id)] = value;
  switch (option.id) {
    case OptionId::Places: {
      int places = 0;
      std::string reason;
      // ParsePlaces says what "places must be"; the option is the subject here.
      if (!ParsePlaces(value, &places, &reason)) {
        // ParsePlaces words most of its reasons as "places must be ...". Cutting that first word
        // lets the option's name take its place: "02" ends as --places must be a whole number from
        // 0 to 20, written without leading zeros (not "02"). A reason that starts otherwise, such
        // as "empty places", is dropped for the table's text.
        const std::string subject = "places ";
        std::string message = OptionReason(
            option.id, value, reason.rfind(subject, 0) == 0 ? reason.substr(subject.size()) : "");
        // Places out of range are the library's to refuse, with its cause.
        int refused = 0;
        if (PlacesOutOfRange(value, &refused)) {
          // Asks the library only for its cause: there is no buffer to write to, and the amount
          // "0" is plain, which leaves the places as the argument at fault. The result is negated
          // because the call reports a cause as a negative number. "21" gets this ending; "02" and
          // "2.5" do not, as PlacesOutOfRange gives false for them.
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
      // Any text is stored, the empty one too, and no code is checked here. The slot being
      // optional keeps --currency "" (the bare number) apart from no --currency at all.
      return SetOnce(option, &line->currency, std::string(value), error);
    case OptionId::Cents:
      // There is one accepted value and it only sets a bit, so giving the option again changes
      // nothing and SetOnce is not needed.
      if (value != "words") return refuse();
      line->bits |= option.bit;
      return true;
    case OptionId::Form:
      // A name or a template, the library's to read.
      return SetOnce(option, &line->form, std::string(value), error);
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
      // The three options share one number format and one refusal, and differ only in the field
      // they fill.
      std::optional<int>* slot = option.id == OptionId::Width        ? &line->width
                                 : option.id == OptionId::FirstWidth ? &line->firstWidth
                                                                     : &line->lines;
      return SetOnce(option, slot, number, error);
    }
    // Not reached with the present table: options without a value are dealt with in
    // ParseCommandLine, and each one with a value has a case above. A new option with a value
    // needs its own case, or its text would be accepted and go nowhere but typed.
    default:
      return true;
  }
}

}  // namespace

// A plain index, correct only because the table is asserted to be in id order.
const Option& OptionNamed(OptionId id) { return Options[static_cast<int>(id)]; }

// Builds the common shape of a refused value, the option first and the text typed last, as in
// --cents must be words (not "numbers"). An empty reason selects the table's must text.
std::string OptionReason(OptionId id, std::string_view value, const std::string& reason) {
  const Option& option = OptionNamed(id);
  return std::string(option.name) + " " + (reason.empty() ? option.must : reason) + " (not \"" +
         PrintableText(value) + "\")";
}

// True means that each option was known and its value readable, not that the options fit together;
// CheckNeeds is for that. On false, *line keeps what was read before the argument at fault.
bool ParseCommandLine(int argc, char** argv, CommandLine* line, std::string* error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || !IsOption(argument)) {
      line->operands.push_back(argument);
      continue;
    }
    // Has to come before the lookup, because "--" counts as an option for IsOption but has no row
    // in the table. Only the first one is special: after it the test above makes each argument an
    // operand, another "--" included.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = argument.substr(0, 2) == "--";
    // Only long options are split, and at the first "=", so a value may hold further ones. Without
    // an "=" the position is npos, and the substr below then takes the whole argument as the name.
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
    // Refuses "--upper=yes", which would otherwise set the flag and silently lose the text after
    // the "=".
    if (option->value == nullptr && equals != std::string_view::npos) {
      return Fail(error, std::string(option->name) + " takes no value");
    }
    line->given[static_cast<int>(option->id)] = true;
    // Stops at once, so a mistake further along the line does not keep the help or the version
    // from being shown; one before it has already been reported. The given mark is set first, as
    // it is the only trace of the request.
    if (option->id == OptionId::Help || option->id == OptionId::Version) return true;
    // One spelling at a time.
    if (option->spelling != Spelling::Core) {
      // Core on the line means that no spelling has been chosen yet. The same spelling option may
      // come again, so a repeated --currency passes here and SetOnce compares the codes. Inside
      // the branch the line's spelling is not Core, so SpellingOption does not give null.
      if (line->spelling != Spelling::Core && line->spelling != option->spelling) {
        return Fail(error, std::string(SpellingOption(line->spelling)) + " and " + option->name +
                               " do not go together (one kind of text at a time)");
      }
      line->spelling = option->spelling;
    }
    if (option->value == nullptr) {
      line->bits |= option->bit;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc) {
      // The next argument is the value whatever it looks like, so "--fill -" works; moving i on
      // keeps it from being read again as an option or operand. An empty value after "=", as in
      // "--width=", does not come this way: it goes to TakeValue as it is.
      value = argv[++i];
    } else {
      return Fail(error, std::string(option->name) + " needs a value (" + option->value + ")");
    }
    if (!TakeValue(*option, value, line, error)) return false;
  }
  return true;
}

// Finds the option that selects a spelling. Core is shared by all the rows that select none, so it
// gives null, and a caller that builds a string from the result must rule Core out first.
const char* SpellingOption(Spelling spelling) {
  if (spelling == Spelling::Core) return nullptr;
  for (const Option& option : Options) {
    if (option.spelling == spelling) return option.name;
  }
  return nullptr;
}

namespace {

// The spellings whose call takes a bit, by their options: "--number or
// --ordinal"; empty when none does.
std::string TakenBy(unsigned bit, const TakesBit& takes) {
  std::vector<std::string> names;
  for (const Spelling spelling : Spellings) {
    if (takes(spelling, bit)) names.push_back(SpellingOption(spelling));
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Puts " or " before the last name and ", " before those in between: three names read
    // "--number, --ordinal or --date". A single name stands alone.
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  }
  return text;
}

}  // namespace

// Reading words back takes the currency (or none, for the core form) and
// the encoding, nothing that spells or lays words out.
bool CheckReading(const CommandLine& line, std::string* error) {
  const bool read = line.Given(OptionId::Read);
  const char* reading = read ? "--read" : "--check";
  if (read && line.Given(OptionId::Check)) {
    return Fail(error, "--read and --check do not go together");
  }
  // Money is let through because a currency may go with the words read back; numbers, ordinals and
  // dates are refused here, which is why the loop below need not look for them.
  if (line.spelling != Spelling::Core && line.spelling != Spelling::Money) {
    return Fail(error, std::string(reading) + " and " + SpellingOption(line.spelling) +
                           " do not go together (the words read back are an amount's)");
  }
  for (const Option& option : Options) {
    // --width needs nothing else, just like --encoding, so its row alone would let it pass; it is
    // singled out because it lays words out. --first-width, --lines and --fill are caught by their
    // own need of a width.
    const bool lays = option.id == OptionId::Width;
    if (!line.Given(option.id) || (option.needs == Needs::Nothing && !lays)) continue;
    return Fail(error, std::string(option.name) + " does not go with " + reading);
  }
  return true;
}

// To be called once ParseCommandLine has given true. When several options do not fit, the one
// named is the first in the table's order, not the first typed. With --read or --check the rules
// of CheckReading apply instead of those below.
bool CheckNeeds(const CommandLine& line, const TakesBit& takes, std::string* error) {
  if (line.Given(OptionId::Read) || line.Given(OptionId::Check)) {
    return CheckReading(line, error);
  }
  // Null for the core form. The cases below use it only after a test has ruled that out.
  const char* spelled = SpellingOption(line.spelling);
  for (const Option& option : Options) {
    if (!line.Given(option.id)) continue;
    const std::string name = option.name;
    switch (option.needs) {
      case Needs::Currency:
        if (line.spelling != Spelling::Money) return Fail(error, name + " needs --currency CODE");
        break;
      case Needs::Width:
        if (!line.Given(OptionId::Width)) return Fail(error, name + " needs --width W");
        break;
      case Needs::CoreForm:
        // The money form is tested apart from the other spellings so that its message can give the
        // reason.
        if (line.spelling == Spelling::Money) {
          return Fail(error, name + " does not go with --currency (the currency sets the places)");
        }
        if (spelled != nullptr) return Fail(error, name + " does not go with " + spelled);
        break;
      case Needs::Library:
        // With no spelling chosen there is no library call to take the bit, so the message lists
        // the options that would bring one.
        if (line.spelling == Spelling::Core) {
          const std::string with = TakenBy(option.bit, takes);
          return Fail(error, name + " needs " + (with.empty() ? "another form" : with));
        }
        // A spelling is chosen but its call does not take this bit; the message adds the spellings
        // that do, when there are any.
        if (!takes(line.spelling, option.bit)) {
          const std::string with = TakenBy(option.bit, takes);
          return Fail(error, name + " does not go with " + spelled +
                                 (with.empty() ? "" : " (it goes with " + with + ")"));
        }
        break;
      case Needs::Nothing:
        break;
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
  // The label must be no longer than Indent, or the unsigned subtraction wraps round to a huge
  // count; "CODE" gets five blanks.
  std::string text = std::string(label) + std::string(Indent - std::strlen(label), ' ');
  std::size_t column = Indent;
  for (std::size_t at = 0; at < paragraph.size();) {
    std::size_t end = paragraph.find(' ', at);
    if (end == std::string::npos) end = paragraph.size();
    const std::size_t length = end - at;
    // The 1 is the blank before the word: at column 75 a word of three letters ends at 79 and
    // stays, while one of four moves to the next line. The first test keeps a word too long for
    // any line from leaving an empty line before it; such a word simply runs past the width.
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
// what it needs: the spellings whose call takes its bit when not all do.
std::string OptionLine(const Option& option, const TakesBit& takes) {
  std::string spelled = std::string("  ") + option.name;
  if (option.value != nullptr) spelled += std::string(" ") + option.value;
  if (option.alias != nullptr) spelled += std::string(", ") + option.alias;
  // The 22 are the two leading blanks and the column of 20, so "  --places N", twelve characters,
  // gets ten blanks. A longer spelling still gets one blank before its help.
  spelled.resize(std::max<std::size_t>(spelled.size() + 1, 22), ' ');
  std::string need = option.needs == Needs::Currency ? "with --currency: "
                     : option.needs == Needs::Width  ? "with --width: "
                                                     : "";
  if (option.needs == Needs::Library) {
    // An option that every spelling takes gets no prefix, since naming them all would tell the
    // reader nothing.
    bool all = true;
    for (const Spelling spelling : Spellings) all = all && takes(spelling, option.bit);
    if (!all) need = "with " + TakenBy(option.bit, takes) + ": ";
  }
  return spelled + need + option.help + "\n";
}

// clang-format off
constexpr const char HelpHead[] =
    "Usage: letrado [--places N] [LAYOUT] [AMOUNT [PLACES]]\n"
    "       letrado --currency CODE [--cents words | --form FORM] [LAYOUT] [AMOUNT]\n"
    "       letrado --number | --ordinal | --date [LAYOUT] [TEXT]\n"
    "       letrado --read | --check [--currency CODE] [[AMOUNT] TEXT]\n"
    "LAYOUT is --width W [--first-width W] [--lines N] [--fill C]; each takes\n"
    "--encoding E, the last two the options their library call takes.\n"
    "\n"
    "Spells amounts, numbers and dates in Spanish words, as documents print them:\n"
    "  letrado 21000.5 2               veintiun mil 50 / 100\n"
    "  letrado --currency MXN 21000.5  veinti\xC3\xBAn mil pesos 50/100 M.N.\n"
    "  letrado --currency PEN --upper --form sunat 118.50\n"
    "                                  CIENTO DIECIOCHO CON 50/100 SOLES\n"
    "  letrado --date 2025-03-15       quince de marzo de dos mil veinticinco\n"
    "Without --currency the words are the DLL's own, which the programs that\n"
    "call it rely on (un, veintiun mil); with it, the Real Academia's (veinti\xC3\xBAn).\n"
    "With no AMOUNT or TEXT, reads standard input: one request a line, one answer\n"
    "each, in order; a line it cannot answer gets an empty line and a message.\n"
    "\n"
    "AMOUNT   a decimal with \".\" as the decimal point and no thousands separators\n"
    "         (-1234.56, 1e6), rounded half up exactly to the places; a hexadecimal\n"
    "         literal (0x1.8p+3), inf or nan, the double it names. With --currency,\n"
    "         decimal text only, handed over as typed.\n"
    "PLACES   decimal places, 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES) " (default 2); none with --currency.\n"
    "TEXT     a decimal number (-12.50), an ordinal (21) or a day (2025-03-15).\n";
// clang-format on

}  // namespace

// The option lines are made from the same table and the same callback that parsing and CheckNeeds
// use, so a new row shows up in the help by itself. HelpHead is fixed text and has to be changed
// by hand.
std::string HelpText(const TakesBit& takes) {
  std::string text = HelpHead;
  text += Labelled("CODE", std::string(LetradoMoneyCurrencies()) +
                               "; \"\" is the bare number, whole amounts only.");
  text += Labelled("FORM", FormNames() + ", or a template holding {words}, {noun}, {cents}");
  text += "\nOptions:\n";
  for (const Option& option : Options) text += OptionLine(option, takes);
  // Written out here because "--" has no row in the table.
  text += "  --                  ends the options: every argument after it is an operand\n";
  text +=
      "Exit status: 0 when all was spelled, 1 when a request or a stream failed, 2 on\n"
      "a usage error. The manual page letrado(1) tells the rest: man letrado";
#ifdef LETRADO_MAN_PAGE
  // The macro must be a string literal, as it is joined to its neighbours at compile time. Both
  // branches end in ", or", so that the line after them completes the sentence either way.
  text += ",\nman -l " LETRADO_MAN_PAGE ", or";
#else
  text += ", or";
#endif
  text += "\nin a build directory man -l man/letrado.1.gz.\n";
  return text;
}

}  // namespace letrado_cli
