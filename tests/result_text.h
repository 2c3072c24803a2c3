// result_text.h - reading result blocks as a host does, for the tests.
//
// TakeBlockText(block) locks the block, copies its text (up to its first
// NUL), unlocks and frees it. Spell(amount, places) calls the export and
// takes its text. Utf8(text) turns a Windows-1252 result into UTF-8 so that
// expectations read as Spanish ("diecis\xC3\xA9is"); the vocabulary uses
// only Latin-1 letters, so any byte 0x80..0x9F is kept as '?' and shows.
// ExpectSpelled(cases) checks a table of amounts, places and UTF-8 texts
// through the export, naming the failing row.
#ifndef LETRADO_TESTS_RESULT_TEXT_H
#define LETRADO_TESTS_RESULT_TEXT_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "letrado.h"
#include "platform/win32.h"

inline std::string TakeBlockText(HGLOBAL block) {
  if (block == nullptr) return "<null block>";
  const char* text = static_cast<const char*>(GlobalLock(block));
  std::string copy =
      text == nullptr ? "<unlockable>" : std::string(text, strnlen(text, GlobalSize(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return copy;
}

inline std::string Spell(double amount, int places) {
  return TakeBlockText(TranslateNumberToWords(amount, places));
}

inline std::string Utf8(const std::string& cp1252) {
  std::string out;
  for (unsigned char c : cp1252) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0xA0) {
      out += '?';
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

inline std::string SpellUtf8(double amount, int places) { return Utf8(Spell(amount, places)); }

struct SpellCase {
  double amount;
  int places;
  const char* expected;
};

template <std::size_t Rows>
void ExpectSpelled(const SpellCase (&cases)[Rows]) {
  for (const SpellCase& c : cases) {
    EXPECT_EQ(SpellUtf8(c.amount, c.places), c.expected) << c.amount << " with " << c.places;
  }
}

#endif
