/*
 * printable.h - show untrusted input bytes safely inside a message.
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
 */
#ifndef LETRADO_CLI_PRINTABLE_H
#define LETRADO_CLI_PRINTABLE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace letrado_cli {

constexpr std::size_t MessageTextLimit = 60;

std::string PrintableText(std::string_view bytes, std::size_t limit = MessageTextLimit,
                          unsigned long long fullSize = 0);

}  // namespace letrado_cli

#endif
