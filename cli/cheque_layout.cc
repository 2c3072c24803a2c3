/*
 * Checks the cheque options one at a time, then builds the callback that lays out each answer's
 * words. The parsers judge only the form of an option's text; ranges are left to the library,
 * which RefusedChequeSetting probes before ChequeLayout is used. No state is shared: the callback
 * carries its own settings and library functions.
 */
#include "cheque_layout.h"

#include <algorithm>
#include <climits>

#include "cause.h"
#include "letrado_money.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

bool ParseChequeNumber(std::string_view text, int* value) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit)) return false;
  long long number = 0;
  for (const char digit : text) {
    // Capping at every digit keeps the next step within long long however many digits follow: at
    // most 2147483647 * 10 + 9.
    number = std::min<long long>(INT_MAX, number * 10 + (digit - '0'));
  }
  *value = static_cast<int>(number);
  return true;
}

// Counts bytes, so a "€" typed in UTF-8 (three bytes) is refused. The unsigned cast keeps bytes
// from 0x80 up positive, as 128..255.
bool ParseFill(std::string_view text, int* fill) {
  if (text.size() != 1) return false;
  *fill = static_cast<unsigned char>(text[0]);
  return true;
}

ChequeSetting RefusedChequeSetting(const ChequeSettings& settings, const ChequeLibrary& library,
                                   int* cause) {
  ChequeSettings taken;
  taken.firstWidth = 1;
  taken.width = 1;
  taken.lines = 1;
  taken.fill = '*';
  taken.options = settings.options;
  const struct {
    ChequeSetting setting;
    ChequeSettings asked;
  } alone[] = {
      {ChequeSetting::Width,
       [&] {
         ChequeSettings asked = taken;
         asked.width = settings.width;
         return asked;
       }()},
      {ChequeSetting::FirstWidth,
       [&] {
         ChequeSettings asked = taken;
         asked.firstWidth = settings.firstWidth;
         return asked;
       }()},
      {ChequeSetting::Lines,
       [&] {
         ChequeSettings asked = taken;
         asked.lines = settings.lines;
         return asked;
       }()},
      {ChequeSetting::Fill,
       [&] {
         ChequeSettings asked = taken;
         asked.fill = settings.fill;
         return asked;
       }()},
      {ChequeSetting::Options, settings},
  };
  // The last trial passes all settings together, so a refusal that no single one causes is still
  // caught, as Options. *cause is overwritten by each trial and ends as 0 when none is refused.
  for (const auto& one : alone) {
    *cause = library.cause("X", one.asked);
    if (*cause != 0) return one.setting;
  }
  return ChequeSetting::None;
}

namespace {

// How many lines the library needs for words that do not fit on the lines
// given, asked with one line more at a time: "the words need 3 lines ..."
// (or "more than 20"), the fix a person reads before the cause.
std::string LinesNeeded(const std::string& words, const ChequeSettings& settings,
                        const ChequeLibrary& library) {
  ChequeSettings more = settings;
  // With 1 line given and 3 needed, 2 is still too many lines for the words and 3 succeeds. Any
  // other cause drops the hint, leaving the caller's original cause alone.
  while (more.lines < LETRADO_CHEQUE_MAX_LINES) {
    ++more.lines;
    const int cause = library.cause(words, more);
    if (cause == LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES) continue;
    if (cause != LETRADO_CAUSE_NONE) return "";
    const std::string lines = std::to_string(more.lines);
    return "the words need " + lines + " lines at these widths (give --lines " + lines +
           " or a wider --width); ";
  }
  return "the words need more than " LETRADO_CLI_TEXT(
      LETRADO_CHEQUE_MAX_LINES) " lines at these widths; ";
}

}  // namespace

Layout ChequeLayout(const ChequeSettings& settings, const ChequeLibrary& library) {
  Layout layout;
  layout.lines = settings.lines;
  // Captured by copy, because the layout may outlive the caller's settings.
  layout.layOut = [settings, library](const std::string& words, std::string* laidOut,
                                      std::string* error) {
    if (library.layOut(words, settings, laidOut)) return true;
    const int cause = library.cause(words, settings);
    const std::string fix =
        cause == LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES ? LinesNeeded(words, settings, library) : "";
    return Fail(error, "cannot be laid out on the cheque lines: " + fix + CauseReason(cause));
  };
  return layout;
}

}  // namespace letrado_cli
