// letter_case.h - the letters of the library's texts and their capitals:
// UPPER's mapping, and the cases people print, CAPITALIZE and TITLE.
//
// A letter is a-z, A-Z, \xE0-\xFE but \xF7, \xC0-\xDE but \xD7, \x9A \x9C
// \x9E \xFF and \x8A \x8C \x8E \x9F (s, oe, z and y with their marks) in
// Windows-1252, or the same characters in UTF-8. Raising a small letter is
// UPPER's mapping: a-z and \xE0-\xFE (but \xF7) 0x20 down, \x9A \x9C \x9E
// 0x10 down, \xFF to \x9F; in UTF-8 the same characters, each small letter
// and its capital both two bytes long (U+00FF to U+0178). Nothing changes
// length, so every call works in place on a finished text.
//
// Capital1252(byte) is the capital of a Windows-1252 byte (the byte itself
// for any other), CapitalPoint(point) the same for a code point that
// UTF-8 names.
//
// RaiseLetters(bytes, length, utf8) raises every small letter of the span.
// RaiseFirstLetter(bytes, length, utf8) raises the span's first letter if
// it is small; the rest is left as it is.
// TitleLetters(bytes, length, utf8) does that in each run of bytes between
// blanks (0x20), but leaves a run that is exactly one of the joining words
// "y e o u de del con a al el la los las en por", in small letters, unless
// it is the first run holding anything.
// ApplyLetterCase(options, bytes, length, utf8) is the text's case last:
// LETRADO_MONEY_CAPITALIZE is RaiseFirstLetter over the whole text,
// LETRADO_MONEY_TITLE is TitleLetters; nothing without either.
// Example: RaiseFirstLetter("(un mil quinientos)") -> "(Un mil quinientos)";
//          TitleLetters("quince de marzo de dos mil") ->
//            "Quince de Marzo de Dos Mil";
//          TitleLetters("de pesos") -> "De Pesos".
//
// The spans are whole characters of a valid text in their encoding (the
// library writes them, or checked the form they come from).
#ifndef LETRADO_NUMBERS_LETTER_CASE_H
#define LETRADO_NUMBERS_LETTER_CASE_H

#include <cstddef>

#include "letrado_money.h"

constexpr unsigned Capital1252(unsigned byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 0x20;
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return byte - 0x20;
  if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return byte - 0x10;
  if (byte == 0xFF) return 0x9F;
  return byte;
}

constexpr unsigned CapitalPoint(unsigned point) {
  if (point < 0x80 || (point >= 0xE0 && point <= 0xFE)) return Capital1252(point);
  if (point == 0xFF) return 0x178;
  if (point == 0x161 || point == 0x153 || point == 0x17E) return point - 1;
  return point;
}

void RaiseLetters(char* bytes, std::size_t length, bool utf8);

void RaiseFirstLetter(char* bytes, std::size_t length, bool utf8);

void TitleLetters(char* bytes, std::size_t length, bool utf8);

void ApplyCapitals(unsigned options, char* bytes, std::size_t length, bool utf8);

// Most texts take neither case: the test is made where the call is.
inline void ApplyLetterCase(unsigned options, char* bytes, std::size_t length, bool utf8) {
  if ((options & (LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE)) != 0) {
    ApplyCapitals(options, bytes, length, utf8);
  }
}

#endif
