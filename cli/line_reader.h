/*
 * line_reader.h - split a byte stream into lines, byte for byte.
 *
 * LineReader(refill)
 *   Takes a refill function that reads up to `size` bytes into `buffer` and
 *   returns how many it read, 0 at the end of the input, or -1 on a read
 *   error. It is called only when the reader has no complete line left, so a
 *   host can flush its output there before it waits for more input.
 *
 * Next(line)
 *   Gives the next line in *line without its "\n", and without one "\r"
 *   right before it (a CRLF line end) or at the very end of the input. Any
 *   other byte is kept, NULs included; lines may be of any length. The last
 *   line may lack its "\n"; input ending in "\n" has no empty line after it.
 *   Returns false at the end of the input or after a read error; Failed()
 *   then tells which (a partial line cut short by the error is not given).
 *   "1\r\n2\n3" gives "1", "2", "3"; "" gives no line.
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

  explicit LineReader(Refill refill) : refill_(std::move(refill)) {}

  bool Next(std::string* line);
  bool Failed() const { return failed_; }

 private:
  static constexpr std::size_t ChunkSize = 64 * 1024;

  Refill refill_;
  std::vector<char> chunk_;
  std::string pending_;
  std::size_t start_ = 0;    // where the next line begins in pending_
  std::size_t scanned_ = 0;  // pending_ holds no "\n" between start_ and here
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace letrado_cli

#endif
