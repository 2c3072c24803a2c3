/*
 * Reads cheque option values and wraps the library's two callbacks into a Layout. The parsers
 * judge only the form of the text and leave ranges to the library, which CheckChequeSettings asks
 * with a trial text. The closure from ChequeLayout asks for a cause only after layOut has refused
 * the words.
 */
#include "cheque_layout.h"

#include <algorithm>
#include <climits>

#include "cause.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

bool ParseChequeNumber(std::string_view text, int* value, std::string* error) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit)) {
    return Fail(error, "a whole number written with digits only, such as 40");
  }
  long long number = 0;
  for (const char digit : text) {
    // Clamping at every digit keeps the next product within long long, however many digits follow:
    // 99999999999 ends as 2147483647.
    number = std::min<long long>(INT_MAX, number * 10 + (digit - '0'));
  }
  *value = static_cast<int>(number);
  return true;
}

bool ParseFill(std::string_view text, int* fill, std::string* error) {
  if (text.size() != 1) return Fail(error, "one character, such as * or -");
  *fill = static_cast<unsigned char>(text[0]);
  return true;
}

bool CheckChequeSettings(const ChequeSettings& settings, const ChequeLibrary& library,
                         std::string* error) {
  const int cause = library.cause("X", settings);
  if (cause == 0) return true;
  return Fail(error, "the cheque lines are not laid out so: " + CauseReason(cause));
}

Layout ChequeLayout(const ChequeSettings& settings, const ChequeLibrary& library) {
  Layout layout;
  layout.lines = settings.lines;
  // Captured by value, so the Layout can outlive both arguments.
  layout.layOut = [settings, library](const std::string& words, std::string* laidOut,
                                      std::string* error) {
    if (library.layOut(words, settings, laidOut)) return true;
    return Fail(error, "cannot be laid out on the cheque lines: " +
                           CauseReason(library.cause(words, settings)));
  };
  return layout;
}

}  // namespace letrado_cli
