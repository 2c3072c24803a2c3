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
// FinishText(text, upper, utf8, &out) gives the final bytes of `text`: in
// upper case with its accents (\xE9 -> \xC9, \xF1 -> \xD1, ...) when
// `upper`, and in UTF-8 when `utf8`. It returns the bytes to copy (in
// `text` itself or in `out`) and their length.
#ifndef LETRADO_MONEY_MONEY_SENTENCE_H
#define LETRADO_MONEY_MONEY_SENTENCE_H

#include <cstddef>

#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_text.h"

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, bool centsInWords,
                        MoneyText* out);

struct FinishedText {
  const char* bytes;
  std::size_t length;
};

struct Utf8Text {
  char bytes[2 * MoneyText::Capacity];
};

FinishedText FinishText(MoneyText* text, bool upper, bool utf8, Utf8Text* out);

#endif
