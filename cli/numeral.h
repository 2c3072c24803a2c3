/*
 * numeral.h - an AMOUNT or PLACES field read as a number: its digits taken
 * apart, the double it names, and the reason a person gets when it is not
 * a number the command takes.
 *
 * Every call here that can refuse a field gives false and puts a one-line
 * reason in *error (when error is not null); that is how every unit of the
 * command carries its errors.
 *
 * ParseAmount(text, amount, error)
 *   Takes the whole text of one field and puts the double it names in
 *   *amount. Accepted, and nothing else:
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
 * ParsePlaces(text, places, error)
 *   Takes the whole text of a PLACES field: a whole number from 0 to 20,
 *   written with decimal digits only, without a sign or leading zeros ("0",
 *   "2", "20"); puts the int in *places, or refuses it ("-1", "+2" and "02"
 *   are refused, as are "21", "2.0" and "345"). The library clamps places to
 *   0..20; the command is stricter, so that "1 000" (a thousand written with
 *   a blank) is not read as the amount 1 with places 0.
 *
 * PlacesOutOfRange(text, places)
 *   Whether a PLACES field ParsePlaces refuses is a whole number, with or
 *   without a sign, outside 0..20 ("21", "345", "-1"; not "02", "+2" or
 *   "2.5"), whose places the library refuses (places-range): the number
 *   in *places, INT_MAX or INT_MIN beyond an int.
 *
 * The pieces, for the units that go on from the digits:
 *
 * ReadAmountField(text, field, error)
 *   ParseAmount's reading without the rounding: the sign, and for a decimal
 *   its Numeral (integral digits, fraction digits, exponent, as written);
 *   for a hexadecimal literal, an infinity or NaN, the double it names.
 *
 * DecimalText(field, places, text)
 *   A decimal field as SpellDecimal takes it, -?[0-9]+\.[0-9]+, naming
 *   the same amount once rounded half up to `places`, whatever exponent or
 *   leading zeros it was written with: its integral digits, its fraction
 *   down to the digit after the last place (the one that decides the
 *   rounding), and a final "1" when a digit beyond that one is not zero,
 *   so that a negative amount that rounds to zero stays negative. Every
 *   digit zero is "0" (a zero has no sign). At most 65 bytes. Gives false
 *   when the integral part has more than LETRADO_MAX_INTEGRAL_DIGITS + 1
 *   digits, which no rounding brings below 10^39:
 *     "28.5e-2" at 2   -> "0.285"
 *     "-1e-400" at 2   -> "-0.0001"
 *     "+007" at 0      -> "7.0"
 *     "-0.00" at 2     -> "0"
 *     "1e400"          -> false
 *
 * NearestDouble(numeral, magnitude)
 *   The double nearest a decimal numeral's magnitude, correctly rounded on
 *   every platform (the i686 C runtime's short path included); false when
 *   it rounds past the largest double.
 */
#ifndef LETRADO_CLI_NUMERAL_H
#define LETRADO_CLI_NUMERAL_H

#include <string>
#include <string_view>

namespace letrado_cli {

bool ParseAmount(std::string_view text, double* amount, std::string* error);
bool ParsePlaces(std::string_view text, int* places, std::string* error);
bool PlacesOutOfRange(std::string_view text, int* places);

// The digits of a number as written: integral digits, fraction digits and
// the exponent (decimal or binary), before any rounding.
struct Numeral {
  std::string_view integral;
  std::string_view fraction;
  long long exponent = 0;
};

// An AMOUNT field taken apart: its sign, and either its decimal numeral or
// the double it names exactly (a hexadecimal literal, an infinity, NaN).
struct AmountField {
  bool negative = false;
  bool decimal = false;
  Numeral numeral;
  double value = 0.0;  // with its sign; for a decimal, not yet known
};

bool ReadAmountField(std::string_view text, AmountField* field, std::string* error);
bool DecimalText(const AmountField& field, int places, std::string* text);
bool NearestDouble(const Numeral& numeral, double* magnitude);

// Gives false with `reason` in *error (when error is not null).
bool Fail(std::string* error, std::string reason);

}  // namespace letrado_cli

#endif
