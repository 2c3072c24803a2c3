// Splitting input into lines, whatever size the reads come in.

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
LineReader ReaderOver(const std::string& input, std::size_t chunk, bool failAtEnd = false) {
  std::size_t offset = 0;
  return LineReader([input, chunk, failAtEnd, offset](char* buffer, std::size_t size) mutable -> long {
    const std::size_t count = std::min({chunk, size, input.size() - offset});
    if (count == 0) return failAtEnd ? -1 : 0;
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
}

std::vector<std::string> AllLines(LineReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(&line)) lines.push_back(line);
  return lines;
}

struct SplitCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

const SplitCase SplitCases[] = {
    {"empty input", "", {}},
    {"one line", "1\n", {"1"}},
    {"no final newline", "1\n2", {"1", "2"}},
    {"crlf", "1\r\n2\r\n", {"1", "2"}},
    {"crlf, last without newline", "1\r\n2\r", {"1", "2"}},
    {"mixed ends", "1\n2\r\n3", {"1", "2", "3"}},
    {"empty lines kept", "\n\n5\n\n", {"", "", "5", ""}},
    {"lone cr inside kept", "1\r2\n", {"1\r2"}},
    {"only one cr removed", "1\r\r\n", {"1\r"}},
    {"nul bytes kept", std::string("1\0" "2\n\0\n", 6), {std::string("1\0" "2", 3), std::string(1, '\0')}},
    {"a megabyte line", std::string(1 << 20, '9') + "\n0", {std::string(1 << 20, '9'), "0"}},
};

TEST(LineReader, SplitsAtEveryChunkSize) {
  for (const SplitCase& row : SplitCases) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                    std::size_t{1} << 20}) {
      LineReader reader = ReaderOver(row.input, chunk);
      EXPECT_EQ(AllLines(reader), row.lines) << "row \"" << row.name << "\", reads of " << chunk;
      EXPECT_FALSE(reader.Failed()) << "row \"" << row.name << "\"";
    }
  }
}

TEST(LineReader, StopsAtAReadErrorWithoutThePartialLine) {
  LineReader reader = ReaderOver("1\n2\n3", 2, /*failAtEnd=*/true);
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
  ASSERT_TRUE(reader.Next(&line));
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(reads, 1) << "the second line was already in hand";
  EXPECT_FALSE(reader.Next(&line));
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace letrado_cli
