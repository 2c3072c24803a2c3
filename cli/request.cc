#include "request.h"

#include <string>

#include "cause.h"
#include "letrado.h"
#include "letrado_money.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// The common line, a plain decimal and perhaps places of one or two digits
// ("1234.56", "-0.25 3", blanks and tabs around), read in one pass into the
// amount's numeral and the places. Gives false for any other line, so that
// exponents, hexadecimal, inf and nan, and every error take the general
// way; what it accepts the general way reads the same.
bool ReadPlainLine(std::string_view line, AmountField* field, int* places) {
  std::size_t at = 0;
  const std::size_t end = line.size();
  const auto skipBlanks = [&] {
    while (at < end && IsBlank(line[at])) ++at;
  };
  const auto digitsFrom = [&](std::size_t begin) {
    while (at < end && IsDecimalDigit(line[at])) ++at;
    return line.substr(begin, at - begin);
  };
  skipBlanks();
  if (at < end && (line[at] == '-' || line[at] == '+')) field->negative = line[at++] == '-';
  field->numeral.integral = digitsFrom(at);
  if (at < end && line[at] == '.') field->numeral.fraction = digitsFrom(++at);
  if (field->numeral.integral.empty() && field->numeral.fraction.empty()) return false;
  if (at < end && !IsBlank(line[at])) return false;
  skipBlanks();
  if (at == end) {
    field->decimal = true;
    return true;
  }
  const std::string_view digits = digitsFrom(at);
  skipBlanks();
  if (at != end || digits.empty() || digits.size() > 2 ||
      (digits.size() == 2 && digits[0] == '0')) {
    return false;
  }
  const int given =
      digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
  if (given > LETRADO_MAX_PLACES) return false;
  *places = given;
  field->decimal = true;
  return true;
}

// Places of one digit, the common case, without the general reader.
bool ReadPlaces(std::string_view text, int* places, std::string* error) {
  if (text.size() == 1 && IsDecimalDigit(text[0])) {
    *places = text[0] - '0';
    return true;
  }
  return ParsePlaces(text, places, error);
}

}  // namespace

namespace {

// The amount of a field already read: a decimal's text, or the double.
// A decimal too large for any rounding keeps its text as typed, for the
// library to name the cause; false then.
bool SetAmount(const AmountField& field, int places, std::string_view typed, Request* request) {
  request->places = places;
  request->decimal = field.decimal;
  request->tooLarge = false;
  if (!field.decimal) {
    request->amount = field.value;
    return true;
  }
  if (DecimalText(field, places, &request->text)) return true;
  request->tooLarge = true;
  request->text.assign(typed);
  return false;
}

}  // namespace

bool ParseOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                   int defaultPlaces, Request* request, std::string* error,
                   const CoreLibrary* library) {
  AmountField field;
  std::string reason;
  std::string ignored;
  if (!ReadAmountField(amountText, &field, &reason)) {
    *error = "bad amount \"" + PrintableText(amountText) + "\": " + reason;
    if (library != nullptr) {
      const bool nul = amountText.find('\0') != std::string_view::npos;
      const int cause =
          nul ? LETRADO_CAUSE_MALFORMED_AMOUNT
              : library->spellDecimal(std::string(amountText).c_str(), defaultPlaces, &ignored);
      if (cause != LETRADO_CAUSE_NONE) *error += ": " + CauseReason(cause);
    }
    return false;
  }
  int places = defaultPlaces;
  if (placesText && !ReadPlaces(*placesText, &places, &reason)) {
    *error = "bad places \"" + PrintableText(*placesText) + "\": " + reason;
    if (LooksLikeThousandsGroup(*placesText)) *error += ThousandsQuestion;
    int refused = 0;
    if (library != nullptr && PlacesOutOfRange(*placesText, &refused)) {
      const int cause = library->spellDecimal("0", refused, &ignored);
      if (cause != LETRADO_CAUSE_NONE) *error += ": " + CauseReason(cause);
    }
    return false;
  }
  SetAmount(field, places, amountText, request);
  return true;
}

bool ParseRequest(std::string_view line, int defaultPlaces, Request* request, std::string* error,
                  const CoreLibrary* library) {
  AmountField plain;
  int plainPlaces = defaultPlaces;
  if (ReadPlainLine(line, &plain, &plainPlaces) && SetAmount(plain, plainPlaces, "", request)) {
    return true;
  }
  Operands operands;
  return SplitOperands(line,
                       {"empty line (expected AMOUNT [PLACES])",
                        "more than two fields (expected AMOUNT [PLACES])"},
                       &operands, error) &&
         ParseOperands(operands.amount, operands.second, defaultPlaces, request, error, library);
}

bool SpellRequest(const Request& request, const CoreLibrary& library, std::string* words,
                  std::string* error) {
  int cause = !request.decimal ? library.spell(request.amount, request.places, words)
                               : library.spellDecimal(request.text.c_str(), request.places, words);
  // The text as typed, too long or too large, is the library's to name
  // where it can read it; written with an exponent, it is too large.
  if (request.tooLarge && cause != LETRADO_CAUSE_AMOUNT_TOO_LONG) cause = LETRADO_CAUSE_TOO_LARGE;
  if (cause == LETRADO_CAUSE_NONE) return true;
  const int places = request.places;
  *error = "cannot be spelled at " + std::to_string(places) + (places == 1 ? " place" : " places") +
           ": " + CauseReason(cause);
  return false;
}

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const CoreLibrary& library,
                      const Layout& layout) {
  const int places = settings.places;
  return AnswerLines(
      lines, output, errors, settings.encoding, WordsEncoding::Windows1252, layout,
      [places, &library](std::string_view line, std::string* words, std::string* error) {
        Request request;
        return ParseRequest(line, places, &request, error, &library) &&
               SpellRequest(request, library, words, error);
      });
}

}  // namespace letrado_cli
