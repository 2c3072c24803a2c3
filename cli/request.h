/*
 * request.h - one request to the command, AMOUNT [PLACES], from its text to
 * its words: reading the fields, asking the speller, naming the cause of a
 * failure, and answering a whole input line by line.
 *
 * Reading the fields.
 *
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
 *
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
 * The double that names a typed decimal.
 *
 * The library spells a double by its own steps, each rounded to double:
 * rounded = floor(|amount| * 10^places + 0.5), integral = floor(rounded /
 * 10^places), fraction = fmod(rounded, 10^places). A person who types
 * "0.285" with 2 places means 29 hundredths, but the double nearest 0.285 is
 * below it, and those steps give 28. So a decimal AMOUNT is first rounded
 * half up, exactly in decimal, to the places: N whole units of 10^-places
 * (0.285 at 2 places is N = 29). The command then hands the library a double
 * whose steps give N, or refuses the amount.
 *
 * ChooseAmount(text, places, request, error)
 *   Reads an AMOUNT field as ParseAmount does and fills request->amount:
 *     - N < 10^15 (at most 15 digits from the first non-zero one down to the
 *       last place): the nearest double to N / 10^places, one correctly
 *       rounded division of two doubles that hold N and 10^places exactly.
 *       With d = (N / 10^p)(1 + e), |e| <= 2^-53, the product d * 10^p is
 *       within N * (2^-52 + 2^-106) < 0.223 of N, so adding 0.5 lands
 *       strictly between N + 0.27 and N + 0.73; below 2^50 doubles are at most
 *       2^-3 apart, so that sum rounds to within 0.07 of itself and its floor
 *       is N; and N < 2^53 splits exactly. No check is needed.
 *       N = 0 is the typed zero with its sign, or, for an amount that rounds
 *       to zero, a quarter of a unit with its sign ("-0.001" at 2 places
 *       still gives "menos cero 00 / 100", as the library words it).
 *     - N of 16 digits or more: the nearest double to N / 10^places and the
 *       two doubles on either side of it are put through the library's steps
 *       above, and their integral part and fraction, written out exactly in
 *       decimal, are compared digit for digit with N. The first that
 *       matches is taken: "1e22" at 0 places and "0.1" at 20 places are
 *       spelled. When none does, request->exactness is TooManyDigits and the
 *       amount is the double nearest the typed text, whose words the message
 *       shows: "9007199254740993" at 0 places, "99999999999999.99" at 2.
 *     - an integral part of 10^39 or more once rounded: TooLarge, with the
 *       nearest double as amount ("1e39", whose nearest double is below
 *       10^39 and would be spelled).
 *     - hexadecimal literals, infinities and NaN are the double they name,
 *       spelled by the library's own steps, as a host passing that double
 *       gets it: "0x1.23d70a3d70a3dp-2", the double nearest 0.285, gives 28
 *       hundredths at 2 places.
 *   A decimal too large for a double is still the error "too large for a
 *   double". Gives false with the reason in *error when the field is bad.
 *
 * Requests and batches.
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
 * SpellRequest(request, speller, words, error)
 *   Puts the speller's words for an Exact request in *words and gives true.
 *   Gives false with the reason in *error when the speller gives none
 *   ("cannot be spelled: " and the cause, as NullResultCause names it), and
 *   for a request that is not Exact, whose reason names what the nearest
 *   double would have been spelled as (in UTF-8):
 *     nan            -> cannot be spelled: not a number
 *     1.005 at 20    -> has more digits than a double holds at 20 places;
 *                       the nearest double would be spelled "un
 *                       00499999999999983616 / 100000000000000000000"
 *
 * SplitFields(line)
 *   The first three fields of a line, split at blanks and tabs, and how
 *   many there are (up to three): "  1\t000 x y" gives "1", "000", "x", 3.
 *
 * LooksLikeThousandsGroup(field)
 *   Whether a field reads as the thousands group of an amount written with
 *   blanks: "000" in "1 000", "345.50" in "12 345.50". A message about such
 *   a field ends with ThousandsQuestion ("; were thousands written with a
 *   blank? write 1000, not 1 000").
 *
 * AnswerLines(lines, output, errors, encoding, answer)
 *   Reads every line of `lines` and writes to `output`, for each, the
 *   Windows-1252 words that answer(line, words, error) gives, encoded as
 *   `encoding` asks, then "\n". A line that cannot be answered (too long,
 *   or answer gives false, or out of memory while it was answered) gets an
 *   empty output line and one message on `errors`, naming its number, the
 *   line as PrintableText shows it, and the reason answer gave:
 *     letrado: line 3: "12,50": bad amount "12,50": use "." ...
 *     letrado: line 4: "xxxxx... (1048576 bytes)": line too long (more
 *       than 4096 bytes)
 *     letrado: line 5: out of memory
 *   Stops at the first line whose output could not be written
 *   (output.Stopped()). Gives how many lines were read and how many of
 *   them were bad; read errors of `lines` (LineReader::Failed) and write
 *   errors of `output` are left to the caller. Between lines it keeps its
 *   buffers, so a line of words costs no allocation.
 *
 * RunBatch(lines, output, errors, settings, speller)
 *   AnswerLines with each line read by ParseRequest (settings.places the
 *   default) and spelled by SpellRequest: a line that is unreadable, not
 *   spellable or not named exactly by a double is a bad line.
 */
