/*
 * Turns words into output bytes and gathers them in buffer_ until the sink has to take them. Write
 * copies a piece in, while WriteText can convert one directly behind the pending bytes; both call
 * Flush first when the room left is too small. Flush and oversized pieces go through Hand, the one
 * caller of the sink, which records the outcome in result_ and refuses further calls once that is
 * a failure.
 */
#include "output.h"

#include <cstdint>
#include <cstring>

#include "printable.h"

namespace letrado_cli {

namespace {

// Writes the UTF-8 form of Latin-1 text at out (room for two bytes a byte)
// and gives its length. The library's words are ASCII but for a few
// accented letters, so whole runs of ASCII are copied at once.
std::size_t PutUtf8FromLatin1(std::string_view text, char* out) {
  char* at = out;
  const char* from = text.data();
  const char* const end = from + text.size();
  while (from < end) {
    const char* run = from;
    // Eight bytes at a time while none has its high bit set.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    // The mask tests eight bytes at once in either byte order; the loop below then finds the exact
    // byte, or finishes a tail shorter than eight.
    for (std::uint64_t eight; end - run >= 8; run += 8) {
      std::memcpy(&eight, run, 8);
      if ((eight & HighBits) != 0) break;
    }
    while (run < end && static_cast<unsigned char>(*run) < 0x80) ++run;
    std::memcpy(at, from, static_cast<std::size_t>(run - from));
    at += run - from;
    // Leaves before *run would read past the end of a text that finishes in ASCII.
    if (run == end) break;
    const auto byte = static_cast<unsigned char>(*run);
    at += PutUtf8(byte, at);
    from = run + 1;
  }
  return static_cast<std::size_t>(at - out);
}

constexpr std::size_t MaxUtf8PerByte = 2;

}  // namespace

std::string Latin1ToUtf8(std::string_view text) {
  std::string out(text.size() * MaxUtf8PerByte, '\0');
  out.resize(PutUtf8FromLatin1(text, &out[0]));
  return out;
}

bool ParseOutputEncoding(std::string_view name, OutputEncoding* encoding) {
  if (EqualsIgnoringCase(name, "utf-8") || EqualsIgnoringCase(name, "utf8")) {
    *encoding = OutputEncoding::Utf8;
    return true;
  }
  if (EqualsIgnoringCase(name, "cp1252") || EqualsIgnoringCase(name, "windows-1252")) {
    *encoding = OutputEncoding::Cp1252;
    return true;
  }
  return false;
}

OutputWriter::OutputWriter(Sink sink, std::size_t bufferSize)
    : sink_(std::move(sink)), buffer_(bufferSize) {}

OutputWriter::~OutputWriter() { Flush(); }

bool OutputWriter::Hand(const char* bytes, std::size_t size) {
  if (Stopped()) return false;
  if (size == 0) return true;
  result_ = sink_(bytes, size);
  return !Stopped();
}

bool OutputWriter::Write(std::string_view bytes) {
  if (Stopped()) return false;
  if (bytes.empty()) return true;
  if (used_ + bytes.size() > buffer_.size()) {
    if (!Flush()) return false;
    if (bytes.size() > buffer_.size()) return Hand(bytes.data(), bytes.size());
  }
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
  return true;
}

bool OutputWriter::WriteText(std::string_view text, OutputEncoding encoding, WordsEncoding words) {
  if (encoding == OutputEncoding::Cp1252 || words == WordsEncoding::Utf8) return Write(text);
  const std::size_t room = text.size() * MaxUtf8PerByte;
  // Room is the worst case: five bytes against a buffer of 8 need 10 and are converted apart, yet
  // Write then goes by their real length.
  if (room > buffer_.size()) return Write(Latin1ToUtf8(text));
  // Without this check, a text that fits would be reported as written after a failure, since Flush
  // would not be called.
  if (Stopped()) return false;
  if (used_ + room > buffer_.size() && !Flush()) return false;
  used_ += PutUtf8FromLatin1(text, buffer_.data() + used_);
  return true;
}

bool OutputWriter::Flush() {
  const std::size_t count = used_;
  used_ = 0;
  return Hand(buffer_.data(), count);
}

}  // namespace letrado_cli
