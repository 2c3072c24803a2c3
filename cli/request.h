/*
 * request.h - one request in the core form, AMOUNT [PLACES], from its text
 * to its words: the fields read (numeral.h), the library asked for the
 * core form's words (SpellDecimal for a decimal, as typed;
 * TranslateNumberToWords for a double), and a whole input answered line
 * by line (batch.h).
 *
 * Request
 *   The places, and either the decimal text SpellDecimal takes
 *   (DecimalText, numeral.h) or, for a hexadecimal literal, an infinity or
 *   NaN, the double it names, which the library spells by its own double
 *   steps, as a host passing that double gets it.
 *
 * ParseOperands(amountText, placesText, defaultPlaces, request, error)
 *   Takes the AMOUNT and the optional PLACES of one request, as arguments or
 *   as the fields of a line, and fills the request: the places
 *   (defaultPlaces when there is no PLACES) and the amount. Gives false
 *   with the reason when they cannot be read, naming the field at fault
 *   (the amount first, when both are bad):
 *     "12,50"        -> bad amount "12,50": use "." as the decimal point ...
 *     "1", "000"     -> bad places "000": ... leading zeros; were thousands
 *                       written with a blank? ...
 *   A PLACES field that begins with three digits ("000", "345", "500.25")
 *   gets the question about thousands, since "1 000" and "12 345.50" are
 *   common ways of writing amounts. With a library, the reason ends with
 *   its cause for the field as typed: the amount's text handed to
 *   spellDecimal (a NUL in it is malformed-amount without asking), or
 *   places the library refuses (PlacesOutOfRange):
 *     "12,50"        -> ...: malformed-amount (...)
 *     "1", "21"      -> bad places "21": places must be from 0 to 20:
 *                       places-range (...)
 *
 * ParseRequest(line, defaultPlaces, request, error)
 *   The same for one input line (its line end already removed) holding
 *   AMOUNT or AMOUNT PLACES, the fields separated by blanks or tabs; blanks
 *   and tabs around them are ignored:
 *     "-1234.56"     -> amount "-1234.560", places defaultPlaces (2)
 *     "0.25\t3"      -> amount "0.2500", places 3
 *     "", "1 2 3"    -> an empty line; more than two fields
 *
 * SpellRequest(request, library, words, error)
 *   Puts the library's words for the request in *words and gives true, or
 *   gives false with "cannot be spelled at N places: " and the library's
 *   cause (cause.h) in *error:
 *     nan            -> cannot be spelled at 2 places: not-a-number (...)
 *     1e39 at 0      -> cannot be spelled at 0 places: too-large (...)
 *   A decimal whose integral part has more digits than any rounding brings
 *   below 10^39 is handed over as typed: the library names it
 *   amount-too-long beyond 100 bytes, else too-large, and too-large it is
 *   when written with an exponent ("1e400"), which the library does not
 *   read.
 *
 * RunBatch(lines, output, errors, settings, library, layout)
 *   AnswerLines (batch.h) with each line read by ParseRequest
 *   (settings.places the default) and spelled by SpellRequest: a line that
 *   is unreadable or not spellable is a bad line; each answer laid out as
 *   `layout` says.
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
#include "numeral.h"
#include "output.h"

namespace letrado_cli {

struct BatchSettings {
  int places = 2;
  OutputEncoding encoding = OutputEncoding::Utf8;
};

struct Request {
  int places = 0;
  bool decimal = false;
  std::string text;       // a decimal's text, as SpellDecimal takes it
  bool tooLarge = false;  // the decimal as typed, beyond any rounding below 10^39
  double amount = 0.0;    // otherwise the double
};

// The core form's calls, each giving 0 with the Windows-1252 words in
// *words, or the library's cause: spellDecimal as LetradoSpellDecimalInto
// gives them; spell as TranslateNumberToWords and LetradoCoreCause do.
struct CoreLibrary {
  std::function<int(const char* amount, int places, std::string* words)> spellDecimal;
  std::function<int(double amount, int places, std::string* words)> spell;
};

bool ParseOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                   int defaultPlaces, Request* request, std::string* error,
                   const CoreLibrary* library = nullptr);
bool ParseRequest(std::string_view line, int defaultPlaces, Request* request, std::string* error,
                  const CoreLibrary* library = nullptr);
bool SpellRequest(const Request& request, const CoreLibrary& library, std::string* words,
                  std::string* error);

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const CoreLibrary& library,
                      const Layout& layout = {});

}  // namespace letrado_cli

#endif
