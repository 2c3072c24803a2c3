// Splitting input into lines, whatever size the reads come in, and lines
// past the limit dropped without being kept.

#include "line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace letrado_cli {
namespace {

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
