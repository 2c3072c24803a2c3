// character_bytes.h - how many bytes the character at the start of a
// NUL-terminated text takes, in the library's two encodings, and whether
// it is one at all.
//
// CharacterBytes(text, utf8) gives:
//   - in Windows-1252 (utf8 false), 1 for any byte but NUL and the five
//     that code no character there, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which
//     give 0: a host that sends them has text in another encoding;
//   - in UTF-8, 1 to 4 for a well-formed sequence in the shortest form,
//     and 0 for anything else: a stray continuation byte, C0/C1 and F5-FF,
//     an overlong form, a surrogate (U+D800..U+DFFF), a code point above
//     U+10FFFF, or a sequence cut short (by the NUL too);
//   - 0 for the NUL that ends the text, in either.
// It reads no byte past the first that is not part of the character, so
// it never reads past the NUL.
// Example: CharacterBytes("\xC3\xA9t", true) -> 2 ("é"),
//          CharacterBytes("\xE9t", false) -> 1, CharacterBytes("\xC0\xA9", true) -> 0.
#ifndef LETRADO_MONEY_CHARACTER_BYTES_H
#define LETRADO_MONEY_CHARACTER_BYTES_H

#include <cstddef>

inline std::size_t CharacterBytes(const char* text, bool utf8) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead == 0) return 0;
  if (!utf8) {
    return lead == 0x81 || lead == 0x8D || lead == 0x8F || lead == 0x90 || lead == 0x9D ? 0 : 1;
  }
  if (lead < 0x80) return 1;
  // The range the second byte may take narrows after E0 (no overlong
  // three-byte form), ED (no surrogate), F0 (no overlong four-byte form)
  // and F4 (nothing past U+10FFFF); every later byte is 80..BF.
  std::size_t count;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  const unsigned char second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < count; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[i]);
    if (next < 0x80 || next > 0xBF) return 0;
  }
  return count;
}

#endif
