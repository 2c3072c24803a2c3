// core_text.h - the steps of TranslateNumberToWords without the result
// block: whether an amount has words at a number of places, and its text
// written into room that the caller opens. The export, and letrado_money's
// cause and buffer calls for the core form, are these steps, so they never
// disagree.
//
// ReadCoreAmount(amount, places, &core) clamps places to 0..20, takes the
// sign (NaN counts as negative, -0.0 does not) and rounds the magnitude
// (split_amount.h). It gives CoreRefusal::None and the parts, or why the
// amount has no words: NaN, an infinity, a scaled value amount * 10^places
// that overflows (1e300 at 10 places), an integral part of 10^39 or more.
// The floating-point state must be the library's (fp_guard.h).
//
// WriteCoreText(core, open, context) writes the text of an amount that
// read: open(size, context) gives room for `size` bytes (an upper bound of
// the text and its NUL), or null; the text and its NUL are written there.
// It gives the text's length (never 0: every text has a word), or 0 when
// open gives null or the words or the fraction cannot be allocated, with
// nothing left allocated.
// WriteCoreTextInPlace(core, open, context) writes the same bytes with no
// heap block: the fraction on the stack, every group's words read in place
// from the constant table. It gives 0 only when open gives null. The
// export keeps WriteCoreText's blocks; the buffer call, where an
// allocation costs more than the words, takes this one.
// WriteCoreWordsInPlace(negative, places, groups, fraction, open,
// context) is the last step of WriteCoreTextInPlace for an amount already
// rounded, from whatever it was read: its integral part in groups
// (group_list.h; a count of 0 is zero) and its fraction text
// (fraction_text.h, empty for places 0), with the core's sign rule: "menos
// " before a negative amount, but for one whose integral part is zero
// without places. The core form of a typed decimal (SpellDecimal) is
// written by it, so the two never word an amount differently.
// Example: ReadCoreAmount(0.25, 2, &core) -> None; WriteCoreText writes
//          "cero 25 / 100" and gives 13.
#ifndef LETRADO_ENTRY_CORE_TEXT_H
#define LETRADO_ENTRY_CORE_TEXT_H

#include <cstddef>
#include <string_view>

#include "amount/group_list.h"
#include "amount/split_amount.h"

enum class CoreRefusal { None, NotANumber, Infinite, ScaledOverflow, TooLarge };

struct CoreAmount {
  bool negative;
  int places;
  AmountParts parts;
};

CoreRefusal ReadCoreAmount(double amount, int places, CoreAmount* core);

using OpenCoreText = char* (*)(std::size_t size, void* context);

std::size_t WriteCoreText(const CoreAmount& core, OpenCoreText open, void* context);

std::size_t WriteCoreTextInPlace(const CoreAmount& core, OpenCoreText open, void* context);

std::size_t WriteCoreWordsInPlace(bool negative, int places, const GroupList& groups,
                                  std::string_view fraction, OpenCoreText open, void* context);

#endif
