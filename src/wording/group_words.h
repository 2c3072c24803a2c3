// group_words.h - the Spanish words for one base-1000 group.
//
// GroupToWords(value, aboveUnits) takes a group value 0..999 and whether the
// group stands above the units group (k > 0). It returns a heap text
// (malloc, exactly its length + 1 bytes; the caller frees it) and its
// length, or a null text (length 0) when that allocation fails. The value 0
// gives an empty text.
//   hundreds   "cien" for exactly 100, "ciento" for 101..199, otherwise
//              HundredsWords; then " " when tens or units follow.
//   from 30    TensWords, then " y " before a units digit.
//   last two   20..29 from OnesWords, except 21 above the units, which is
//              "veintiun" (it stands before "mil", "millones", ...);
//              10..19 from OnesWords; a lone units digit from OnesWords,
//              so a final 1 is "un" in every group: 31 is "treinta y un".
// Examples: 456 -> "cuatrocientos cincuenta y seis"; 121 -> "ciento
// veintiuno", or "ciento veintiun" above the units; 101 -> "ciento un".
// No text begins or ends with a blank or holds two blanks together; the
// longest is MaxGroupWordsLength, 32 bytes.
// GroupWordsOf(value, aboveUnits) is the same words in place, in the
// library's constant table: nothing to allocate or free, and no NUL after
// them. GroupToWords is a heap copy of them.
#ifndef LETRADO_WORDING_GROUP_WORDS_H
#define LETRADO_WORDING_GROUP_WORDS_H

#include <cstddef>
#include <string_view>

constexpr std::size_t MaxGroupWordsLength = 32;

struct GroupWords {
  char* text;
  std::size_t length;
};

GroupWords GroupToWords(unsigned value, bool aboveUnits);

std::string_view GroupWordsOf(unsigned value, bool aboveUnits);

#endif
