// zero_text.h - the result text of an amount whose integral part rounds to
// zero: ["menos "] word [fraction].
//
// ZeroTextSize(word, fraction, minus) is the bytes the text and its NUL
// take. MakeZeroText(text, word, fraction, minus) writes the text at text,
// which holds at least that many bytes. A missing (null) fraction counts as
// empty.
// Example: MakeZeroText(t, "cero", " 40 / 100", true) writes
//          "menos cero 40 / 100", and ZeroTextSize(...) is 20.
#ifndef LETRADO_ENTRY_ZERO_TEXT_H
#define LETRADO_ENTRY_ZERO_TEXT_H

#include <cstddef>

std::size_t ZeroTextSize(const char* word, const char* fraction, bool minus);

void MakeZeroText(char* text, const char* word, const char* fraction, bool minus);

#endif
