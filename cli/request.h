/*
 * request.h - one request in the core form, AMOUNT [PLACES], from its text
 * to its words: the fields read (numeral.h), the double chosen by the
 * library's steps (library_steps.h), the speller asked, and a whole input
 * answered line by line (batch.h).
 *
 * ParseOperands(amountText, placesText, defaultPlaces, request, error)
 *   Takes the AMOUNT and the optional PLACES of one request, as arguments or
 *   as the fields of a line, and fills the request: the places
 *   (defaultPlaces when there is no PLACES) and the amount as ChooseAmount
 *   gives it. Gives false with the reason when they cannot be read, naming
 *   the field at fault (the amount first, when both are bad):
 *     "12,50"        -> bad amount "12,50": use "." as the decimal point ...
 *     "1", "000"     -> bad places "000": ... leading zeros; were thousands
 *                       written with a blank? ...
 *   A PLACES field that begins with three digits ("000", "345", "500.25")
 *   gets the question about thousands, since "1 000" and "12 345.50" are
 *   common ways of writing amounts.
 *
 * ParseRequest(line, defaultPlaces, request, error)
 *   The same for one input line (its line end already removed) holding
 *   AMOUNT or AMOUNT PLACES, the fields separated by blanks or tabs; blanks
 *   and tabs around them are ignored:
 *     "-1234.56"     -> amount -1234.56, places defaultPlaces
 *     "0.25\t3"      -> amount 0.25, places 3
 *     "", "1 2 3"    -> an empty line; more than two fields
 *
 * SpellRequest(request, library, words, error)
 *   Puts the library's words for an Exact request in *words and gives true.
 *   Gives false with the reason in *error when the library gives none
 *   ("cannot be spelled at N places: " and the library's cause, cause.h),
 *   and for a request that is not Exact, whose reason names what the
 *   nearest double would have been spelled as (in UTF-8):
 *     nan            -> cannot be spelled at 2 places: not-a-number (...)
 *     1.005 at 20    -> has more digits than a double holds at 20 places;
 *                       the nearest double would be spelled "un
 *                       00499999999999983616 / 100000000000000000000"
 *
 * RunBatch(lines, output, errors, settings, library, layout)
 *   AnswerLines (batch.h) with each line read by ParseRequest
 *   (settings.places the default) and spelled by SpellRequest: a line that
 *   is unreadable, not spellable or not named exactly by a double is a bad
 *   line; each answer laid out as `layout` says.
 */
#ifndef LETRADO_CLI_REQUEST_H
#define LETRADO_CLI_REQUEST_H

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "input.h"
#include "library_steps.h"
#include "numeral.h"
#include "output.h"

namespace letrado_cli {

struct BatchSettings {
  int places = 2;
  OutputEncoding encoding = OutputEncoding::Utf8;
};

// spell: puts the Windows-1252 words of TranslateNumberToWords for an
// amount and places in *words and gives true, or gives false when the
// library gave no text; cause: LetradoCoreCause for the same arguments.
struct CoreLibrary {
  std::function<bool(double amount, int places, std::string* words)> spell;
  std::function<int(double amount, int places)> cause;
};

bool ParseOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                   int defaultPlaces, Request* request, std::string* error);
bool ParseRequest(std::string_view line, int defaultPlaces, Request* request, std::string* error);
bool SpellRequest(const Request& request, const CoreLibrary& library, std::string* words,
                  std::string* error);

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const CoreLibrary& library,
                      const Layout& layout = {});

}  // namespace letrado_cli

#endif
