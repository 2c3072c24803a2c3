// safe_text.h - the calls every result text is built with, piece by piece.
//
// A piece is a std::string_view: its bytes and how many there are. Each
// piece is copied once, by CopyShort, and no text is ever scanned for its
// end:
//   SafeLength({piece, ...})   the bytes of the pieces together.
//   SafeCopy<Longest>(text, piece)
//                              writes the piece, at most Longest bytes, at
//                              the start of text and returns its length.
//   SafeAppend<Longest>(text, end, piece)
//                              writes it at text + end and returns
//                              end + its length.
// Neither writes a NUL: the text's maker ends it.
// Example: char t[8] = {}; std::size_t n = SafeCopy<8>(t, "mil");
//          n = SafeAppend<8>(t, n, " un");  // t is "mil un", n == 6.
#ifndef LETRADO_TEXT_SAFE_TEXT_H
#define LETRADO_TEXT_SAFE_TEXT_H

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "text/short_copy.h"

inline std::size_t SafeLength(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  return length;
}

template <std::size_t Longest>
inline std::size_t SafeAppend(char* text, std::size_t end, std::string_view piece) {
  CopyShort<Longest>(text + end, piece.data(), piece.size());
  return end + piece.size();
}

template <std::size_t Longest>
inline std::size_t SafeCopy(char* text, std::string_view piece) {
  return SafeAppend<Longest>(text, 0, piece);
}

#endif
