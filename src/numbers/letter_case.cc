/*
 * Raises letters in place, walking a span one character at a time and writing each capital over
 * its small letter in the same number of bytes. The span's encoding must match the utf8 flag,
 * since that decides both how characters are cut and which mapping applies. Titles are built from
 * the single-letter case: each run between blanks is handed to RaiseFirstLetter unless it is a
 * joining word.
 */
#include "numbers/letter_case.h"

#include <cstring>

#include "letrado_money.h"

namespace {

constexpr bool IsLetter1252(unsigned byte) {
  // Setting 0x20 folds A-Z onto a-z, so one range test covers both.
  if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') return true;
  // 0xD7 and 0xF7 are the multiplication and division signs. 0xDF has no capital in this mapping,
  // so it is not counted and a search for the first letter goes on past it.
  if (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7 && byte != 0xDF) return true;
  return byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9F || byte == 0x9A ||
         byte == 0x9C || byte == 0x9E;
}

constexpr bool IsLetterPoint(unsigned point) {
  // Below 0x100 the code points are Latin-1's, which agrees with
  // Windows-1252 but for 0x80..0x9F, control characters there.
  if (point < 0x80 || (point >= 0xC0 && point <= 0xFF)) return IsLetter1252(point);
  if (point < 0x100) return false;
  // The letters Windows-1252 keeps in 0x80..0x9F, under their Unicode points: byte 0x9A is U+0161,
  // 0x9F is U+0178.
  return point == 0x160 || point == 0x161 || point == 0x152 || point == 0x153 || point == 0x17D ||
         point == 0x17E || point == 0x178;
}

// One character of the span: its code (the byte in Windows-1252) and its
// bytes.
struct Character {
  unsigned point;
  std::size_t size;
};

Character ReadCharacter(const char* at, std::size_t left, bool utf8) {
  const unsigned lead = static_cast<unsigned char>(at[0]);
  if (!utf8 || lead < 0x80) return {lead, 1};
  std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Keeps a sequence cut short by the end of the span from being read past it.
  if (size > left) size = left;
  // The shift leaves the lead's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3 B1
  // gives 3, then 3 << 6 | 0x31, which is 0xF1.
  unsigned point = lead & (0x3F >> (size - 1));
  for (std::size_t i = 1; i < size; ++i) {
    point = point << 6 | (static_cast<unsigned char>(at[i]) & 0x3F);
  }
  return {point, size};
}

// Writes the capital of the character at `at` over it: the same number of
// bytes, since every letter and its capital have the same length.
void Raise(char* at, Character character, bool utf8) {
  const unsigned capital = utf8 ? CapitalPoint(character.point) : Capital1252(character.point);
  if (capital == character.point) return;
  if (character.size == 1) {
    at[0] = static_cast<char>(capital);
  } else {
    // Two bytes are enough, because beyond ASCII CapitalPoint changes only points that take two,
    // to capitals that do too. 0xF1 becomes 0xD1, written C3 91.
    at[0] = static_cast<char>(0xC0 | capital >> 6);
    at[1] = static_cast<char>(0x80 | (capital & 0x3F));
  }
}

bool IsLetter(Character character, bool utf8) {
  return utf8 ? IsLetterPoint(character.point) : IsLetter1252(character.point);
}

constexpr const char* JoiningWords[] = {"y",  "e",  "o",  "u",   "de",  "del", "con", "a",
                                        "al", "el", "la", "los", "las", "en",  "por"};

bool IsJoiningWord(const char* run, std::size_t length) {
  for (const char* word : JoiningWords) {
    // The lengths are compared first, so memcmp stays within the word. The match is exact: "(de"
    // or "De" is not a joining word.
    if (std::strlen(word) == length && std::memcmp(word, run, length) == 0) return true;
  }
  return false;
}

}  // namespace

void RaiseLetters(char* bytes, std::size_t length, bool utf8) {
  for (std::size_t at = 0; at < length;) {
    const Character character = ReadCharacter(bytes + at, length - at, utf8);
    Raise(bytes + at, character, utf8);
    at += character.size;
  }
}

void RaiseFirstLetter(char* bytes, std::size_t length, bool utf8) {
  for (std::size_t at = 0; at < length;) {
    const Character character = ReadCharacter(bytes + at, length - at, utf8);
    // Stops at the first letter even if it is already a capital; brackets and digits before it are
    // passed over.
    if (IsLetter(character, utf8)) {
      Raise(bytes + at, character, utf8);
      return;
    }
    at += character.size;
  }
}

void TitleLetters(char* bytes, std::size_t length, bool utf8) {
  bool first = true;
  for (std::size_t start = 0; start < length;) {
    std::size_t end = start;
    while (end < length && bytes[end] != ' ') ++end;
    // Two blanks in a row make an empty run, which must not use up the first-run exception.
    if (end != start) {
      if (first || !IsJoiningWord(bytes + start, end - start)) {
        RaiseFirstLetter(bytes + start, end - start, utf8);
      }
      first = false;
    }
    // Steps over the blank; after the last run this is length + 1, which still ends the loop.
    start = end + 1;
  }
}

void ApplyCapitals(unsigned options, char* bytes, std::size_t length, bool utf8) {
  if ((options & LETRADO_MONEY_CAPITALIZE) != 0) RaiseFirstLetter(bytes, length, utf8);
  if ((options & LETRADO_MONEY_TITLE) != 0) TitleLetters(bytes, length, utf8);
}
