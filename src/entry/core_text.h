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
// It gives false when open gives null or the words or the fraction cannot
// be allocated, with nothing left allocated.
// Example: ReadCoreAmount(0.25, 2, &core) -> None; WriteCoreText writes
//          "cero 25 / 100".
#ifndef LETRADO_ENTRY_CORE_TEXT_H
#define LETRADO_ENTRY_CORE_TEXT_H

#include <cstddef>

#include "amount/split_amount.h"

enum class CoreRefusal { None, NotANumber, Infinite, ScaledOverflow, TooLarge };

struct CoreAmount {
  bool negative;
  int places;
  AmountParts parts;
};

CoreRefusal ReadCoreAmount(double amount, int places, CoreAmount* core);

using OpenCoreText = char* (*)(std::size_t size, void* context);

bool WriteCoreText(const CoreAmount& core, OpenCoreText open, void* context);

#endif
