// currencies.h - the currencies SpellMoney names: their nouns, gender,
// places and the mark that follows the cents' " NN/100".
//
// FindCurrency(code) gives the entry of an upper-case ISO 4217 code, the
// bare number's entry for "" (no noun, whole amounts only), and null for a
// null or unknown code (codes are matched exactly: "mxn" is unknown).
// Example: FindCurrency("GBP") -> libra / libras, feminine, 2 places,
//          cents penique / peniques.
//
// The words are in Windows-1252, as the library writes them.
#ifndef LETRADO_MONEY_CURRENCIES_H
#define LETRADO_MONEY_CURRENCIES_H

#include "money/exact_decimal.h"
#include "money/money_text.h"

enum class Gender { Masculine, Feminine };

struct Currency {
  char code[4];
  Word singular;  // empty for the bare number
  Word plural;
  Gender gender;
  int places;          // 0 or CentsPlaces
  Word centsSingular;  // empty where there are no places
  Word centsPlural;
  Gender centsGender;
  Word centsMark;  // after " NN/100": " M.N." for the Mexican peso

  bool IsBareNumber() const { return singular.length == 0; }
};

const Currency* FindCurrency(const char* code);

// CurrencyCodes() is every code, blank-separated, in one static string:
// "MXN USD EUR ... PAB VED".
const char* CurrencyCodes();

// The whole table, the bare number first, for tests and tools.
const Currency* CurrencyTable(int* count);

#endif
