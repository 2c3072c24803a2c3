// safe_text.h - the calls every piece of result text is built with.
//
// A missing piece of text (a null pointer) counts as empty everywhere, and
// every call knows the lengths it works with, so that a text built piece by
// piece is never scanned again:
//   SafeLength(text)        0 for null; otherwise the byte count.
//   SafeCopy(destination, source, length)
//                           writes the length bytes of source at the start
//                           of destination, then a NUL, and returns length;
//                           an empty text (returning 0) when source is
//                           null; nothing, returning 0, when destination is.
//   SafeAppend(destination, end, source, length)
//                           writes the length bytes of source at
//                           destination + end, then a NUL, and returns
//                           end + length; nothing when either is null, and
//                           returns end.
// Both writers also take a string literal in place of source and length.
// Example: char t[8]; std::size_t n = SafeCopy(t, "un");
//          n = SafeAppend(t, n, nullptr, 3);  // t is "un", n == 2.
#ifndef LETRADO_TEXT_SAFE_TEXT_H
#define LETRADO_TEXT_SAFE_TEXT_H

#include <cstddef>
#include <cstring>

inline std::size_t SafeLength(const char* text) { return text == nullptr ? 0 : std::strlen(text); }

inline std::size_t SafeAppend(char* destination, std::size_t end, const char* source,
                              std::size_t length) {
  if (destination == nullptr || source == nullptr) return end;
  std::memcpy(destination + end, source, length);
  destination[end + length] = '\0';
  return end + length;
}

inline std::size_t SafeCopy(char* destination, const char* source, std::size_t length) {
  if (destination == nullptr) return 0;
  destination[0] = '\0';
  return SafeAppend(destination, 0, source, length);
}

template <std::size_t Size>
inline std::size_t SafeAppend(char* destination, std::size_t end, const char (&literal)[Size]) {
  return SafeAppend(destination, end, literal, Size - 1);
}

template <std::size_t Size>
inline std::size_t SafeCopy(char* destination, const char (&literal)[Size]) {
  return SafeCopy(destination, literal, Size - 1);
}

#endif
