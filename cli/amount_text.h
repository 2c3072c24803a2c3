/*
 * amount_text.h - read the AMOUNT and PLACES fields of the command.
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
 */
#ifndef LETRADO_CLI_AMOUNT_TEXT_H
#define LETRADO_CLI_AMOUNT_TEXT_H

#include <optional>
#include <string>
#include <string_view>

namespace letrado_cli {

std::optional<double> ParseAmount(std::string_view text, std::string* error);
std::optional<int> ParsePlaces(std::string_view text, std::string* error);

}  // namespace letrado_cli

#endif
