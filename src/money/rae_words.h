// rae_words.h - the words of a number as the Real Academia writes them
// before a noun: "veintiún pesos", "veintiuna libras", "doscientas mil
// libras", "mil un millones", in the long scale.
//
// UnitForm is how a number's last unit ends, and whether its hundreds
// agree with a feminine noun:
//   Standalone  "uno", "veintiuno", "treinta y uno" (the bare number);
//   Masculine   "un", "veintiún", "treinta y un" (before a masculine noun,
//               and always before "mil" or a scale word);
//   Feminine    "una", "veintiuna", "treinta y una", "doscientas".
//
// WriteNumberWords(blocks, form, &out) writes the words of the integral
// part held in blocks of six digits (lowest first, see exact_decimal.h):
// "cero" for zero; otherwise each nonzero block, highest first, as its
// thousands ("mil" alone for one thousand) and its units, followed by its
// scale word (millón, billón, trillón, cuatrillón, quintillón, sextillón:
// singular for a block of exactly one). `form` applies to the lowest
// block, thousands included, except that a bare number's thousands take
// "un" ("veintiún mil"); the blocks that count scale words are masculine.
// With `unMil` every "mil" whose count is one is "un mil" (not the Real
// Academia's, but what many Mexican documents print): {1500} -> "un mil
// quinientos", {0, 1000} -> "un mil millones", also before a feminine noun.
// Example: {201000} Feminine -> "doscientas una mil";
//          {1, 1000} Masculine -> "mil millones un";
//          {0, 1001} Standalone -> "mil un millones".
//
// WriteBelowThousand(n, form, &out) writes 1..999 alone ("cien", "ciento
// uno", "veintiún"), the cents' words.
//
// The words of 1..999 in each form are table rows made when compiling from
// rae_vocabulary.h, so
// a block's words are at most two row copies and "mil".
#ifndef LETRADO_MONEY_RAE_WORDS_H
#define LETRADO_MONEY_RAE_WORDS_H

#include <cstdint>

#include "money/exact_decimal.h"
#include "money/money_text.h"

enum class UnitForm { Standalone, Masculine, Feminine };

void WriteNumberWords(const std::uint32_t (&blocks)[BlockCount], UnitForm form, bool unMil,
                      MoneyText* out);

void WriteBelowThousand(std::uint32_t n, UnitForm form, MoneyText* out);

#endif
