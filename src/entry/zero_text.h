// zero_text.h - the result of an amount whose integral part rounds to zero.
//
// MakeZeroText(word, fraction, minus) writes ["menos "] word [fraction] into
// a new movable, zero-filled result block of exactly the text's size plus
// its NUL, and returns the block's handle, unlocked. A missing fraction
// counts as empty. Null when the block cannot be allocated, and when it
// cannot be locked (it is freed again).
// Example: MakeZeroText("cero", " 40 / 100", true) -> "menos cero 40 / 100".
#ifndef LETRADO_ENTRY_ZERO_TEXT_H
#define LETRADO_ENTRY_ZERO_TEXT_H

#include "platform/win32.h"

HGLOBAL MakeZeroText(const char* word, const char* fraction, bool minus);

#endif
