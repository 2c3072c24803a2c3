/*
 * line_reader.h - split a byte stream into lines, byte for byte, in bounded
 * memory.
 *
 * LineReader(refill, maxLine)
 *   Takes a refill function that reads up to `size` bytes into `buffer` and
 *   returns how many it read, 0 at the end of the input, or -1 on a read
 *   error, and the longest line it gives whole (DefaultMaxLine, 4 KiB, far
 *   above any amount with its places). The refill is called only when the
 *   reader has no complete line left, so a host can flush its output there
 *   before it waits for more input. The reader holds one read buffer and one
 *   line of at most maxLine bytes, whatever the input.
 *
 * Next(line)
 *   Reads the next line, without its "\n", and without one "\r" right before
 *   it (a CRLF line end) or at the very end of the input. Any other byte is
 *   kept, NULs included. The last line may lack its "\n"; input ending in
 *   "\n" has no empty line after it. Gives:
 *     Line     *line holds the line;
 *     TooLong  the line has more than maxLine bytes: it was read up to its
 *              line end and dropped; *line holds its first maxLine bytes and
 *              LastLength() its full length;
 *     End      the end of the input, or a read error: Failed() tells which
 *              (a partial line cut short by the error is not given).
 *   With maxLine 4: "1\r\n2\n3" gives Line "1", "2", "3", End;
 *   "123456\n7" gives TooLong ("1234", length 6), Line "7", End.
 */
#ifndef LETRADO_CLI_LINE_READER_H
#define LETRADO_CLI_LINE_READER_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace letrado_cli {

class LineReader {
 public:
  using Refill = std::function<long(char* buffer, std::size_t size)>;
  enum class Status { Line, TooLong, End };

  static constexpr std::size_t DefaultMaxLine = 4096;

  explicit LineReader(Refill refill, std::size_t maxLine = DefaultMaxLine);

  Status Next(std::string* line);
  bool Failed() const { return failed_; }
  unsigned long long LastLength() const { return lastLength_; }
  std::size_t MaxLine() const { return maxLine_; }

 private:
  static constexpr std::size_t ChunkSize = 64 * 1024;

  Refill refill_;
  std::size_t maxLine_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  unsigned long long lastLength_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace letrado_cli

#endif
