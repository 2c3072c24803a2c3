// safe_text.h - the calls every piece of result text is built with.
//
// A missing piece of text (a null pointer, left by an allocation that
// failed) counts as empty everywhere:
//   SafeCopy(destination, source)    nothing when destination is null; an
//                                    empty text when source is null;
//                                    otherwise copies source.
//   SafeAppend(destination, source)  nothing when either is null; otherwise
//                                    appends source.
//   SafeLength(text)                 0 for null; otherwise the byte count.
// Example: char t[8] = ""; SafeCopy(t, "un"); SafeAppend(t, nullptr);
//          SafeLength(t) == 2.
//
// Texts built piece by piece keep their length instead of having
// SafeAppend scan them again for every piece:
//   SafePut(destination, end, source, length)
//                                    writes the length bytes of source at
//                                    destination + end, then a NUL, and
//                                    returns end + length; nothing when
//                                    either is null, and returns end.
//   SafePut(destination, end, literal)
//                                    the same for a string literal (a char
//                                    array whose length is its size less
//                                    the NUL).
// Example: char t[8]; std::size_t n = SafePut(t, 0, "un");
//          n = SafePut(t, n, nullptr, 3);  // t is "un", n == 2.
#ifndef LETRADO_TEXT_SAFE_TEXT_H
#define LETRADO_TEXT_SAFE_TEXT_H

#include <cstddef>
#include <cstring>

#include "platform/win32.h"

inline void SafeCopy(char* destination, const char* source) {
  if (destination == nullptr) return;
  if (source == nullptr) {
    destination[0] = '\0';
    return;
  }
  lstrcpyA(destination, source);
}

inline void SafeAppend(char* destination, const char* source) {
  if (destination == nullptr || source == nullptr) return;
  lstrcatA(destination, source);
}

inline std::size_t SafeLength(const char* text) {
  return text == nullptr ? 0 : static_cast<std::size_t>(lstrlenA(text));
}

inline std::size_t SafePut(char* destination, std::size_t end, const char* source,
                           std::size_t length) {
  if (destination == nullptr || source == nullptr) return end;
  std::memcpy(destination + end, source, length);
  destination[end + length] = '\0';
  return end + length;
}

template <std::size_t Size>
inline std::size_t SafePut(char* destination, std::size_t end, const char (&literal)[Size]) {
  return SafePut(destination, end, literal, Size - 1);
}

#endif
