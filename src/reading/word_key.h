// word_key.h - a word as the reader compares it: folded to lower-case
// ASCII, so that "MILL\xD3N", "Millon" and "mill\xF3n" are one word.
//
// FoldedLetter(byte) is a Windows-1252 byte as the words are compared: A-Z
// lowered, the vowels and y with an acute accent or a diaeresis (\xE1 \xE9
// \xED \xF3 \xFA \xFD, \xE4 \xEB \xEF \xF6 \xFC \xFF and their capitals)
// without it, every other printable ASCII byte as it is, and 0 for any
// other byte (a control byte, \xF1, a letter with another mark): no word
// of the grammar has those, so a word holding one is no word of it.
//
// WordKey holds up to KeyBytes folded bytes, zero-padded, as two numbers:
// two keys are equal exactly when the folded words are. The empty key
// (both zero) is the key of no word: a word longer than KeyBytes or with a
// byte that folds to 0 gets it, and no entry of the tables has it.
// KeyOf(word) is the key of a table's word (Windows-1252, leading and
// trailing blanks left off: " mill\xF3n" is "millon"); KeyOfWord(word) the
// same for a word with no blanks around it, by a table of the folded
// bytes, for the calls that run while a line is read.
// Example: KeyOf("veinti\xFAn") == KeyOf("VEINTIUN") == KeyOf("Veinti\xDAn").
#ifndef LETRADO_READING_WORD_KEY_H
#define LETRADO_READING_WORD_KEY_H

#include <cstddef>
#include <cstdint>

#include "money/money_text.h"

constexpr std::size_t KeyBytes = 16;

struct WordKey {
  std::uint64_t low = 0;   // folded bytes 0..7, the first in the lowest bits
  std::uint64_t high = 0;  // folded bytes 8..15

  constexpr bool operator==(const WordKey& other) const {
    return low == other.low && high == other.high;
  }
  constexpr bool operator!=(const WordKey& other) const { return !(*this == other); }
  constexpr bool IsEmpty() const { return low == 0 && high == 0; }
};

constexpr char FoldedLetter(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte | 0x20);
  if (byte > 0x20 && byte < 0x7F) return static_cast<char>(byte);
  switch (byte | 0x20) {
    case 0xE1:
    case 0xE4:
      return 'a';
    case 0xE9:
    case 0xEB:
      return 'e';
    case 0xED:
    case 0xEF:
      return 'i';
    case 0xF3:
    case 0xF6:
      return 'o';
    case 0xFA:
    case 0xFC:
      return 'u';
    case 0xFD:
    case 0xFF:
      return 'y';
    default:
      // \x9F is the capital of \xFF in Windows-1252.
      return byte == 0x9F ? 'y' : 0;
  }
}

// Builds a key a folded byte at a time.
struct KeyBuilder {
  WordKey key;
  std::size_t length = 0;
  bool valid = true;

  constexpr void Put(char folded) {
    if (folded == 0 || length == KeyBytes) {
      valid = false;
      return;
    }
    const std::uint64_t bits = std::uint64_t{static_cast<unsigned char>(folded)}
                               << (8 * (length % 8));
    if (length < 8) {
      key.low |= bits;
    } else {
      key.high |= bits;
    }
    ++length;
  }
  constexpr WordKey Key() const { return valid ? key : WordKey{}; }
};

constexpr WordKey KeyOf(const char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  while (length > first && text[length - 1] == ' ') --length;
  KeyBuilder builder;
  for (std::size_t i = first; i < length; ++i) {
    builder.Put(FoldedLetter(static_cast<unsigned char>(text[i])));
  }
  return builder.Key();
}

constexpr WordKey KeyOf(const Word& word) { return KeyOf(word.text, word.length); }

// FoldedLetter of every byte, for the reads that run while a call runs.
struct FoldTable {
  char folded[256];
};

constexpr FoldTable MakeFoldTable() {
  FoldTable table{};
  for (int byte = 0; byte < 256; ++byte) {
    table.folded[byte] = FoldedLetter(static_cast<unsigned char>(byte));
  }
  return table;
}

inline constexpr FoldTable Cp1252Folding = MakeFoldTable();

// KeyOf(word) for a table's word without blanks around it, by the table:
// its padded bytes folded whole (a zero folds to zero).
inline WordKey KeyOfWord(const Word& word) {
  static_assert(WordBytes == KeyBytes, "a word's padded bytes are a key's");
  WordKey key;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto low = static_cast<unsigned char>(word.text[i]);
    const auto high = static_cast<unsigned char>(word.text[i + 8]);
    key.low |= std::uint64_t{static_cast<unsigned char>(Cp1252Folding.folded[low])} << (8 * i);
    key.high |= std::uint64_t{static_cast<unsigned char>(Cp1252Folding.folded[high])} << (8 * i);
  }
  return key;
}

#endif
