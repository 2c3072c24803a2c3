// amount_sentence.h - the words of an integral part that is not zero,
// joined with the sign and the fraction into the whole result text.
//
// An AmountGroup is one group of the integral part with its words: its
// value 0..999 and the words GroupToWords gives it (a heap text and its
// length; empty for the value 0). SpellGroups(list, spelled) spells every
// group of the list ("veintiun" above the units) into spelled, units first.
// It returns false, with every word freed again, when any group's words
// cannot be allocated: a group left out would name another amount, so a
// list that returned true has the words of every group.
// FreeGroupWords(spelled) frees them, the highest first.
// SpellGroupsInPlace(list, spelled) gives every group the same words in
// place, in the constant table of group_words.h: it allocates nothing and
// cannot fail, and its words are never freed. The core's buffer call
// spells with it; the export keeps a heap block a group.
//
// AmountTextSize(spelled, fractionLength, negative) is the bytes
// JoinAmountText needs with its NUL, counting the plural scale word of every
// group, so a text with singular ones leaves a few zero bytes after its NUL.
// JoinAmountText(text, spelled, fraction, negative) writes
//   ["menos "] group " " group ... group [fraction]
// at text from the highest group down, and its NUL, and returns the text's
// length. Each group is its number word and its scale word; a group whose
// value is 0 is left out with its scale word and its blank. For a value of
// exactly one the number word is dropped where the scale stands alone
// (ScaleWords' oneStandsAlone: "mil", "mil millones"), is "un" at the
// other scales ("un mill\xF3n"), and is the group's own words in the units;
// the scale word is the plural one for a value above one, else the
// singular one. The fraction (empty for no places) is the last piece.
// Examples: 1 001 -> "mil un"; 1 001 000 000 -> "mil millones un mill\xF3n";
// 21 000 -> "veintiun mil"; 2 000 000 -> "dos millones".
#ifndef LETRADO_WORDING_AMOUNT_SENTENCE_H
#define LETRADO_WORDING_AMOUNT_SENTENCE_H

#include <cstddef>
#include <string_view>

#include "amount/group_list.h"

struct AmountGroup {
  unsigned value;
  const char* words;
  std::size_t length;  // the bytes of words
};

struct SpelledGroups {
  AmountGroup groups[MaxGroups];
  int count;
};

bool SpellGroups(const GroupList& list, SpelledGroups& spelled);

void FreeGroupWords(SpelledGroups& spelled);

void SpellGroupsInPlace(const GroupList& list, SpelledGroups& spelled);

std::size_t AmountTextSize(const SpelledGroups& spelled, std::size_t fractionLength, bool negative);

std::size_t JoinAmountText(char* text, const SpelledGroups& spelled, std::string_view fraction,
                           bool negative);

#endif
