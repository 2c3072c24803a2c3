#include "windows_console.h"

#include <vector>

namespace letrado_cli {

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

}  // namespace letrado_cli
