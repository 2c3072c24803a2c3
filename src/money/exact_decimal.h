// exact_decimal.h - an amount of money as exact decimal digits, and its
// rounding to a currency's places.
//
// DecimalDigits is a signed decimal named by its digit runs: `integral`
// (at least one digit, leading zeros allowed) and `fraction` (possibly
// none). It points into text it does not own.
//
// ReadAmountText(text, &digits) accepts exactly -?[0-9]+(\.[0-9]+)? of at
// most LETRADO_MONEY_MAX_AMOUNT_TEXT bytes, sign and leading zeros counted,
// and fills `digits`; false for anything else (null, empty, blanks, '+',
// an exponent, a thousands separator, a decimal comma, a longer text).
// Example: ReadAmountText("-0012.50", &d) -> true, negative, integral
//          "0012", fraction "50"; ReadAmountText("1,000.50", &d) -> false.
//
// RoundToPlaces(digits, places, &rounded) rounds the magnitude half up,
// exactly, to `places` fraction digits (0, or CentsPlaces for a currency
// with cents, as every currency has one or the other): the first dropped
// digit decides, 5 and above going up. It gives false when the rounded
// integral part is 10^39 or more. The rounded amount is held as the words
// read it: the integral part in blocks of six digits (the long scale's
// units, millions, billions, ...), lowest first, and the fraction as one
// number below 10^places. A result of zero is never negative ("-0.004" to
// two places is plain zero).
// Example: RoundToPlaces("999.995", 2) -> blocks {1000, 0, ...}, fraction 0;
//          RoundToPlaces("1500.5", 0) -> blocks {1501, 0, ...}.
//
// HasFraction(digits) tells whether any fraction digit is nonzero, that is
// whether the amount is not whole (12.00 is whole).
//
// ReadShortAmount(text, places, &rounded, &fractional) is ReadAmountText,
// HasFraction and RoundToPlaces in one pass over the text, reading each
// digit once, for the amounts cheques carry: it gives Short::Rounded (and
// whether the amount is fractional) or Short::Malformed as those would;
// for a text of more than ShortIntegralDigits integral digits (leading
// zeros counted) it gives Short::Long and the caller takes the general way.
// Neither reads more than LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1 bytes of the
// text, whether or not a NUL comes within them.
// Example: ReadShortAmount("999.995", 2) -> Rounded, blocks {1000, 0, ...};
//          ReadShortAmount("12.", 2) -> Malformed.
//
// RoundScaledDigits(digits, exponent, negative, places, &rounded,
// &fractional) is the same for the amount (-1 if negative) * digits *
// 10^exponent, a double's shortest digits (digits below 10^17): it rounds
// as RoundToPlaces rounds the amount's text, tells whether the amount is
// fractional, and gives true; false, writing nothing, when the integral
// part has more than ShortIntegralDigits digits, for the general way.
// Example: RoundScaledDigits(999995, -3, false, 2) -> true, blocks {1000,
//          0, ...}, fraction 0, fractional; RoundScaledDigits(5, -324,
//          true, 2) -> true, zero, not negative, fractional.
#ifndef LETRADO_MONEY_EXACT_DECIMAL_H
#define LETRADO_MONEY_EXACT_DECIMAL_H

#include <cstddef>
#include <cstdint>

struct DecimalDigits {
  bool negative;
  const char* integral;
  std::size_t integralLength;
  const char* fraction;
  std::size_t fractionLength;
};

// 10^39 has 40 digits: seven blocks of six hold every integral part below
// it, the top block below 1000.
constexpr int MaxIntegralDigits = 39;
constexpr int BlockDigits = 6;
constexpr int BlockCount = (MaxIntegralDigits + BlockDigits - 1) / BlockDigits;
constexpr std::uint32_t BlockBase = 1000000;
constexpr int CentsPlaces = 2;

struct RoundedAmount {
  bool negative;
  std::uint32_t blocks[BlockCount];  // blocks[0] is the units below 10^6
  std::uint32_t fraction;            // below 10^places: the cents, or 0

  bool IntegralIsZero() const;
  bool IntegralIsOne() const;
  // At least 10^6 with its last six digits zero: "un millón de pesos".
  bool IntegralIsWholeMillions() const;
};

bool ReadAmountText(const char* text, DecimalDigits* digits);

bool RoundToPlaces(const DecimalDigits& digits, int places, RoundedAmount* rounded);

bool HasFraction(const DecimalDigits& digits);

// Integral digits below 10^18: rounding up stays within 64 bits.
constexpr int ShortIntegralDigits = 18;

enum class Short { Rounded, Malformed, Long };

Short ReadShortAmount(const char* text, int places, RoundedAmount* rounded, bool* fractional);

bool RoundScaledDigits(std::uint64_t digits, int exponent, bool negative, int places,
                       RoundedAmount* rounded, bool* fractional);

#endif
