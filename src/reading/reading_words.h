// reading_words.h - the words the reader knows, by their keys: the number
// words and scale words of the library's own vocabularies (the Real
// Academia's of rae_vocabulary.h, and the core's of wording/vocabulary.h
// for its scale words), and the few words of a written line that the
// library never writes itself ("son", "exactos", "CTS"); and the
// currencies' nouns, from their table (money/currency_table.h).
//
// FindReadingWord(key) gives the word's entry, or for a key that is no
// word of the grammar an entry whose role is NotAWord (never null). An
// entry tells its role and:
//   Number     value: 1..9 (un, uno, una, dos ... nueve), 10..19, 20,
//              21..29, 30..90 (tens), 100 ("cien", Hundred; "ciento",
//              HundredAnd) or 200..900 (Hundreds, either gender);
//   Noun, CentsNoun
//              currencies, the currencies whose noun (or cents noun) it is,
//              one bit each by their place in CurrencyTable: "pesos" has
//              MXN's, ARS's, COP's, CLP's, UYU's, DOP's and CUP's;
//   Scale      moneyScale, the long scale's block (1 mill\xF3n 10^6 ...
//              6 sextill\xF3n 10^36; 0 for a word past it), coreScale, the
//              core's power of a thousand (2 mill\xF3n, 4 bill\xF3n, 5
//              trill\xF3n ... 12 decill\xF3n; 0 for none), and plural.
// Example: FindReadingWord(KeyOf("trillones")) -> Scale, moneyScale 3,
//          coreScale 5, plural.
#ifndef LETRADO_READING_READING_WORDS_H
#define LETRADO_READING_READING_WORDS_H

#include <cstdint>

#include "reading/word_key.h"

enum class Role : unsigned char {
  NotAWord,    // no word of the grammar: the table's empty slots
  Unit,        // 1..9
  Teen,        // 10..19
  Twenty,      // veinte
  Twenties,    // 21..29
  Tens,        // 30..90
  Hundred,     // cien
  HundredAnd,  // ciento
  Hundreds,    // 200..900
  Thousand,    // mil
  Scale,
  Zero,       // cero
  And,        // y
  With,       // con
  Of,         // de
  Minus,      // menos
  Son,        // son, son:
  Mark,       // M.N., M.E., M/CTE
  CentsTag,   // CTS
  Exactly,    // exactos, exactas
  Noun,       // a currency's, singular or plural
  CentsNoun,  // a currency's cents noun, singular or plural
};

struct ReadingWord {
  WordKey key;
  Role role;
  std::uint16_t value;
  unsigned char moneyScale;
  unsigned char coreScale;
  bool plural;
  std::uint32_t currencies;  // a noun's: bit i for CurrencyTable's entry i
};

// The table, by the key's slot (reading_words.cc): a slot whose key is
// empty holds no word.
constexpr int ReadingSlotBits = 9;
constexpr int ReadingSlotCount = 1 << ReadingSlotBits;

struct ReadingWordTable {
  ReadingWord words[ReadingSlotCount];
};

extern const ReadingWordTable ReadingWords;

constexpr int ReadingSlotOf(const WordKey& key) {
  return static_cast<int>((key.low * 0x9E3779B97F4A7C15ull + key.high * 0xC2B2AE3D27D4EB4Full) >>
                          (64 - ReadingSlotBits));
}

inline const ReadingWord* FindReadingWord(const WordKey& key) {
  for (int slot = ReadingSlotOf(key);; slot = (slot + 1) % ReadingSlotCount) {
    const ReadingWord& word = ReadingWords.words[slot];
    if (word.key == key || word.key.IsEmpty()) return &word;
  }
}

#endif
