// zero_text.h - the result text of an amount whose integral part rounds to
// zero: ["menos "] word [fraction].
//
// ZeroTextSize(word, fractionLength, minus) is the bytes the text and its
// NUL take. MakeZeroText(text, word, fraction, fractionLength, minus) writes
// the text at text, which holds at least that many bytes. The fraction is
// the fractionLength bytes at fraction; a missing (null) one counts as
// empty.
// Example: MakeZeroText(t, "cero", " 40 / 100", 9, true) writes
//          "menos cero 40 / 100", and ZeroTextSize("cero", 9, true) is 20.
#ifndef LETRADO_ENTRY_ZERO_TEXT_H
#define LETRADO_ENTRY_ZERO_TEXT_H

#include <cstddef>

std::size_t ZeroTextSize(const char* word, std::size_t fractionLength, bool minus);

void MakeZeroText(char* text, const char* word, const char* fraction, std::size_t fractionLength,
                  bool minus);

#endif
