/*
 * Maps Windows-1252 bytes to code points and writes them as UTF-8, and recognises the encoding
 * names. EncodeText converts or copies according to an OutputEncoding, the type
 * ParseOutputEncoding gives. No byte value can be refused, since all 256 have a code point here.
 */
#include "cp1252.h"

#include <cstdint>

namespace letrado_cli {
namespace {

// Code points of 0x80..0x9F; the undefined bytes keep their own number.
constexpr std::uint16_t SpecialCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes, enough for code points up to 0xFFFF; the table's largest is 0x2122.
// For example, 0x0192 gives 0xC6 0x92.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Folds only A to Z, whatever the locale; lowerName must already be in lower case.
bool SameNameIgnoringCase(std::string_view name, std::string_view lowerName) {
  if (name.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerName[i]) return false;
  }
  return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // A starting size only: a character can take three bytes, and the string grows if needed.
  out.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    // Where char is signed, 0xE9 would be negative and become a huge code point without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0) {
      AppendUtf8(out, SpecialCodePoints[byte - 0x80]);
    } else {
      AppendUtf8(out, byte);
    }
  }
  return out;
}

std::optional<OutputEncoding> ParseOutputEncoding(std::string_view name) {
  if (SameNameIgnoringCase(name, "utf-8") || SameNameIgnoringCase(name, "utf8")) {
    return OutputEncoding::Utf8;
  }
  if (SameNameIgnoringCase(name, "cp1252") || SameNameIgnoringCase(name, "windows-1252")) {
    return OutputEncoding::Cp1252;
  }
  return std::nullopt;
}

std::string EncodeText(std::string_view text, OutputEncoding encoding) {
  return encoding == OutputEncoding::Utf8 ? Cp1252ToUtf8(text) : std::string(text);
}

}  // namespace letrado_cli
