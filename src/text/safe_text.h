// safe_text.h - the three calls every piece of result text is built with.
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
#ifndef LETRADO_TEXT_SAFE_TEXT_H
#define LETRADO_TEXT_SAFE_TEXT_H

#include <cstddef>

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

#endif
