// money_text.h - the text of one result, built in place before it is
// copied into the result block, and the words it is built from.
//
// Word is a piece of text of up to WordBytes bytes, held in a zero-padded
// array with its length and made from a string literal at compile time, so
// that no piece is measured while a call runs and each is copied by one
// fixed-size move.
//
// MoneyText holds up to Capacity bytes. Append adds bytes; AppendRow adds
// the first `length` bytes of a RowBytes-byte table row by one fixed-size
// copy of the whole row (its tail is overwritten by what follows), which
// is why every append keeps RowBytes bytes of room. The longest sentence
// (seven blocks of the longest words, "menos", the noun and the cents in
// words) is under 700 bytes, so the text never fills; should a write not
// fit, the text is marked overflowed and the call gives NULL instead of a
// cut text.
#ifndef LETRADO_MONEY_MONEY_TEXT_H
#define LETRADO_MONEY_MONEY_TEXT_H

#include <cstddef>
#include <cstring>

constexpr std::size_t WordBytes = 16;
constexpr std::size_t RowBytes = 32;

struct Word {
  char text[WordBytes] = {};
  std::size_t length = 0;

  template <std::size_t N>
  constexpr Word(const char (&literal)[N]) : length(N - 1) {
    static_assert(N - 1 <= WordBytes, "a word longer than WordBytes");
    for (std::size_t i = 0; i + 1 < N; ++i) text[i] = literal[i];
  }
};

struct MoneyText {
  static constexpr std::size_t Capacity = 1024;

  char bytes[Capacity];
  std::size_t length = 0;
  bool overflowed = false;

  void Append(const char* text, std::size_t size) {
    if (size + RowBytes > Capacity - length) {
      overflowed = true;
      return;
    }
    std::memcpy(bytes + length, text, size);
    length += size;
  }

  void Append(const Word& word) { AppendRow<WordBytes>(word.text, word.length); }

  void Append(char byte) {
    if (length == Capacity) {
      overflowed = true;
      return;
    }
    bytes[length++] = byte;
  }

  // Copies `Bytes` bytes from `row` (at most RowBytes) and keeps `size`.
  template <std::size_t Bytes = RowBytes>
  void AppendRow(const char* row, std::size_t size) {
    static_assert(Bytes <= RowBytes, "a copy longer than the room kept for it");
    if (2 * RowBytes > Capacity - length) {
      overflowed = true;
      return;
    }
    std::memcpy(bytes + length, row, Bytes);
    length += size;
  }
};

#endif
