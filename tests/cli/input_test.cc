// Byte order marks at the start of input: a UTF-8 one dropped, UTF-16 input
// turned into UTF-8, everything else passed through, whatever size the raw
// reads come in.
//
// Splitting input into lines, whatever size the reads come in, and lines
// past the limit dropped without being kept.

#include "input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace letrado_cli {
namespace {

std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Utf16Be(const std::u16string& text) {
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

// Everything the decoder gives for `input` read `chunk` raw bytes at a time
// into reads of `room` bytes.
std::string Decoded(const std::string& input, std::size_t chunk, std::size_t room,
                    bool* utf16 = nullptr) {
  std::size_t offset = 0;
  InputDecoder decoder([&](char* buffer, std::size_t size) -> long {
    const std::size_t count = std::min({chunk, size, input.size() - offset});
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  std::string out;
  std::string buffer(room, '\0');
  for (long got; (got = decoder.Read(&buffer[0], room)) > 0;) {
    EXPECT_LE(static_cast<std::size_t>(got), room);
    out.append(buffer, 0, static_cast<std::size_t>(got));
  }
  if (utf16 != nullptr) *utf16 = decoder.Utf16();
  return out;
}

struct DecodeCase {
  const char* name;
  std::string input;
  std::string output;
  bool utf16;
};

const DecodeCase DecodeCases[] = {
    {"no mark", "12.5 2\n", "12.5 2\n", false},
    {"empty input", "", "", false},
    {"utf-8 mark",
     "\xEF\xBB\xBF"
     "7\n8\n",
     "7\n8\n", false},
    {"only a utf-8 mark", "\xEF\xBB\xBF", "", false},
    {"a utf-8 mark cut short", "\xEF\xBB", "\xEF\xBB", false},
    {"a mark later is kept",
     "7\n\xEF\xBB\xBF"
     "8\n",
     "7\n\xEF\xBB\xBF"
     "8\n",
     false},
    {"windows-1252 bytes", "\xE9\xFF\n", "\xE9\xFF\n", false},
    {"one byte", "\xFF", "\xFF", false},
    {"utf-16le", Utf16Le(u"123.45 2\r\n7\r\n"), "123.45 2\r\n7\r\n", true},
    {"utf-16be", Utf16Be(u"1 0\n"), "1 0\n", true},
    {"utf-16 accents and a pair", Utf16Le(u"mill\u00F3n \u20AC \U0001F600\n"),
     "mill\xC3\xB3n \xE2\x82\xAC \xF0\x9F\x98\x80\n", true},
    {"a lone high surrogate", Utf16Le(std::u16string(u"1") + char16_t(0xD800) + u"2\n"),
     "1\xEF\xBF\xBD"
     "2\n",
     true},
    {"a lone low surrogate", Utf16Le(std::u16string(u"1") + char16_t(0xDC00) + u"\n"),
     "1\xEF\xBF\xBD\n", true},
    {"a high surrogate at the end", Utf16Le(std::u16string(u"1\n") + char16_t(0xD83D)),
     "1\n\xEF\xBF\xBD", true},
    {"an odd byte at the end", Utf16Le(u"1\n") + "5", "1\n\xEF\xBF\xBD", true},
    {"nothing after the mark", "\xFF\xFE", "", true},
};

TEST(InputDecoder, DecodesAtEveryReadSize) {
  for (const DecodeCase& row : DecodeCases) {
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{4096}}) {
      for (const std::size_t room : {std::size_t{32}, std::size_t{65536}}) {
        bool utf16 = false;
        EXPECT_EQ(Decoded(row.input, chunk, room, &utf16), row.output)
            << "row \"" << row.name << "\", raw reads of " << chunk << ", room " << room;
        EXPECT_EQ(utf16, row.utf16) << "row \"" << row.name << "\"";
      }
    }
  }
}

// The worst growth, three bytes of UTF-8 for every two of input, must fit
// the room a read was given, however the raw reads fall.
TEST(InputDecoder, KeepsWithinTheRoomGiven) {
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text += i % 7 == 0 ? char16_t(0xD800) : char16_t(0x20AC);
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += i % 7 == 0 ? "\xEF\xBF\xBD" : "\xE2\x82\xAC";
  for (const std::size_t room : {std::size_t{32}, std::size_t{33}, std::size_t{100}}) {
    EXPECT_EQ(Decoded(Utf16Le(text), 4096, room), expected) << "room " << room;
  }
}

TEST(InputDecoder, PassesAReadError) {
  int reads = 0;
  InputDecoder decoder([&](char* buffer, std::size_t) -> long {
    if (reads++ == 0) {
      std::memcpy(buffer, "\xFF\xFE", 2);
      return 2;
    }
    return -1;
  });
  char buffer[64];
  EXPECT_EQ(decoder.Read(buffer, sizeof buffer), -1);
}

// Hands out `input` at most `chunk` bytes a read, then the end (0), or a
// read error (-1) when failAtEnd is set.
LineReader ReaderOver(const std::string& input, std::size_t chunk, std::size_t maxLine = 64,
                      bool failAtEnd = false) {
  std::size_t offset = 0;
  return LineReader(
      [input, chunk, failAtEnd, offset](char* buffer, std::size_t size) mutable -> long {
        const std::size_t count = std::min({chunk, size, input.size() - offset});
        if (count == 0) return failAtEnd ? -1 : 0;
        std::memcpy(buffer, input.data() + offset, count);
        offset += count;
        return static_cast<long>(count);
      },
      maxLine);
}

// Each line as it was given; a line too long as "<too long N: START>".
std::vector<std::string> AllLines(LineReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  for (LineReader::Status status; (status = reader.Next(&line)) != LineReader::Status::End;) {
    lines.push_back(status == LineReader::Status::Line
                        ? line
                        : "<too long " + std::to_string(reader.LastLength()) + ": " + line + ">");
  }
  return lines;
}

struct SplitCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

// The limit is 4 bytes in these rows.
const SplitCase SplitCases[] = {
    {"empty input", "", {}},
    {"one line", "1\n", {"1"}},
    {"no final newline", "1\n2", {"1", "2"}},
    {"crlf", "1\r\n2\r\n", {"1", "2"}},
    {"crlf, last without newline", "1\r\n2\r", {"1", "2"}},
    {"mixed ends", "1\n2\r\n3", {"1", "2", "3"}},
    {"empty lines kept", "\n\n5\n\n", {"", "", "5", ""}},
    {"a lone cr at the end", "1\n\r", {"1", ""}},
    {"lone cr inside kept", "1\r2\n", {"1\r2"}},
    {"only one cr removed", "1\r\r\n", {"1\r"}},
    {"nul bytes kept",
     std::string("1\0"
                 "2\n\0\n",
                 6),
     {std::string("1\0"
                  "2",
                  3),
      std::string(1, '\0')}},
    {"exactly the limit", "1234\n5", {"1234", "5"}},
    {"the limit and a crlf", "1234\r\n1234\r", {"1234", "1234"}},
    {"one byte over", "12345\n6\n", {"<too long 5: 1234>", "6"}},
    {"one byte over with a crlf", "1234\r\r\n6", {"<too long 5: 1234>", "6"}},
    {"over the limit at the end", "1\n123456789", {"1", "<too long 9: 1234>"}},
    {"long lines in a row",
     "123456\n\n1234567\n7",
     {"<too long 6: 1234>", "", "<too long 7: 1234>", "7"}},
};

TEST(LineReader, SplitsAtEveryChunkSize) {
  for (const SplitCase& row : SplitCases) {
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{1} << 20}) {
      LineReader reader = ReaderOver(row.input, chunk, 4);
      EXPECT_EQ(AllLines(reader), row.lines) << "row \"" << row.name << "\", reads of " << chunk;
      EXPECT_FALSE(reader.Failed()) << "row \"" << row.name << "\"";
    }
  }
}

