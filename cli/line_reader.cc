/*
 * Cuts a byte stream into lines, wherever the refill function happens to break it into chunks.
 * Next works through buffer_ from begin_ to end_ and refills when the two meet; bytes after a line
 * end wait there for the next call. It counts a whole line but stores at most maxLine_ + 1 bytes
 * of it.
 */
#include "line_reader.h"

#include <algorithm>
#include <cstring>

namespace letrado_cli {

LineReader::LineReader(Refill refill, std::size_t maxLine)
    : refill_(std::move(refill)), maxLine_(maxLine), buffer_(ChunkSize) {}

LineReader::Status LineReader::Next(std::string* line) {
  line->clear();
  // One byte beyond the limit is kept, for a "\r" that turns out to be half
  // of a CRLF; the full length is counted, not kept.
  const std::size_t keep = maxLine_ + 1;
  if (line->capacity() < keep) line->reserve(keep);
  unsigned long long length = 0;
  char last = '\0';
  bool lineEnded = false;
  while (!lineEnded) {
    if (begin_ == end_) {
      if (!ended_) {
        const long got = refill_(buffer_.data(), buffer_.size());
        if (got > 0) {
          begin_ = 0;
          end_ = static_cast<std::size_t>(got);
          continue;
        }
        // Set for the end and an error alike, so refill_ is not called again and later calls give
        // End.
        ended_ = true;
        failed_ = got < 0;
      }
      if (failed_ || length == 0) return Status::End;
      break;
    }
    const char* const from = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* const newline = std::memchr(from, '\n', available);
    const std::size_t count =
        newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - from)
                           : available;
    if (line->size() < keep) line->append(from, std::min(count, keep - line->size()));
    if (count > 0) last = from[count - 1];
    length += count;
    begin_ += count;
    if (newline != nullptr) {
      ++begin_;
      lineEnded = true;
    }
  }
  if (last == '\r') --length;
  lastLength_ = length;
  if (length > maxLine_) {
    line->resize(maxLine_);
    return Status::TooLong;
  }
  // All of a line this short was stored, so the resize can only cut off the "\r".
  line->resize(static_cast<std::size_t>(length));
  return Status::Line;
}

}  // namespace letrado_cli
