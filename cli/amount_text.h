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
 *   Errors: an empty field, "," as a decimal point ("12,50"), a second "."
 *   ("1.2.3"), any other character ("abc", "12x"), a sign or exponent with no
 *   digits ("-", "1e").
 *
 * ParsePlaces(text, error)
 *   Takes the whole text of a PLACES field: optional sign and decimal digits
 *   in the signed 32-bit range ("2", "-5", "+2147483647"); gives the int, or
 *   nothing with a reason ("99999999999" is out of range, "2.0" is not an
 *   integer). The value is not clamped here; the library does that.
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
