// amount_sentence.h - the words of an integral part that is not zero,
// joined with the sign and the fraction into the whole result text.
//
// SpellGroups(list) fills each group's words and length with GroupToWords
// ("veintiun" above the units). It returns false, with every word freed
// again, when any group's words cannot be allocated: a group left out would
// name another amount. FreeGroupWords(list) frees them, the highest first.
//
// AmountTextSize(list, fractionLength, negative) is the bytes JoinAmountText
// needs with its NUL, counting the plural scale word of every group, so a
// text with singular ones leaves a few zero bytes after its NUL.
// JoinAmountText(text, list, fraction, fractionLength, negative) writes
//   ["menos "] group " " group ... group [fraction]
// at text from the highest group down. Each group is its number word and
// its scale word; a group whose value is 0 (or whose words are empty or
// missing) is left out with its scale word and its blank. For a value of
// exactly one the number word is dropped for the thousands and the
// thousands of millions ("mil", "mil millones"), is "un" from the millions
// up ("un mill\xF3n"), and is the group's own words in the units; the scale
// word is the plural one for a value above one, else the singular one. The
// fraction is the fractionLength bytes at fraction, or nothing when it is
// null.
// Examples: 1 001 -> "mil un"; 1 001 000 000 -> "mil millones un mill\xF3n";
// 21 000 -> "veintiun mil"; 2 000 000 -> "dos millones".
#ifndef LETRADO_WORDING_AMOUNT_SENTENCE_H
#define LETRADO_WORDING_AMOUNT_SENTENCE_H

#include <cstddef>

#include "amount/amount_group.h"

bool SpellGroups(GroupList& list);

void FreeGroupWords(GroupList& list);

std::size_t AmountTextSize(const GroupList& list, std::size_t fractionLength, bool negative);

void JoinAmountText(char* text, const GroupList& list, const char* fraction,
                    std::size_t fractionLength, bool negative);

#endif
