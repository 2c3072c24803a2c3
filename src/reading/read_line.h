// read_line.h - the exact amount a written line names: the words of an
// amount of money read back, or the core form's.
//
// ReadMoneyLine(text, currency, utf8, &amount, &where) reads a line for a
// currency (FindCurrency's entry; the bare number's for "") by this
// grammar, every word compared by its key (word_key.h) and cut from the
// text as line_words.h says:
//   line   = [son] ["("] [son] [menos] body {suffix} [")"]
//   body   = noun [menos] num [cents]
//          | num [["de"] noun] [cents] [noun, only after cents in figures]
//   num    = "cero" | part {part} [block]          part = block scale
//   block  = [group] "mil" [group] | group         1..999 999
//   group  = "cien" | "ciento" small | hundred [small] | small
//   small  = unit | diez .. quince | diecis\xE9is .. diecinueve
//          | "diez y" seis .. nueve | veinte | veintiuno .. veintinueve
//          | "veinte y" unit | tens ["y" unit]
//   unit   = un | uno | una | dos .. nueve
//   cents  = ["con" | "y"] figures | "con" ("cero" | small) cents-noun
//   figures = 1 or 2 digits "/" "100"
//   suffix = M.N., M.E. or M/CTE (one of them), CTS (after figures),
//            exactos or exactas (with no cents or zero cents), each once
// The scale words (mill\xF3n 10^6, bill\xF3n 10^12 ... sextill\xF3n 10^36)
// strictly decrease, each singular exactly when its count is one; "de" is
// read only after a scale word that ends the number; "y" before figures
// begins the cents ("veinte y 50/100" is 20.50, "veinte y uno" 21); at
// most one "menos". The noun is the currency's singular or plural, its
// cents noun either of its cents nouns, whatever the count. A currency of
// no places (CLP, PYG, the bare number) takes no cents at all, and the
// bare number no noun. No cents read as zero cents.
//
// ReadCoreLine(text, utf8, &amount, &where) reads what TranslateNumberToWords
// and SpellDecimal write:
//   line   = ["menos"] ("cero" | {group scale} [group]) [fraction]
//   fraction = k digits "/" "1" and k zeros, k 1..LETRADO_MAX_PLACES
// with the core's scale words, one a power of a thousand, strictly
// decreasing: mil 10^3, mill\xF3n 10^6, "mil millones" 10^9, bill\xF3n 10^12,
// trill\xF3n 10^15 ... decill\xF3n 10^36; a count of one is "mil" and
// "mil millones" alone, and "un" before the others; `amount` takes k
// places (0 with no fraction).
//
// Both give 0 and the amount (negative only when it is not zero), or a
// cause with `where` the offset of the first piece at which the line can
// no longer go on (the text's length when it ends too soon):
// LETRADO_CAUSE_WRONG_CURRENCY when that piece is a noun or cents noun of
// another currency and none of this one's, else
// LETRADO_CAUSE_UNREADABLE_WORDS; a line read whole whose amount is 10^39
// or more is LETRADO_CAUSE_TOO_LARGE.
// Example: ReadMoneyLine("veinte y pesos", MXN) -> unreadable, where 9;
//          ReadMoneyLine("VEINTE Y 50/100 SOLES", PEN) -> 20.50;
//          ReadCoreLine("mil millones un mill\xF3n 05 / 100") -> 1001000000.05.
//
// FormatReadAmount(amount, out) writes the amount as -?[0-9]+(\.[0-9]+)?,
// its places after the point, and returns the length; `out` holds
// ReadAmountRoom bytes.
#ifndef LETRADO_READING_READ_LINE_H
#define LETRADO_READING_READ_LINE_H

#include <cstddef>
#include <cstdint>

#include "letrado.h"
#include "money/currencies.h"
#include "money/exact_decimal.h"

struct ReadAmount {
  bool negative = false;
  std::uint32_t blocks[BlockCount] = {};  // lowest first, as RoundedAmount's
  int places = 0;
  char fraction[LETRADO_MAX_PLACES] = {};  // `places` digits
};

// The sign, 39 digits, the point and the most places.
constexpr std::size_t ReadAmountRoom = 1 + MaxIntegralDigits + 1 + LETRADO_MAX_PLACES;

int ReadMoneyLine(const char* text, const Currency& currency, bool utf8, ReadAmount* amount,
                  int* where);

int ReadCoreLine(const char* text, bool utf8, ReadAmount* amount, int* where);

std::size_t FormatReadAmount(const ReadAmount& amount, char* out);

#endif
