#include "wide_arguments.h"

#ifdef _WIN32
#  include <windows.h>

#  include <cstdint>

#  include "printable.h"
#endif

namespace letrado_cli {

#ifdef _WIN32

namespace {

// Converts between UTF-16 and a code page's bytes, a count first and then
// the text, as both Win32 calls work.
std::string FromWide(const wchar_t* text, int length, unsigned codePage, DWORD flags,
                     BOOL* usedDefault) {
  const int size =
      WideCharToMultiByte(codePage, flags, text, length, nullptr, 0, nullptr, usedDefault);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, flags, text, length, &bytes[0], size, nullptr, usedDefault);
  return bytes;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, wchar_t** wide) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    std::string argument;
    for (const wchar_t* unit = wide[i]; *unit != 0; ++unit) {
      std::uint32_t codePoint = static_cast<std::uint16_t>(*unit);
      const std::uint16_t next = static_cast<std::uint16_t>(unit[1]);
      if (codePoint >= 0xD800 && codePoint < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (next - 0xDC00);
        ++unit;
      }
      // A lone surrogate keeps its three bytes (ED A0 80 for U+D800),
      // which are not UTF-8: the library refuses the argument with its
      // own cause, as every host's rule has it.
      char bytes[4];
      argument.append(bytes, PutUtf8(codePoint, bytes));
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

bool FormInWindows1252(std::string* form) {
  if (form->empty()) return true;
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, form->data(),
                                         static_cast<int>(form->size()), nullptr, 0);
  if (length <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, form->data(), static_cast<int>(form->size()),
                      &wide[0], length);
  // No best fit: «₡» must not quietly become «C».
  BOOL usedDefault = FALSE;
  std::string bytes = FromWide(wide.data(), length, 1252, WC_NO_BEST_FIT_CHARS, &usedDefault);
  if (usedDefault || bytes.empty()) return false;
  form->swap(bytes);
  return true;
}

#else

bool FormInWindows1252(std::string*) { return true; }

#endif

}  // namespace letrado_cli
