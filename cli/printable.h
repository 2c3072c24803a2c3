/*
 * printable.h - show untrusted input bytes safely inside a message, and the
 * few byte-level text helpers the command's other units share.
 *
 * PrintableText(bytes, limit, fullSize)
 *   Takes any bytes (NULs, control bytes, invalid UTF-8, a megabyte line) and
 *   gives a one-line ASCII text fit for standard error: printable ASCII is
 *   kept, a backslash becomes "\\", a double quote "\"", tab "\t", CR "\r",
 *   LF "\n", and every other byte below 0x20 or from 0x7F up becomes "\xHH".
 *   Only the first `limit` input bytes are shown; when more follow, the text
 *   ends with "... (N bytes)" giving the full input length: fullSize when
 *   `bytes` is only the start of a longer text, else bytes.size().
 *     PrintableText("12,5\r\x00", 80)  -> "12,5\\r\\x00"
 *     PrintableText("abcdef", 3)       -> "abc... (6 bytes)"
 *     PrintableText("abc", 60, 5000)   -> "abc... (5000 bytes)"
 *
 * IsDecimalDigit(c)                 '0'..'9', in any locale.
 * IsBlank(c)                        a blank or a tab, what separates the
 *                                   fields of an input line.
 * LowerAscii(c)                     'A'..'Z' lowered; every other byte kept.
 * EqualsIgnoringCase(text, lower)   text equals the lower-case ASCII word
 *                                   `lower` but for the case of its letters:
 *                                   ("INF", "inf") -> true.
 * LETRADO_CLI_TEXT(limit)          a header's limit as text, for messages:
 *                                   (LETRADO_MAX_PLACES) -> "20".
 * PutUtf8(codePoint, out)           writes the UTF-8 form of a code point
 *                                   (below 0x110000) at out, 1 to 4 bytes,
 *                                   and gives how many: (0xE9) -> C3 A9, 2.
 */
#ifndef LETRADO_CLI_PRINTABLE_H
#define LETRADO_CLI_PRINTABLE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A limit of the libraries' headers as text ("20"), for messages.
#define LETRADO_CLI_TEXT(limit) LETRADO_CLI_TEXT_OF(limit)
#define LETRADO_CLI_TEXT_OF(limit) #limit

namespace letrado_cli {

constexpr std::size_t MessageTextLimit = 60;

std::string PrintableText(std::string_view bytes, std::size_t limit = MessageTextLimit,
                          unsigned long long fullSize = 0);

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord);

std::size_t PutUtf8(std::uint32_t codePoint, char* out);

}  // namespace letrado_cli

#endif
