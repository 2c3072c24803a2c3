/*
 * cp1252.h - turn the library's Windows-1252 text into the bytes to print.
 *
 * Cp1252ToUtf8(text)
 *   Takes Windows-1252 bytes and gives the same characters in UTF-8. ASCII
 *   is copied, 0xA0..0xFF are U+00A0..U+00FF ("\xE9" -> "\xC3\xA9", é), and
 *   0x80..0x9F are the code page's specials ("\x80" -> "\xE2\x82\xAC", €;
 *   "\x99" -> "\xE2\x84\xA2", ™). The five bytes the code page leaves
 *   undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the
 *   same number, as Windows itself converts them, so no byte is lost.
 *
 * ParseOutputEncoding(name)
 *   "utf-8" (also "utf8") or "cp1252" (also "windows-1252"), in any case;
 *   anything else gives nothing.
 *
 * EncodeText(text, encoding)
 *   The Windows-1252 text as UTF-8, or unchanged for OutputEncoding::Cp1252.
 */
#ifndef LETRADO_CLI_CP1252_H
#define LETRADO_CLI_CP1252_H

#include <optional>
#include <string>
#include <string_view>

namespace letrado_cli {

enum class OutputEncoding { Utf8, Cp1252 };

std::string Cp1252ToUtf8(std::string_view text);
std::optional<OutputEncoding> ParseOutputEncoding(std::string_view name);
std::string EncodeText(std::string_view text, OutputEncoding encoding);

}  // namespace letrado_cli

#endif
