// numbers_call.h - one number, ordinal or date call worked out whole: the
// options checked (call_options.h), the text read (plain_number.h,
// ordinal_words.h, date_words.h), its words written in the encoding and
// case the options ask for, and the letter case of the whole text last
// (letter_case.h). Every export of a kind (the global block, the caller's
// buffer) is this call and a copy, so they never disagree.
//
// SpellNumberText(number, options, &out), SpellOrdinalText(number,
// options, &out) and SpellDateText(isoDate, options, &out) give 0 with the
// text in `out`, made for these options by MoneyTextFor, or the first
// cause: the options', then the text's.
// Example: SpellOrdinalText("21", LETRADO_MONEY_TITLE, &out) -> 0,
//          "Vigesimoprimero".
#ifndef LETRADO_NUMBERS_NUMBERS_CALL_H
#define LETRADO_NUMBERS_NUMBERS_CALL_H

#include "money/money_text.h"

int SpellNumberText(const char* number, unsigned options, MoneyText* out);

int SpellOrdinalText(const char* number, unsigned options, MoneyText* out);

int SpellDateText(const char* isoDate, unsigned options, MoneyText* out);

#endif
