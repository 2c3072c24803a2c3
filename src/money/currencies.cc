#include "money/currencies.h"

#include <cstdint>

namespace {

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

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
constexpr Currency Table[] = {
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

constexpr int TableSize = static_cast<int>(sizeof Table / sizeof Table[0]);

// The words write a fraction as cents or not at all (" NN/100", "con
// veinti\xFAn centavos"): a currency of other places would need them.
constexpr bool PlacesAreCentsOrNone() {
  for (const Currency& currency : Table) {
    if (currency.places != 0 && currency.places != CentsPlaces) return false;
  }
  return true;
}
static_assert(PlacesAreCentsOrNone(), "a currency has places other than 0 or 2");

// "MXN USD ... VED": the codes in the table's order, blank-separated.
struct CodeList {
  char text[4 * TableSize];
};

constexpr CodeList MakeCodeList() {
  CodeList list{};
  int at = 0;
  for (int i = 1; i < TableSize; ++i) {
    if (i > 1) list.text[at++] = ' ';
    for (int k = 0; k < 3; ++k) list.text[at++] = Table[i].code[k];
  }
  return list;
}

constexpr CodeList Codes = MakeCodeList();

// A three-letter code as one number, for the switch below.
constexpr std::uint32_t Key(const char* code) {
  return std::uint32_t{static_cast<unsigned char>(code[0])} << 16 |
         std::uint32_t{static_cast<unsigned char>(code[1])} << 8 |
         static_cast<unsigned char>(code[2]);
}

// The codes hash to distinct slots of 32 by one multiplication (a
// multiplier found by trying odd numbers in turn): a code is found by its
// slot and one comparison, and any other three bytes fail that comparison.
constexpr std::uint32_t HashMultiplier = 224217;
constexpr int HashBits = 5;

constexpr std::uint32_t Slot(std::uint32_t key) {
  return (key * HashMultiplier) >> (32 - HashBits);
}

struct SlotTable {
  unsigned char index[1 << HashBits];  // 0, the bare number's entry, for none
  bool distinct;
};

constexpr SlotTable MakeSlots() {
  SlotTable slots{};
  slots.distinct = true;
  for (int i = 1; i < TableSize; ++i) {
    const std::uint32_t slot = Slot(Key(Table[i].code));
    if (slots.index[slot] != 0) slots.distinct = false;
    slots.index[slot] = static_cast<unsigned char>(i);
  }
  return slots;
}

constexpr SlotTable Slots = MakeSlots();
static_assert(Slots.distinct, "two codes share a slot: choose another multiplier");

}  // namespace

const Currency* FindCurrency(const char* code) {
  if (code == nullptr) return nullptr;
  if (code[0] == '\0') return &Table[0];
  if (code[1] == '\0' || code[2] == '\0' || code[3] != '\0') return nullptr;
  const std::uint32_t key = Key(code);
  // The bare number's key is 0, which no code of three bytes has.
  const Currency& currency = Table[Slots.index[Slot(key)]];
  return Key(currency.code) == key ? &currency : nullptr;
}

const char* CurrencyCodes() { return Codes.text; }

const Currency* CurrencyTable(int* count) {
  *count = TableSize;
  return Table;
}
