#include "standard_streams.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#  include <fcntl.h>
#  include <io.h>
#  include <windows.h>

#  include <cstdio>
#else
#  include <poll.h>
#  include <unistd.h>

#  include <csignal>
#endif

namespace letrado_cli {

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

// Whether a call on `descriptor` that failed with the errno now set is
// worth making again: it was interrupted, or the descriptor is a
// non-blocking pipe, as event-loop hosts hand out, that was not ready and
// now is (`events` is POLLIN to read, POLLOUT to write).
bool RetryAfter(int descriptor, short events) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd ready{descriptor, events, 0};
  return poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

WriteResult WriteDescriptor(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written < 0) {
      if (RetryAfter(descriptor, POLLOUT)) continue;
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

void PrepareStandardStreams() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#else
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

long ReadStandardInput(char* buffer, std::size_t size, int* readErrno) {
  for (;;) {
#ifdef _WIN32
    // Windows anonymous pipes, the standard handles a parent gives its
    // child, have no non-blocking mode (PIPE_NOWAIT is a LAN Manager
    // relic for named pipes), so a read here blocks and never fails for
    // want of data.
    const long got = _read(0, buffer, static_cast<unsigned>(size));
    if (got >= 0) return got;
    if (errno == EINTR) continue;
#else
    const long got = static_cast<long>(read(STDIN_FILENO, buffer, size));
    if (got >= 0) return got;
    if (RetryAfter(STDIN_FILENO, POLLIN)) continue;
#endif
    *readErrno = errno;
    return -1;
  }
}

}  // namespace letrado_cli
