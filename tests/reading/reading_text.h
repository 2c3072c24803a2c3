// reading_text.h - the tests' texts in either encoding.
//
// Cp1252(utf8) turns a UTF-8 text of Latin-1 characters (U+0000..U+00FF,
// the no-break space among them) into Windows-1252 bytes, so that tables
// can be written readably. Example: Cp1252("millón") is "mill\xF3n".
// Utf8(cp1252) is the other way, for the core form's Windows-1252 texts
// and the bytes above 0x9F, which are the Latin-1 letters the words have.
#ifndef LETRADO_TESTS_READING_READING_TEXT_H
#define LETRADO_TESTS_READING_READING_TEXT_H

#include <string>

inline std::string Cp1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size()) {
      const unsigned char trail = static_cast<unsigned char>(utf8[++i]);
      out += static_cast<char>((byte == 0xC3 ? 0xC0 : 0x80) | (trail & 0x3F));
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

inline std::string Utf8(const std::string& cp1252) {
  std::string out;
  for (const char c : cp1252) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

#endif
