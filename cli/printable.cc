/*
 * Escapes bytes for messages, compares ASCII words without regard to case and encodes code points
 * as UTF-8, with no state kept between calls.
 */
#include "printable.h"

#include <algorithm>

namespace letrado_cli {

std::string PrintableText(std::string_view bytes, std::size_t limit, unsigned long long fullSize) {
  static const char HexDigits[] = "0123456789ABCDEF";
  const std::string_view shown = bytes.substr(0, limit);
  std::string text;
  text.reserve(shown.size() + 16);
  for (const char c : shown) {
    // Where char is signed, a byte such as 0xE9 would be negative and its shift could not index
    // HexDigits.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '\\':
        text += "\\\\";
        break;
      case '"':
        text += "\\\"";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\n':
        text += "\\n";
        break;
      default:
        if (byte >= 0x20 && byte < 0x7F) {
          text += c;
        } else {
          text += "\\x";
          text += HexDigits[byte >> 4];
          text += HexDigits[byte & 0xF];
        }
    }
  }
  // The default fullSize of 0 loses to bytes.size(), so a text shown whole gets no suffix.
  const unsigned long long size = std::max<unsigned long long>(fullSize, bytes.size());
  if (shown.size() < size) text += "... (" + std::to_string(size) + " bytes)";
  return text;
}

// Only text is lowered, so an upper-case letter in lowerWord never matches.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (LowerAscii(text[i]) != lowerWord[i]) return false;
  }
  return true;
}

// Each trailing byte carries six bits under the mark 0x80, and the first byte holds the rest under
// a mark that tells the length: 0x20AC gives 0xE2, 0x82, 0xAC.
std::size_t PutUtf8(std::uint32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 4;
}

}  // namespace letrado_cli
