/*
 * input.h - the command's input: a byte stream decoded from whatever byte
 * order mark a Windows editor put at its start, then split into lines, byte
 * for byte, in bounded memory.
 *
 * InputDecoder: standard input as UTF-8 or plain bytes.
 *
 *
 * InputDecoder(read)
 *   Takes the raw read function of the input (same contract as
 *   LineReader::Refill: bytes read, 0 at the end, -1 on an error) and looks
 *   at the first bytes of the input:
 *     EF BB BF (UTF-8 mark)      dropped; the rest passes unchanged;
 *     FF FE (UTF-16 little end.) the input is UTF-16LE, given as UTF-8;
 *     FE FF (UTF-16 big endian)  the input is UTF-16BE, given as UTF-8;
 *     anything else              every byte passes unchanged.
 *   In UTF-16 input an unpaired surrogate, or an odd byte at the end, becomes
 *   U+FFFD, so a damaged line shows up as a bad line and the lines around it
 *   keep their numbers. Input that is neither (UTF-8 without a mark, or
 *   Windows-1252) is not looked at beyond its first three bytes.
 *
 * Read(buffer, size)
 *   The LineReader::Refill of the decoded input; size must be at least 32.
 *   "\xFF\xFE" "1\0" "\r\0\n\0" gives "1\r\n"; "\xEF\xBB\xBF" "5\n" gives
 *   "5\n". Utf16() tells whether a UTF-16 mark was seen.
 *
 * LineReader: lines of the decoded bytes.
 *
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
#ifndef LETRADO_CLI_INPUT_H
#define LETRADO_CLI_INPUT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace letrado_cli {

class InputDecoder {
 public:
  using RawRead = std::function<long(char* buffer, std::size_t size)>;

  explicit InputDecoder(RawRead read) : read_(std::move(read)) {}

  long Read(char* buffer, std::size_t size);
  bool Utf16() const { return form_ == Form::Utf16Le || form_ == Form::Utf16Be; }

 private:
  enum class Form { Unknown, Bytes, Utf16Le, Utf16Be };

  void TellForm(bool atEnd);
  std::size_t DecodeUtf16(const unsigned char* units, std::size_t count, bool atEnd, char* out);

  RawRead read_;
  Form form_ = Form::Unknown;
  std::string head_;  // the first bytes, until they tell the form
  std::vector<unsigned char> raw_;
  int oddByte_ = -1;  // half of a UTF-16 unit carried to the next read
  std::uint32_t highSurrogate_ = 0;
  bool ended_ = false;
};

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
