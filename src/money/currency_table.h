// currency_table.h - the currencies' table itself, for the code that reads
// it when compiling: currencies.cc's lookup by code, and the reader's
// dictionary of nouns (reading/reading_words.cc). Everything else asks
// FindCurrency and CurrencyTable (currencies.h).
//
// Table[0] is the bare number's entry (no noun, no places); the others
// follow in the order LetradoMoneyCurrencies lists them.
#ifndef LETRADO_MONEY_CURRENCY_TABLE_H
#define LETRADO_MONEY_CURRENCY_TABLE_H

#include "money/currencies.h"

namespace currency_table {

inline constexpr Gender M = Gender::Masculine;
inline constexpr Gender F = Gender::Feminine;

// The nouns are the head nouns of the Spanish currency names, as cheques
// and invoices print them: without the country's adjective ("peso", not
// "peso mexicano"; "libra", not "libra esterlina").
//
// Source of the names and places of the currencies beyond the first eight:
// ICU 72.1's Spanish locale data (Debian's libicu72, read with
// ucurr_getPluralName(code, "es", "one"/"other") and
// ucurr_getDefaultFractionDigits). ICU gives "peso uruguayo", "boliviano",
// "guaraní paraguayo", "quetzal guatemalteco", "colón costarricense",
// "peso dominicano", "peso cubano", "bolívar venezolano", "córdoba oro",
// "lempira hondureño", "balboa panameño" with their plurals, and 2 places
// for all but PYG (0, as ISO 4217 has it).
// Where that data is silent or usage differs:
//   - gender: ICU has none. Every one is masculine, as the Real Academia's
//     dictionary has them ("córdoba", "lempira" and "balboa" are masculine
//     as currencies: ICU's own "lempiras hondureños" and "balboa panameño"
//     agree), so "veintiún córdobas", "doscientos lempiras".
//   - places: ISO 4217's, which ICU's default digits follow (CRC and COP
//     have 0 only for cash in ICU; their accounts and cheques have 2).
//   - the cents nouns are not in ICU: they are the countries' own,
//     "centésimo" in Uruguay and Panama, "céntimo" in Costa Rica and
//     Venezuela (and for the euro and the sol), "centavo" elsewhere; PYG
//     and CLP have no cents.
//   - NIO's "córdoba oro" is the currency's official name; the head noun,
//     as with the others, is "córdoba" ("oro" is no adjective to agree).
inline constexpr Currency Table[] = {
    {"", "", "", M, 0, "", "", M, ""},
    {"MXN", "peso", "pesos", M, 2, "centavo", "centavos", M, " M.N."},
    {"USD", "d\xF3lar", "d\xF3lares", M, 2, "centavo", "centavos", M, ""},
    {"EUR", "euro", "euros", M, 2, "c\xE9ntimo", "c\xE9ntimos", M, ""},
    {"ARS", "peso", "pesos", M, 2, "centavo", "centavos", M, ""},
    {"COP", "peso", "pesos", M, 2, "centavo", "centavos", M, ""},
    {"CLP", "peso", "pesos", M, 0, "", "", M, ""},
    {"PEN", "sol", "soles", M, 2, "c\xE9ntimo", "c\xE9ntimos", M, ""},
    {"GBP", "libra", "libras", F, 2, "penique", "peniques", M, ""},
    {"UYU", "peso", "pesos", M, 2, "cent\xE9simo", "cent\xE9simos", M, ""},
    {"BOB", "boliviano", "bolivianos", M, 2, "centavo", "centavos", M, ""},
    {"PYG", "guaran\xED",
     "guaran\xED"
     "es",
     M, 0, "", "", M, ""},
    {"GTQ", "quetzal", "quetzales", M, 2, "centavo", "centavos", M, ""},
    {"CRC", "col\xF3n", "colones", M, 2, "c\xE9ntimo", "c\xE9ntimos", M, ""},
    {"DOP", "peso", "pesos", M, 2, "centavo", "centavos", M, ""},
    {"CUP", "peso", "pesos", M, 2, "centavo", "centavos", M, ""},
    {"VES", "bol\xEDvar", "bol\xEDvares", M, 2, "c\xE9ntimo", "c\xE9ntimos", M, ""},
    {"NIO", "c\xF3rdoba", "c\xF3rdobas", M, 2, "centavo", "centavos", M, ""},
    {"HNL", "lempira", "lempiras", M, 2, "centavo", "centavos", M, ""},
    {"PAB", "balboa", "balboas", M, 2, "cent\xE9simo", "cent\xE9simos", M, ""},
    // Venezuela's code since the redenomination of 2021; VES stays for the
    // amounts written before it.
    {"VED", "bol\xEDvar", "bol\xEDvares", M, 2, "c\xE9ntimo", "c\xE9ntimos", M, ""},
};

}  // namespace currency_table

#endif
