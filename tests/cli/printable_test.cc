// Showing input bytes inside messages: escapes and the cut of long text.

#include "printable.h"

#include <gtest/gtest.h>

#include <string>

namespace letrado_cli {
namespace {

// PrintableText gets a table of byte strings, each with its own limit, and then a megabyte at the
// default limit. The limit counts input bytes, not escaped characters, and a cut text ends with
// its full size.
TEST(PrintableText, EscapesWhatATerminalWouldNotShow) {
  const struct {
    std::string bytes;
    std::size_t limit;
    const char* expected;
  } rows[] = {
      {"12,50", 60, "12,50"},
      {"", 60, ""},
      {std::string("1\0"
                   "2",
                   3),
       60, "1\\x002"},
      {"a\tb\r\n", 60, "a\\tb\\r\\n"},
      {"\x1B[31m", 60, "\\x1B[31m"},
      {"\x7F\x80\xE9\xFF", 60, "\\x7F\\x80\\xE9\\xFF"},
      {"say \"hi\" \\", 60, "say \\\"hi\\\" \\\\"},
      {"abcdef", 3, "abc... (6 bytes)"},
      {"abc", 3, "abc"},
      {std::string(1 << 20, '7'), 4, "7777... (1048576 bytes)"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(PrintableText(row.bytes, row.limit), row.expected)
        << "row \"" << row.expected << "\"";
  }
}

TEST(PrintableText, StaysShortForAMegabyteOfControlBytes) {
  const std::string text = PrintableText(std::string(1 << 20, '\x01'));
  // A byte escaped as \x01 takes four characters, hence four times the limit; the 32 more leave
  // room for "... (1048576 bytes)", 19 characters.
  EXPECT_LE(text.size(), 4 * MessageTextLimit + 32);
  EXPECT_EQ(text.find('\x01'), std::string::npos);
}

}  // namespace
}  // namespace letrado_cli