#ifndef LETRADO_CLI_REQUEST_H
#define LETRADO_CLI_REQUEST_H

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"
#include "output.h"
#include "printable.h"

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

// Whether the library's words for Request::amount name the typed amount.
enum class Exactness { Exact, TooManyDigits, TooLarge };

struct Request {
  double amount = 0.0;
  int places = 0;
  Exactness exactness = Exactness::Exact;
};

bool ChooseAmount(std::string_view text, int places, Request* request, std::string* error);

struct BatchSettings {
  int places = 2;
  OutputEncoding encoding = OutputEncoding::Utf8;
};

struct BatchOutcome {
  long long lines = 0;
  long long badLines = 0;
};

// Puts the Windows-1252 words for an amount and places in *words and gives
// true, or gives false when the library gave no text.
using Speller = std::function<bool(double amount, int places, std::string* words)>;

bool ParseOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                   int defaultPlaces, Request* request, std::string* error);
bool ParseRequest(std::string_view line, int defaultPlaces, Request* request, std::string* error);
bool SpellRequest(const Request& request, const Speller& speller, std::string* words,
                  std::string* error);

// The fields of a line: at most three, and how many there are.
struct Fields {
  std::string_view field[3];
  int count = 0;
};

Fields SplitFields(std::string_view line);
bool LooksLikeThousandsGroup(std::string_view field);
extern const char ThousandsQuestion[];

// `answer` is called as answer(line, words, error) for each line read:
// bool(std::string_view, std::string*, std::string*). A template, so that
// each form's answer is compiled into its loop.
template <typename LineAnswer>
BatchOutcome AnswerLines(LineReader& lines, OutputWriter& output, std::FILE* errors,
                         OutputEncoding encoding, const LineAnswer& answer) {
  BatchOutcome outcome;
  std::string line;
  std::string words;
  std::string error;
  for (;;) {
    LineReader::Status status = LineReader::Status::End;
    try {
      status = lines.Next(&line);
    } catch (const std::bad_alloc&) {
      // The reader keeps one line of a fixed size; only its first use can
      // ask for memory, and without it no line can be read at all.
      std::fprintf(errors, "letrado: line %lld: out of memory\n", outcome.lines + 1);
      ++outcome.badLines;
      break;
    }
    if (status == LineReader::Status::End) break;
    ++outcome.lines;
    try {
      bool spelled = false;
      if (status == LineReader::Status::TooLong) {
        error = "line too long (more than " + std::to_string(lines.MaxLine()) + " bytes)";
      } else {
        spelled = answer(line, &words, &error);
      }
      if (spelled) {
        output.WriteText(words, encoding);
      } else {
        ++outcome.badLines;
        const unsigned long long fullSize =
            status == LineReader::Status::TooLong ? lines.LastLength() : line.size();
        std::fprintf(errors, "letrado: line %lld: \"%s\": %s\n", outcome.lines,
                     PrintableText(line, MessageTextLimit, fullSize).c_str(), error.c_str());
      }
    } catch (const std::bad_alloc&) {
      ++outcome.badLines;
      std::fprintf(errors, "letrado: line %lld: out of memory\n", outcome.lines);
    }
    output.Write("\n");
    if (output.Stopped()) break;
  }
  return outcome;
}

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller);

}  // namespace letrado_cli

#endif