// The line buffer must not follow the input: a line of many chunks is
// counted, not kept, and the line after it is whole.
TEST(LineReader, DropsALongLineWithoutKeepingIt) {
  const std::string input = std::string(3 << 20, 'x') + "\n42\n";
  LineReader reader = ReaderOver(input, std::size_t{1} << 20, LineReader::DefaultMaxLine);
  std::string line;
  ASSERT_EQ(reader.Next(&line), LineReader::Status::TooLong);
  EXPECT_EQ(reader.LastLength(), 3u << 20);
  EXPECT_EQ(line, std::string(LineReader::DefaultMaxLine, 'x'));
  EXPECT_LE(line.capacity(), 2 * LineReader::DefaultMaxLine);
  ASSERT_EQ(reader.Next(&line), LineReader::Status::Line);
  EXPECT_EQ(line, "42");
  EXPECT_EQ(reader.Next(&line), LineReader::Status::End);
}

TEST(LineReader, StopsAtAReadErrorWithoutThePartialLine) {
  LineReader reader = ReaderOver("1\n2\n3", 2, 64, /*failAtEnd=*/true);
  EXPECT_EQ(AllLines(reader), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(reader.Failed());
}

TEST(LineReader, AsksForMoreOnlyWhenNoLineIsLeft) {
  int reads = 0;
  bool given = false;
  LineReader reader([&](char* buffer, std::size_t) -> long {
    ++reads;
    if (given) return 0;
    given = true;
    std::memcpy(buffer, "1\n2\n", 4);
    return 4;
  });
  std::string line;
  ASSERT_EQ(reader.Next(&line), LineReader::Status::Line);
  ASSERT_EQ(reader.Next(&line), LineReader::Status::Line);
  EXPECT_EQ(reads, 1) << "the second line was already in hand";
  EXPECT_EQ(reader.Next(&line), LineReader::Status::End);
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace letrado_cli
