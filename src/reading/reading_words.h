// reading_words.h - the words the reader knows, by their keys: the number
// words and scale words of the library's own vocabularies (the Real
// Academia's of rae_vocabulary.h, and the core's of wording/vocabulary.h
// for its scale words), and the few words of a written line that the
// library never writes itself ("son", "exactos", "CTS").
//
// FindReadingWord(key) gives the word's entry, or null for a key that is
// no word of the grammar (a currency's noun among them: those are the
// currency's, currencies.h). An entry tells its role and:
//   Number     value: 1..9 (un, uno, una, dos ... nueve), 10..19, 20,
//              21..29, 30..90 (tens), 100 ("cien", Hundred; "ciento",
//              HundredAnd) or 200..900 (Hundreds, either gender);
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
  Zero,      // cero
  And,       // y
  With,      // con
  Of,        // de
  Minus,     // menos
  Son,       // son, son:
  Mark,      // M.N., M.E., M/CTE
  CentsTag,  // CTS
  Exactly,   // exactos, exactas
};

struct ReadingWord {
  WordKey key;
  Role role;
  std::uint16_t value;
  unsigned char moneyScale;
  unsigned char coreScale;
  bool plural;
};

const ReadingWord* FindReadingWord(const WordKey& key);

#endif
