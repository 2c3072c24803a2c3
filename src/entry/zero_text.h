// zero_text.h - the result text of an amount whose integral part rounds to
// zero: ["menos "] word [fraction].
//
// ZeroTextSize(word, fraction, minus) is the bytes the text and its NUL
// take. MakeZeroText(text, word, fraction, minus) writes the text and its
// NUL at text, which holds at least that many bytes, and returns the
// text's length. The fraction is empty when there are no places.
// Example: MakeZeroText(t, "cero", " 40 / 100", true) writes
//          "menos cero 40 / 100", and ZeroTextSize("cero", " 40 / 100", true) is 20.
#ifndef LETRADO_ENTRY_ZERO_TEXT_H
#define LETRADO_ENTRY_ZERO_TEXT_H

#include <cstddef>
#include <string_view>

std::size_t ZeroTextSize(std::string_view word, std::string_view fraction, bool minus);

std::size_t MakeZeroText(char* text, std::string_view word, std::string_view fraction, bool minus);

#endif
