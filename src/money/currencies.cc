#include "money/currencies.h"

#include <cstdint>

#include "money/currency_table.h"

namespace {

using currency_table::Table;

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
