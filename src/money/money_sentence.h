// money_sentence.h - the whole text of an amount of money:
//   ["menos "] words [" de"] " " noun [cents]
// where the cents are " NN/100" plus the currency's mark (" M.N."), or with
// the cents in words " con " words " " cents noun (nothing for zero
// cents); the bare number is ["menos "] words alone.
//
// WriteMoneySentence(amount, currency, centsInWords, &out) writes it in
// Windows-1252, lower case. The noun is singular for an integral part of
// exactly one; "de" comes before it for whole millions (at least 10^6 with
// the last six digits zero), whatever the cents. The integral part's last
// units agree with the noun's gender, the cents' with the cents noun's.
// Example: 1000000.50 MXN -> "un mill\xF3n de pesos 50/100 M.N.";
//          21.01 EUR in words -> "veinti\xFAn euros con un c\xE9ntimo".
//
// The text is in upper case or UTF-8 as `out` is set to write it
// (money_text.h).
#ifndef LETRADO_MONEY_MONEY_SENTENCE_H
#define LETRADO_MONEY_MONEY_SENTENCE_H

#include <cstddef>

#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_text.h"

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, bool centsInWords,
                        MoneyText* out);

#endif
