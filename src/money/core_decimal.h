// core_decimal.h - the core form's words for an amount typed as exact
// decimal text: what SpellDecimal and LetradoSpellDecimalInto write.
//
// ReadCoreDecimal(amount, places, &decimal) takes the amount as the money
// calls read it (-?[0-9]+(\.[0-9]+)?, leading zeros allowed, at most
// LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes and no byte past the 101st read)
// and the places, rounds the magnitude half up to that many places, exactly
// in decimal (the first dropped digit decides, 5 and above going up), and
// gives LETRADO_CAUSE_NONE with the rounded amount in `decimal`, or the
// first cause of: places outside 0..LETRADO_MAX_PLACES (places-range, never
// clamped), the amount too long (amount-too-long) or not of that pattern
// (malformed-amount), a rounded integral part of 10^39 or more
// (too-large).
// The amount is negative when the text has a minus and a digit that is not
// zero, as the double it names is below zero: "-0.004" at 2 places is
// negative ("menos cero 00 / 100", as TranslateNumberToWords(-0.004, 2)
// words it), "-0.00" is not, and "-0.4" at 0 places is plain "cero" by the
// core's sign rule.
//
// WriteCoreDecimal(decimal, open, context) writes its text by the core's
// own last step (core_text.h: WriteCoreWordsInPlace), so the words are
// TranslateNumberToWords's ("un", "veintiun mil", "mil millones un
// mill\xF3n", "un trill\xF3n" for 10^15) and the fraction " NN / 100" has
// exactly `places` digits. It gives the text's length, or 0 when open
// gives null.
// Example: ReadCoreDecimal("0.285", 2, &d) -> NONE, zero, fraction "29";
//          WriteCoreDecimal writes "cero 29 / 100" (the double nearest
//          0.285 lies below it, and TranslateNumberToWords gives 28).
#ifndef LETRADO_MONEY_CORE_DECIMAL_H
#define LETRADO_MONEY_CORE_DECIMAL_H

#include <cstddef>

#include "amount/group_list.h"
#include "amount/powers_of_ten.h"
#include "entry/core_text.h"
#include "wording/fraction_text.h"

struct CoreDecimal {
  bool negative;
  int places;
  GroupList groups;  // count 0: the integral part is zero
  char fraction[FractionTextLength(MaxDecimalPlaces)];
  std::size_t fractionLength;
};

int ReadCoreDecimal(const char* amount, int places, CoreDecimal* decimal);

std::size_t WriteCoreDecimal(const CoreDecimal& decimal, OpenCoreText open, void* context);

#endif
