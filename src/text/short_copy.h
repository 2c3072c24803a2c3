// short_copy.h - copying the short pieces a result text is made of.
//
// CopyShort<Longest>(destination, source, length) copies length <= Longest
// bytes, like memcpy, for Longest up to 64. It takes at most two moves of
// one fixed size (1, 2, 4, 8, 16 or 32 bytes), which may overlap, so that
// compilers make a few plain loads and stores of it instead of a call.
// Nothing outside the length bytes is read or written.
// Example: CopyShort<18>(text, "veintiuno", 9) writes the nine letters only.
#ifndef LETRADO_TEXT_SHORT_COPY_H
#define LETRADO_TEXT_SHORT_COPY_H

#include <cassert>
#include <cstddef>
#include <cstring>

template <std::size_t Size>
inline void CopyEnds(char* destination, const char* source, std::size_t length) {
  char head[Size];
  char tail[Size];
  std::memcpy(head, source, Size);
  std::memcpy(tail, source + length - Size, Size);
  std::memcpy(destination, head, Size);
  std::memcpy(destination + length - Size, tail, Size);
}

template <std::size_t Longest>
inline void CopyShort(char* destination, const char* source, std::size_t length) {
  static_assert(Longest <= 64, "longer texts are copied with memcpy");
  assert(length <= Longest);
  if constexpr (Longest >= 32) {
    if (length >= 32) return CopyEnds<32>(destination, source, length);
  }
  if constexpr (Longest >= 16) {
    if (length >= 16) return CopyEnds<16>(destination, source, length);
  }
  if constexpr (Longest >= 8) {
    if (length >= 8) return CopyEnds<8>(destination, source, length);
  }
  if constexpr (Longest >= 4) {
    if (length >= 4) return CopyEnds<4>(destination, source, length);
  }
  if constexpr (Longest >= 2) {
    if (length >= 2) return CopyEnds<2>(destination, source, length);
  }
  if (length == 1) *destination = *source;
}

#endif
