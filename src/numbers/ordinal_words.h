// ordinal_words.h - the ordinals 1 to 9 999 in words: "primero",
// "vigesimoprimero", "trigésimo primero", "dosmilésimo tricentésimo
// cuadragésimo quinto".
//
// ReadOrdinal(text, &value) reads [0-9]+ (leading zeros allowed) of at
// most LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes, reading no byte past the
// 101st, and gives 0 with the value, or the cause of the first of: no NUL
// in those 101 bytes (amount-too-long); not that pattern, or null
// (malformed-amount); 0, or MaxOrdinal + 1 and above (ordinal-range).
//
// WriteOrdinal(value, options, &out) writes the words, highest first,
// blank-separated: the thousands ("milésimo", then the cardinal and
// "milésimo" in one word: "dosmilésimo" ... "nuevemilésimo"), the hundreds
// ("centésimo" ... "noningentésimo"), then the last two digits: the units
// ("primero" ... "noveno"), 10 to 19 ("décimo", "undécimo", "duodécimo",
// "decimotercero" ... "decimonoveno"), the tens ("vigésimo" ...
// "nonagésimo"), 21 to 29 in one word ("vigesimoprimero" ...
// "vigesimonoveno"), from 31 on the tens and the units apart ("trigésimo
// primero"). With LETRADO_MONEY_FEMININE every word ends in "a" instead of
// "o"; with LETRADO_MONEY_APOCOPE alone a last word ending in "primero" or
// "tercero" loses its "o" ("primer", "vigesimotercer", "milésimo primer").
// Example: 121 -> "centésimo vigesimoprimero"; 1001 -> "milésimo primero";
//          13 FEMININE -> "decimotercera"; 31 APOCOPE -> "trigésimo primer".
//
// The words are Windows-1252, as every table of the library.
#ifndef LETRADO_NUMBERS_ORDINAL_WORDS_H
#define LETRADO_NUMBERS_ORDINAL_WORDS_H

#include "letrado_money.h"
#include "money/money_text.h"

// Past the thousands ordinals are not written in documents, and their
// fused spellings are not settled.
constexpr unsigned MaxOrdinal = LETRADO_ORDINAL_MAX;

int ReadOrdinal(const char* text, unsigned* value);

void WriteOrdinal(unsigned value, unsigned options, MoneyText* out);

#endif
