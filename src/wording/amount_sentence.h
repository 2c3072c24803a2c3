// amount_sentence.h - the whole result text of an amount whose integral
// part is not zero, in a new result block.
//
// MakeAmountText(integral, negative, fraction) cuts the integral part into
// groups, spells each one (GroupToWords, "veintiun" above the units), joins
// them with JoinAmountText and frees the group words again. It returns the
// result block's handle, or null when the integral part gives no groups
// (it must lie in 1..LargestWordedIntegral), when the words of any group
// cannot be allocated, or when the block cannot be allocated or locked.
//
// JoinAmountText(list, fraction, negative) writes
//   ["menos "] group " " group ... group [fraction]
// from the highest group down. Each group is its number word and its scale
// word; a group whose value is 0 (or whose words are missing) is left out
// with its scale word and its blank. For a value of exactly one the number
// word is dropped for the thousands and the thousands of millions ("mil",
// "mil millones"), is "un" from the millions up ("un mill\xF3n"), and is the
// group's own words in the units; the scale word is the plural one for a
// value above one, else the singular one. The block is movable and
// zero-filled, sized for the plural scale words; null when it cannot be
// allocated, and when it cannot be locked (it is freed again).
// Examples: 1 001 -> "mil un"; 1 001 000 000 -> "mil millones un mill\xF3n";
// 21 000 -> "veintiun mil"; 2 000 000 -> "dos millones".
#ifndef LETRADO_WORDING_AMOUNT_SENTENCE_H
#define LETRADO_WORDING_AMOUNT_SENTENCE_H

#include "amount/amount_group.h"
#include "platform/win32.h"

HGLOBAL MakeAmountText(double integral, bool negative, const char* fraction);

HGLOBAL JoinAmountText(const GroupList& list, const char* fraction, bool negative);

#endif
