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

enum class Gender { Masculine, Feminine };

struct Currency {
  char code[4];
  const char* singular;  // null for the bare number
  const char* plural;
  Gender gender;
  int places;
  const char* centsSingular;  // null where there are no places
  const char* centsPlural;
  Gender centsGender;
  const char* centsMark;  // after " NN/100": " M.N." for the Mexican peso
};

const Currency* FindCurrency(const char* code);

// The whole table, the bare number first, for tests and tools.
const Currency* CurrencyTable(int* count);

#endif
