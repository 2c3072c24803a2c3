/*
 * Makes standard output into a Sink that keeps writing until the whole buffer is out or a call
 * fails. The route is chosen once, when the sink is made: on Windows a console gets converted
 * text, and any other handle gets the raw bytes. A reader that has closed its end is reported
 * apart from other errors. On POSIX this needs IgnoreBrokenPipeSignal to run before the first
 * write, since the default SIGPIPE action ends the process before EPIPE can be seen.
 */
#include "standard_output.h"

#ifdef _WIN32
#include <windows.h>

#include "windows_console.h"
#else
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace letrado_cli {
namespace {

WriteResult Failure(WriteResult::Kind kind, std::string reason = {}) {
  return {kind, std::move(reason)};
}

#ifdef _WIN32

std::string SystemMessage(DWORD code) {
  char text[256];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, sizeof text, nullptr);
  // System messages usually end in a full stop and a line break, which would split the line they
  // are quoted in.
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                        text[length - 1] == '.' || text[length - 1] == ' ')) {
    --length;
  }
  if (length == 0) return "Windows error " + std::to_string(code);
  return std::string(text, length);
}

WriteResult WriteHandle(HANDLE handle, const char* bytes, std::size_t size) {
  while (size > 0) {
    // WriteFile counts in a DWORD, so a larger size_t must be split: 3 GiB goes out as three
    // writes of 1 GiB.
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
      // Interrupted before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      if (errno == EPIPE) return Failure(WriteResult::Kind::ReaderGone);
      return Failure(WriteResult::Kind::Failed, std::strerror(errno));
    }
    // A pipe may take only part of the buffer; the next pass starts at the first unwritten byte.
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
    // The return type is spelled out because it cannot be deduced from "return {}".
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
