#include "printable.h"

#include <algorithm>

namespace letrado_cli {

std::string PrintableText(std::string_view bytes, std::size_t limit, unsigned long long fullSize) {
  static const char HexDigits[] = "0123456789ABCDEF";
  const std::string_view shown = bytes.substr(0, limit);
  std::string text;
  text.reserve(shown.size() + 16);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '\\': text += "\\\\"; break;
      case '"': text += "\\\""; break;
      case '\t': text += "\\t"; break;
      case '\r': text += "\\r"; break;
      case '\n': text += "\\n"; break;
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
  const unsigned long long size = std::max<unsigned long long>(fullSize, bytes.size());
  if (shown.size() < size) text += "... (" + std::to_string(size) + " bytes)";
  return text;
}

}  // namespace letrado_cli
