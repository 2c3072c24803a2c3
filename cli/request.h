/*
 * request.h - one request to the command, AMOUNT [PLACES], from its text to
 * its words: reading the fields, asking the speller, naming the cause of a
 * failure, and answering a whole input line by line.
 *
 * Reading the fields.
 * *
 * ParseAmount(text, error)
 *   Takes the whole text of one field and gives the double it names, or
 *   nothing with a one-line reason in *error. Accepted, and nothing else:
 *     - a decimal number: optional "+" or "-", digits with at most one "."
 *       (digits on at least one side), optional exponent "e"/"E" with an
 *       optional sign and digits: "-1234.56", "1e6", ".5", "7.";
 *     - a hexadecimal floating literal: optional sign, "0x"/"0X", hex digits
 *       with at most one ".", optional binary exponent "p"/"P": "0x1.8p+3"
 *       is 12, "-0x0p+0" is -0.0;
 *     - "inf", "infinity", "nan" in any case, with an optional sign.
 *   Decimal and hexadecimal text is rounded once, to the nearest double (ties
 *   to even), whatever the locale or C runtime: "0.1" is 0x1.999999999999ap-4
 *   and "9007199254740993" is 9007199254740992. A number whose magnitude
 *   rounds past the largest double is an error ("1e400": write inf to mean
 *   infinity); one too small for the smallest subnormal becomes a zero of its
 *   sign ("1e-400" is 0, "4.9e-324" is the smallest subnormal).
 *   Errors: an empty field, "," as a decimal point ("12,50"), thousands
 *   separators ("1,000.50", "1,000,000", "1.000,50": "thousands separators
 *   are not accepted"), a second "." ("1.2.3"), any other character ("abc",
 *   "12x"), a sign or exponent with no digits ("-", "1e").
 *
 * ParsePlaces(text, error)
 *   Takes the whole text of a PLACES field: a whole number from 0 to 20,
 *   written with decimal digits only, without a sign or leading zeros ("0",
 *   "2", "20"); gives the int, or nothing with a reason ("-1", "+2" and "02"
 *   are refused, as are "21", "2.0" and "345"). The library clamps places to
 *   0..20; the command is stricter, so that "1 000" (a thousand written with
 *   a blank) is not read as the amount 1 with places 0.
 *
 * Why the library gave no text.
 * *
 * The library's only failure signal is a null result. It gives one when the
 * amount is NaN or infinite, when the amount times 10^places overflows, when
 * the integral part after rounding is 10^39 or more (more groups than there
 * are scale words), and when an allocation fails. All but the last follow
 * from the amount and places, so the command works the cause out itself.
 *
 * NullResultCause(amount, places)
 *   Takes the amount and places of a call that gave no text (places clamped
 *   to 0..20 as the library clamps them) and gives the cause in words, by
 *   the library's rounding: scaled = |amount| * 10^places, rounded =
 *   floor(scaled + 0.5), integral = floor(rounded / 10^places).
 *     NaN                     -> "not a number"
 *     -inf                    -> "infinite"
 *     1e300, 10 places        -> "the amount times 10^places overflows"
 *     1e39 (the next double above the one nearest 10^39), 0 places
 *                             -> "too large to spell (10^39 or more)"
 *     123.45, 2 places        -> "out of memory" (a spellable amount: only
 *                                an allocation can have failed)
 *
 * Requests and batches.
 * *
 * ParseOperands(amountText, placesText, defaultPlaces, error)
 *   Takes the AMOUNT and the optional PLACES of one request, as arguments or
 *   as the fields of a line, and gives the amount and the places
 *   (defaultPlaces when there is no PLACES), or the reason they cannot be
 *   read, naming the field at fault:
 *     "12,50"        -> bad amount "12,50": use "." as the decimal point ...
 *     "1", "000"     -> bad places "000": ... leading zeros; were thousands
 *                       written with a blank? ...
 *   Amounts and places are read as ParseAmount and ParsePlaces read them. A
 * PLACES field that begins with three digits ("000", "345", "500.25") gets the
 * question about thousands, since "1 000" and "12 345.50" are common ways of
 * writing amounts.
 *
 * ParseRequest(line, defaultPlaces, error)
 *   The same for one input line (its line end already removed) holding
 *   AMOUNT or AMOUNT PLACES, the fields separated by blanks or tabs; blanks
 *   and tabs around them are ignored:
 *     "-1234.56"     -> amount -1234.56, places defaultPlaces
 *     "0.25\t3"      -> amount 0.25, places 3
 *     "", "1 2 3"    -> an empty line; more than two fields
 *
 * SpellRequest(request, speller, error)
 *   The speller's words for the request, or, when the speller gives none,
 *   nothing with "cannot be spelled: " and the cause (NullResultCause):
 *     nan            -> cannot be spelled: not a number
 *
 * RunBatch(lines, output, errors, settings, speller)
 *   Reads every line of `lines` and writes to `output`, for each, its words
 *   encoded as settings.encoding asks, then "\n". A line that cannot be
 *   answered (too long, unreadable, not spellable, or out of memory while it
 *   was answered) gets an empty output line and one message on `errors`:
 *     letrado: line 3: "12,50": bad amount "12,50": use "." ...
 *     letrado: line 4: "xxxxx... (1048576 bytes)": line too long (more than
 * 4096 bytes) letrado: line 5: out of memory (the line shown as PrintableText
 * shows it). Stops at the first line whose output could not be written
 * (output.Stopped()). Gives how many lines were read and how many of them were
 * bad; read errors of `lines` (LineReader::Failed) and write errors of `output`
 * are left to the caller.
 */
#ifndef LETRADO_CLI_REQUEST_H
#define LETRADO_CLI_REQUEST_H

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"
#include "output.h"

namespace letrado_cli {

// A limit of letrado.h as text ("20"), and 10^n as the double nearest it
// (the compiler reads the literal 1e39, rounded once).
#define LETRADO_CLI_TEXT(limit) LETRADO_CLI_TEXT_OF(limit)
#define LETRADO_CLI_TEXT_OF(limit) #limit
#define LETRADO_CLI_POWER_OF_TEN(n) LETRADO_CLI_POWER_OF_TEN_OF(n)
#define LETRADO_CLI_POWER_OF_TEN_OF(n) 1e##n

std::optional<double> ParseAmount(std::string_view text, std::string* error);
std::optional<int> ParsePlaces(std::string_view text, std::string* error);

const char* NullResultCause(double amount, int places);

struct Request {
  double amount = 0.0;
  int places = 0;
};

struct BatchSettings {
  int places = 2;
  OutputEncoding encoding = OutputEncoding::Utf8;
};

struct BatchOutcome {
  long long lines = 0;
  long long badLines = 0;
};

// The Windows-1252 words for an amount and places, or nothing when the
// library gave no text.
using Speller = std::function<std::optional<std::string>(double amount, int places)>;

std::optional<Request> ParseOperands(std::string_view amountText,
                                     std::optional<std::string_view> placesText, int defaultPlaces,
                                     std::string* error);
std::optional<Request> ParseRequest(std::string_view line, int defaultPlaces, std::string* error);
std::optional<std::string> SpellRequest(const Request& request, const Speller& speller,
                                        std::string* error);

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller);

}  // namespace letrado_cli

#endif
