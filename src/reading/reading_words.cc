#include "reading/reading_words.h"

#include <string_view>

#include "money/currency_table.h"
#include "money/rae_vocabulary.h"
#include "wording/vocabulary.h"

namespace {

constexpr WordKey KeyOfView(std::string_view text) { return KeyOf(text.data(), text.size()); }

// The words a line has beside its numbers and nouns. "y" is the one the
// numbers are written with; the rest are the line's own: the sign, "de"
// after whole millions, "con" before the cents, and the marks people
// print before or after the amount.
struct LineWord {
  const char* text;
  Role role;
};

constexpr LineWord LineWords[] = {
    {"con", Role::With},        {"de", Role::Of},           {"menos", Role::Minus},
    {"son", Role::Son},         {"son:", Role::Son},        {"m.n.", Role::Mark},
    {"m.e.", Role::Mark},       {"m/cte", Role::Mark},      {"cts", Role::CentsTag},
    {"exactos", Role::Exactly}, {"exactas", Role::Exactly},
};

constexpr int SlotCount = ReadingSlotCount;
constexpr int SlotOf(const WordKey& key) { return ReadingSlotOf(key); }

struct WordTable {
  ReadingWord words[SlotCount] = {};
  bool used[SlotCount] = {};
  int count = 0;
  bool consistent = true;  // no key given two meanings

  constexpr ReadingWord* Find(const WordKey& key) {
    for (int slot = SlotOf(key);; slot = (slot + 1) % SlotCount) {
      if (!used[slot]) return nullptr;
      if (words[slot].key == key) return &words[slot];
    }
  }

  constexpr void Add(const WordKey& key, Role role, int value) {
    if (key.IsEmpty()) {
      consistent = false;
      return;
    }
    if (ReadingWord* word = Find(key)) {
      // The same word from two tables ("uno" is the standalone one and the
      // one of One) must mean the same.
      if (word->role != role || word->value != value) consistent = false;
      return;
    }
    if (count == SlotCount / 2) {
      consistent = false;
      return;
    }
    int slot = SlotOf(key);
    while (used[slot]) slot = (slot + 1) % SlotCount;
    used[slot] = true;
    words[slot] = {key, role, static_cast<std::uint16_t>(value), 0, 0, false, 0};
    ++count;
  }

  // A currency's noun (or cents noun), shared with the currencies that
  // have it already.
  constexpr void AddNoun(const WordKey& key, Role role, int currency) {
    if (key.IsEmpty()) return;  // the bare number's, and no cents
    ReadingWord* word = Find(key);
    if (word == nullptr) {
      Add(key, role, 0);
      word = Find(key);
      if (word == nullptr) return;
    }
    if (word->role != role) consistent = false;
    word->currencies |= std::uint32_t{1} << currency;
  }

  // A scale word of the long scale (block) or of the core's (power of a
  // thousand); "mill\xF3n" is both.
  constexpr void AddScale(const WordKey& key, bool plural, int block, int power) {
    ReadingWord* word = Find(key);
    if (word == nullptr) {
      Add(key, Role::Scale, 0);
      word = Find(key);
      if (word == nullptr) return;
      word->plural = plural;
    }
    if (word->role != Role::Scale || word->plural != plural) {
      consistent = false;
      return;
    }
    if (block != 0) word->moneyScale = static_cast<unsigned char>(block);
    if (power != 0) word->coreScale = static_cast<unsigned char>(power);
  }
};

constexpr WordTable MakeTable() {
  WordTable table;
  for (int form = 0; form < 3; ++form) {
    table.Add(KeyOf(rae::One[form]), Role::Unit, 1);
    table.Add(KeyOf(rae::TwentyOne[form]), Role::Twenties, 21);
  }
  for (int n = 1; n < 30; ++n) {
    const Role role = n < 10    ? Role::Unit
                      : n < 20  ? Role::Teen
                      : n == 20 ? Role::Twenty
                                : Role::Twenties;
    table.Add(KeyOf(rae::Ones[n]), role, n);
  }
  for (int t = 3; t < 10; ++t) table.Add(KeyOf(rae::Tens[t]), Role::Tens, 10 * t);
  table.Add(KeyOf(rae::HundredAlone), Role::Hundred, 100);
  for (int gender = 0; gender < 2; ++gender) {
    table.Add(KeyOf(rae::Hundreds[gender][1]), Role::HundredAnd, 100);
    for (int h = 2; h < 10; ++h)
      table.Add(KeyOf(rae::Hundreds[gender][h]), Role::Hundreds, 100 * h);
  }
  table.Add(KeyOf(rae::Thousand[0]), Role::Thousand, 1000);
  table.Add(KeyOf(rae::Zero), Role::Zero, 0);
  table.Add(KeyOf(rae::TensAndUnit), Role::And, 0);
  for (const LineWord& word : LineWords) {
    table.Add(KeyOfView(word.text), word.role, 0);
  }
  for (int block = 1; block < BlockCount; ++block) {
    table.AddScale(KeyOf(rae::ScaleSingular[block]), false, block, 0);
    table.AddScale(KeyOf(rae::ScalePlural[block]), true, block, 0);
  }
  constexpr int currencies =
      static_cast<int>(sizeof currency_table::Table / sizeof currency_table::Table[0]);
  static_assert(currencies <= 32, "a noun's currencies are bits of 32");
  for (int i = 0; i < currencies; ++i) {
    const Currency& currency = currency_table::Table[i];
    table.AddNoun(KeyOf(currency.singular), Role::Noun, i);
    table.AddNoun(KeyOf(currency.plural), Role::Noun, i);
    table.AddNoun(KeyOf(currency.centsSingular), Role::CentsNoun, i);
    table.AddNoun(KeyOf(currency.centsPlural), Role::CentsNoun, i);
  }
  // The core's own words of one word (not "mil" and "mil millones", which
  // its reader takes as the numbers' "mil").
  for (int power = 2; power < ScaleWordCount; ++power) {
    if (ScaleWords[power].oneStandsAlone) continue;
    table.AddScale(KeyOfView(ScaleWords[power].singular), false, 0, power);
    table.AddScale(KeyOfView(ScaleWords[power].plural), true, 0, power);
  }
  return table;
}

constexpr WordTable Table = MakeTable();
static_assert(Table.consistent, "a reading word is empty, has two meanings, or the table is full");

constexpr ReadingWordTable MakeReadingWords() {
  ReadingWordTable words{};
  for (int slot = 0; slot < SlotCount; ++slot) words.words[slot] = Table.words[slot];
  return words;
}

}  // namespace

constexpr ReadingWordTable ReadingWords = MakeReadingWords();
