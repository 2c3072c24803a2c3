// zero_text.h - the result text of an amount whose integral part rounds to
// zero: ["menos "] "cero" [fraction].
//
// ZeroTextSize(fraction, minus) is the bytes the text and its NUL take.
// MakeZeroText(text, fraction, minus) writes the text and its NUL at text,
// which holds at least that many bytes, and returns the text's length.
// The fraction is empty when there are no places; without places a negative amount that rounds to
// zero is plain "cero", so the caller passes minus only with places. Example: MakeZeroText(t, " 40
// / 100", true) writes "menos cero 40 / 100",
//          and ZeroTextSize(" 40 / 100", true) is 20.
#ifndef LETRADO_WORDING_ZERO_TEXT_H
#define LETRADO_WORDING_ZERO_TEXT_H

#include <cstddef>
#include <string_view>

std::size_t ZeroTextSize(std::string_view fraction, bool minus);

std::size_t MakeZeroText(char* text, std::string_view fraction, bool minus);

#endif
