// fraction_text.h - the fraction of an amount as digits over a power of ten.
//
// FormatFractionText(fraction, places) takes the fraction value of
// SplitAmount (a whole double below 10^places, or NaN) and places in
// 0..MaxDecimalPlaces. It returns a heap text (malloc; the caller frees it)
//   " " digits " / 1" zeros
// with exactly `places` digits, padded on the left with "0", and `places`
// zeros after the 1: 2 * places + 5 bytes in a zero-filled buffer of
// 2 * places + 8. A NaN fraction gives all zeros. Places 0 gives no text
// (null), and so does a failed allocation.
// The digits are exact for every places count, also for fractions beyond
// 2^64 (20 places reach 10^20 - 1).
// WriteFractionText(fraction, places, out) writes the same text, without a
// NUL, at out, which holds FractionTextLength(places) bytes, and returns
// its length; places 0 writes nothing. It allocates nothing.
// WriteFractionDigitsText(digits, places, out) writes the same text for
// the fraction given as its `places` decimal digits ('0'..'9', leading
// zeros included): WriteFractionDigitsText("05", 2, out) writes
// " 05 / 100", as WriteFractionText(5.0, 2, out) does.
// FractionTextLength(places) is that text's length, 0 for places 0.
// Example: FormatFractionText(5.0, 2) -> " 05 / 100", and
// FractionTextLength(2) == 9.
#ifndef LETRADO_WORDING_FRACTION_TEXT_H
#define LETRADO_WORDING_FRACTION_TEXT_H

#include <cstddef>

char* FormatFractionText(double fraction, int places);

std::size_t WriteFractionText(double fraction, int places, char* out);

std::size_t WriteFractionDigitsText(const char* digits, int places, char* out);

constexpr std::size_t FractionTextLength(int places) {
  return places > 0 ? 2 * static_cast<std::size_t>(places) + 5 : 0;
}

#endif
