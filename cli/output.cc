#include "output.h"

#include <cstdint>
#include <cstring>

#ifdef _WIN32
#  include <windows.h>
#else
#  include <poll.h>
#  include <unistd.h>

#  include <cerrno>
#  include <csignal>
#endif

#include "printable.h"

namespace letrado_cli {

namespace {

// Code points of 0x80..0x9F; the undefined bytes keep their own number.
constexpr std::uint16_t SpecialCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

namespace {

// Writes the UTF-8 form of Windows-1252 text at out (room for three bytes a
// byte) and gives its length. The library's words are ASCII but for a few
// accented letters, so whole runs of ASCII are copied at once.
std::size_t PutUtf8From1252(std::string_view text, char* out) {
  char* at = out;
  const char* from = text.data();
  const char* const end = from + text.size();
  while (from < end) {
    const char* run = from;
    // Eight bytes at a time while none has its high bit set.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    for (std::uint64_t eight; end - run >= 8; run += 8) {
      std::memcpy(&eight, run, 8);
      if ((eight & HighBits) != 0) break;
    }
    while (run < end && static_cast<unsigned char>(*run) < 0x80) ++run;
    std::memcpy(at, from, static_cast<std::size_t>(run - from));
    at += run - from;
    if (run == end) break;
    const auto byte = static_cast<unsigned char>(*run);
    at += PutUtf8(byte < 0xA0 ? SpecialCodePoints[byte - 0x80] : byte, at);
    from = run + 1;
  }
  return static_cast<std::size_t>(at - out);
}

constexpr std::size_t MaxUtf8PerByte = 3;

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out(text.size() * MaxUtf8PerByte, '\0');
  out.resize(PutUtf8From1252(text, &out[0]));
  return out;
}

std::optional<OutputEncoding> ParseOutputEncoding(std::string_view name) {
  if (EqualsIgnoringCase(name, "utf-8") || EqualsIgnoringCase(name, "utf8")) {
    return OutputEncoding::Utf8;
  }
  if (EqualsIgnoringCase(name, "cp1252") || EqualsIgnoringCase(name, "windows-1252")) {
    return OutputEncoding::Cp1252;
  }
  return std::nullopt;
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

bool OutputWriter::WriteText(std::string_view text, OutputEncoding encoding) {
  if (encoding == OutputEncoding::Cp1252) return Write(text);
  const std::size_t room = text.size() * MaxUtf8PerByte;
  if (room > buffer_.size()) return Write(Cp1252ToUtf8(text));
  if (Stopped()) return false;
  if (used_ + room > buffer_.size() && !Flush()) return false;
  used_ += PutUtf8From1252(text, buffer_.data() + used_);
  return true;
}

bool OutputWriter::Flush() {
  const std::size_t count = used_;
  used_ = 0;
  return Hand(buffer_.data(), count);
}

namespace {

#ifdef _WIN32
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool WriteConsoleText(HANDLE console, const char* bytes, std::size_t size, unsigned codePage) {
  if (size == 0) return true;
  const int length = MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(size), nullptr, 0);
  if (length <= 0) return false;
  std::vector<wchar_t> wide(static_cast<std::size_t>(length));
  if (MultiByteToWideChar(codePage, 0, bytes, static_cast<int>(size), wide.data(), length) !=
      length) {
    return false;
  }
  // Large writes to a console can fail with ERROR_NOT_ENOUGH_MEMORY on
  // older Windows versions; pieces of 8 Ki characters always go through.
  constexpr DWORD Piece = 8 * 1024;
  for (std::size_t at = 0; at < wide.size();) {
    DWORD count = wide.size() - at > Piece ? Piece : static_cast<DWORD>(wide.size() - at);
    // A surrogate pair stays within one piece.
    if (count == Piece && wide[at + count - 1] >= 0xD800 && wide[at + count - 1] <= 0xDBFF) --count;
    DWORD written = 0;
    if (!WriteConsoleW(console, wide.data() + at, count, &written, nullptr) || written == 0)
      return false;
    at += written;
  }
  return true;
}
#endif

WriteResult Failure(WriteResult::Kind kind, std::string reason = {}) {
  return {kind, std::move(reason)};
}

#ifdef _WIN32

std::string SystemMessage(DWORD code) {
  char text[256];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                        text[length - 1] == '.' || text[length - 1] == ' ')) {
    --length;
  }
  if (length == 0) return "Windows error " + std::to_string(code);
  return std::string(text, length);
}

WriteResult WriteHandle(HANDLE handle, const char* bytes, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handle, bytes, chunk, &written, nullptr)) {
      const DWORD code = GetLastError();
      // Windows says ERROR_NO_DATA for an anonymous pipe whose reader has
      // closed it; Wine says ERROR_PIPE_NOT_CONNECTED.
      if (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED) {
        return Failure(WriteResult::Kind::ReaderGone);
      }
      return Failure(WriteResult::Kind::Failed, SystemMessage(code));
    }
    bytes += written;
    size -= written;
  }
  return {};
}

#else

WriteResult WriteDescriptor(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking pipe, as event-loop hosts hand out: wait until its
        // reader makes room, and go on.
        pollfd ready{descriptor, POLLOUT, 0};
        if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      }
      if (errno == EPIPE) return Failure(WriteResult::Kind::ReaderGone);
      return Failure(WriteResult::Kind::Failed, std::strerror(errno));
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

#endif

}  // namespace

Sink StandardOutputSink(OutputEncoding encoding) {
#ifdef _WIN32
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  if (IsConsole(handle)) {
    const unsigned codePage = encoding == OutputEncoding::Utf8 ? CP_UTF8 : 1252;
    return [handle, codePage](const char* bytes, std::size_t size) -> WriteResult {
      if (WriteConsoleText(handle, bytes, size, codePage)) return {};
      return Failure(WriteResult::Kind::Failed, SystemMessage(GetLastError()));
    };
  }
  return [handle](const char* bytes, std::size_t size) { return WriteHandle(handle, bytes, size); };
#else
  (void)encoding;
  return [](const char* bytes, std::size_t size) {
    return WriteDescriptor(STDOUT_FILENO, bytes, size);
  };
#endif
}

void IgnoreBrokenPipeSignal() {
#ifndef _WIN32
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace letrado_cli
