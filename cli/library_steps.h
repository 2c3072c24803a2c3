/*
 * library_steps.h - the core's rounding steps, restated here and nowhere
 * else in the command, so that it can hand the library a double whose
 * words name exactly the decimal that was typed.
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
 *   Reads an AMOUNT field as ParseAmount (numeral.h) does and fills
 *   request->amount:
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
 * ChooseDecimal(field, places, request, error)
 *   The same for a decimal field already read (ReadAmountField), for the
 *   batch's one-pass reading of plain lines.
 */
#ifndef LETRADO_CLI_LIBRARY_STEPS_H
#define LETRADO_CLI_LIBRARY_STEPS_H

#include <string>
#include <string_view>

#include "numeral.h"

namespace letrado_cli {

// Whether the library's words for Request::amount name the typed amount.
enum class Exactness { Exact, TooManyDigits, TooLarge };

struct Request {
  double amount = 0.0;
  int places = 0;
  Exactness exactness = Exactness::Exact;
};

bool ChooseAmount(std::string_view text, int places, Request* request, std::string* error);
bool ChooseDecimal(const AmountField& field, int places, Request* request, std::string* error);

}  // namespace letrado_cli

#endif
