// text_encoding.h - the characters of the library's two text encodings, as
// the form and the cheque line read them: Windows-1252, where five bytes
// code nothing, and UTF-8 in its strict form.
//
// IsUndefinedIn1252(byte) is true for 0x81, 0x8D, 0x8F, 0x90 and 0x9D, the
// bytes Windows-1252 leaves undefined: a text holding one is in another
// encoding, and is refused.
//
// ReadUtf8(at, left, &point) gives the length (1..4) of the UTF-8 sequence
// at `at`, which has at most `left` bytes, and its code point; or 0 for one
// that is not valid: an overlong form, a surrogate (U+D800..U+DFFF), above
// U+10FFFF, cut short, a stray continuation byte, C0, C1 or F5..FF. It
// reads the bytes in order and stops at the first that does not belong, so
// in a NUL-terminated text it never reads past the NUL, whatever `left`.
// Example: ReadUtf8("\xC3\xA9", 2, &p) -> 2, p 0xE9 ("é");
//          ReadUtf8("\xC0\xA9", 2, &p) -> 0 (overlong);
//          IsUndefinedIn1252(0x9D) -> true.
#ifndef LETRADO_MONEY_TEXT_ENCODING_H
#define LETRADO_MONEY_TEXT_ENCODING_H

#include <cstddef>

constexpr bool IsUndefinedIn1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

constexpr int ReadUtf8(const unsigned char* at, std::size_t left, unsigned* point) {
  const unsigned lead = at[0];
  int count = 0;
  unsigned value = 0;
  unsigned least = 0;
  if (lead < 0x80) {
    *point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(count) > left) return 0;
  for (int i = 1; i < count; ++i) {
    if ((at[i] & 0xC0) != 0x80) return 0;
    value = value << 6 | (at[i] & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *point = value;
  return count;
}

#endif
