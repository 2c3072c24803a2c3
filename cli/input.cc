/*
 * Turns raw input into UTF-8 or unchanged bytes, then cuts it into lines. InputDecoder::Read
 * gathers the first bytes in head_ until TellForm settles form_; after that it passes bytes
 * through or sends them to DecodeUtf16, which carries unfinished units and pairs from call to call
 * in oddByte_ and highSurrogate_. LineReader::Next knows nothing of encodings and takes what its
 * refill function gives, which the command connects to Read. A result of 0 means the end at both
 * levels.
 */
#include "input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "printable.h"

namespace letrado_cli {

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
constexpr char Utf16LeMark[] = "\xFF\xFE";
constexpr char Utf16BeMark[] = "\xFE\xFF";
constexpr std::uint32_t Replacement = 0xFFFD;

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Whether `text` could still grow into `mark`.
bool CouldBecome(const std::string& text, std::string_view mark) {
  return text.size() < mark.size() && mark.compare(0, text.size(), text) == 0;
}

}  // namespace

// Leaves form_ Unknown while head_ is only the start of a mark, as after a first read of just EF,
// unless the input has ended. A first byte such as "5" fits no mark and settles on Bytes at once.
// Bytes after the mark stay in head_ for Read to give out.
void InputDecoder::TellForm(bool atEnd) {
  if (StartsWith(head_, Utf8Mark)) {
    head_.erase(0, 3);
    form_ = Form::Bytes;
  } else if (StartsWith(head_, Utf16LeMark)) {
    head_.erase(0, 2);
    form_ = Form::Utf16Le;
  } else if (StartsWith(head_, Utf16BeMark)) {
    head_.erase(0, 2);
    form_ = Form::Utf16Be;
  } else if (atEnd || !(CouldBecome(head_, Utf8Mark) || CouldBecome(head_, Utf16LeMark) ||
                        CouldBecome(head_, Utf16BeMark))) {
    form_ = Form::Bytes;
  }
}

std::size_t InputDecoder::DecodeUtf16(const unsigned char* bytes, std::size_t count, bool atEnd,
                                      char* out) {
  std::size_t written = 0;
  const auto emit = [&](std::uint32_t unit) {
    if (highSurrogate_ != 0) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        written +=
            PutUtf8(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), out + written);
        highSurrogate_ = 0;
        return;
      }
      // The waiting high surrogate found no partner. The current unit is still handled below,
      // since it may itself start a new pair.
      written += PutUtf8(Replacement, out + written);
      highSurrogate_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
    } else {
      written += PutUtf8(unit >= 0xDC00 && unit <= 0xDFFF ? Replacement : unit, out + written);
    }
  };
  const bool littleEndian = form_ == Form::Utf16Le;
  for (std::size_t i = 0; i < count; ++i) {
    if (oddByte_ < 0) {
      oddByte_ = bytes[i];
      continue;
    }
    const auto first = static_cast<std::uint32_t>(oddByte_);
    const std::uint32_t second = bytes[i];
    oddByte_ = -1;
    emit(littleEndian ? first | (second << 8) : (first << 8) | second);
  }
  if (atEnd) {
    // Nothing can complete these halves now; clearing them lets a further call at the end give 0.
    if (highSurrogate_ != 0) {
      written += PutUtf8(Replacement, out + written);
      highSurrogate_ = 0;
    }
    if (oddByte_ >= 0) {
      written += PutUtf8(Replacement, out + written);
      oddByte_ = -1;
    }
  }
  return written;
}

long InputDecoder::Read(char* buffer, std::size_t size) {
  while (form_ == Form::Unknown) {
    char first[3];
    // head_ has at most two bytes here, since three always settle the form, so this never asks for
    // 0 bytes and mistakes the answer for the end.
    const long got = read_(first, 3 - head_.size());
    if (got < 0) return got;
    head_.append(first, static_cast<std::size_t>(got));
    ended_ = got == 0;
    TellForm(ended_);
  }
  if (!Utf16()) {
    if (!head_.empty()) {
      const std::size_t count = std::min(size, head_.size());
      std::memcpy(buffer, head_.data(), count);
      head_.erase(0, count);
      return static_cast<long>(count);
    }
    if (ended_) return 0;
    const long got = read_(buffer, size);
    ended_ = got == 0;
    return got;
  }
  // Each two bytes give at most three of UTF-8 (a surrogate pair four for
  // four), and a broken pair or an odd end adds a U+FFFD or two: reading
  // two thirds of the room, less a margin, always fits.
  const std::size_t rawSize = (size - 16) / 3 * 2;
  raw_.resize(std::max(rawSize, raw_.size()));
  for (;;) {
    std::size_t count = std::min(rawSize, head_.size());
    std::memcpy(raw_.data(), head_.data(), count);
    head_.erase(0, count);
    if (count == 0 && !ended_) {
      const long got = read_(reinterpret_cast<char*>(raw_.data()), rawSize);
      if (got < 0) return got;
      ended_ = got == 0;
      count = static_cast<std::size_t>(got);
    }
    const std::size_t written = DecodeUtf16(raw_.data(), count, ended_ && head_.empty(), buffer);
    // A single byte or a lone high surrogate yields no text yet. Returning 0 for it would tell the
    // caller that the input had ended, so the loop reads on.
    if (written > 0 || (ended_ && head_.empty())) return static_cast<long>(written);
  }
}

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
    // Outlives a refill, so a "\r" that ends one chunk is still known when the next begins with
    // "\n" and count is 0.
    if (count > 0) last = from[count - 1];
    length += count;
    begin_ += count;
    if (newline != nullptr) {
      ++begin_;
      lineEnded = true;
    }
  }
  // With maxLine_ 4, "1234\r\n" counts 5 and drops to 4, so it is a Line and not TooLong.
  if (last == '\r') --length;
  lastLength_ = length;
  if (length > maxLine_) {
    line->resize(maxLine_);
    return Status::TooLong;
  }
  line->resize(static_cast<std::size_t>(length));
  return Status::Line;
}

}  // namespace letrado_cli
