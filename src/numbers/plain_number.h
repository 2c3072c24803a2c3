// plain_number.h - a number as it is said, from its exact decimal text:
// "veintiuno", "tres coma cero cinco", "menos cero coma cinco".
//
// ReadPlainNumber(text, &number) reads -?[0-9]+(\.[0-9]+)? (leading zeros
// allowed) of at most LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes, reading no
// byte past the 101st, and gives 0 with the number, or the cause of the
// first of: no NUL in those 101 bytes (amount-too-long); not that pattern,
// or null (malformed-amount); an integral part of 10^39 or more
// (too-large); more than MaxFractionDigits digits after the point
// (too-many-decimals).
//
// WritePlainNumber(number, options, &out) writes it: "menos " before a
// negative number with a digit that is not zero; the integral part's words
// as SpellMoney writes them (rae_words.h), in their bare form ("uno",
// "veintiuno", "veintiún mil"), feminine with LETRADO_MONEY_FEMININE
// ("una", "doscientas una mil"), or before a masculine noun with
// LETRADO_MONEY_APOCOPE ("un", "treinta y un") when no fraction is
// written; then for a fraction " coma" (" punto" with
// LETRADO_MONEY_DECIMAL_POINT), " cero" for each of its leading zeros, and
// the rest of its digits, trailing zeros kept, as a bare masculine number.
// With LETRADO_MONEY_UN_MIL every "mil" of count one, in either number, is
// "un mil".
// Example: "3.05" -> "tres coma cero cinco"; "0.1000" -> "cero coma mil";
//          "21.21" FEMININE -> "veintiuna coma veintiuno";
//          "-0.00" -> "cero coma cero cero".
#ifndef LETRADO_NUMBERS_PLAIN_NUMBER_H
#define LETRADO_NUMBERS_PLAIN_NUMBER_H

#include <cstddef>

#include "letrado_money.h"
#include "money/exact_decimal.h"
#include "money/money_text.h"

// Beyond these the fraction's digits would have no words.
constexpr std::size_t MaxFractionDigits = LETRADO_NUMBER_MAX_DECIMALS;
static_assert(MaxFractionDigits < MaxIntegralDigits, "a fraction whose digits have no words");

struct PlainNumber {
  bool negative;              // and not zero
  RoundedAmount integral;     // its blocks
  bool hasFraction;           // a point and digits written
  std::size_t fractionZeros;  // the fraction's leading zeros
  bool hasRest;               // digits after them
  RoundedAmount rest;         // their blocks
};

int ReadPlainNumber(const char* text, PlainNumber* number);

void WritePlainNumber(const PlainNumber& number, unsigned options, MoneyText* out);

#endif
