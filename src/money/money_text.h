// money_text.h - the text of one result, built in place before it is
// copied into the result block, and the words it is built from.
//
// Word is a piece of text of up to WordBytes bytes, held in a zero-padded
// array with its length and whether it has a byte above 0x7F (an accented
// letter), made from a string literal at compile time: no piece is
// measured or scanned while a call runs, and each is copied by one
// fixed-size move.
//
// MoneyText writes each piece in the text's final form as it copies it:
// lower case Windows-1252 as the tables hold it, or in upper case (`upper`)
// and in UTF-8 (`utf8`). Upper case is a change of bits made on the eight-
// byte words being copied: the only bytes of the words with both 0x40 and
// 0x20 set are their lower-case letters, a-z and the accented ones
// (0xE0..0xFF), whose capitals are 0x20 below them; digits, the blank,
// '/', '.', 'M' and 'N' have at most one of the two. A piece with an
// accented letter is written byte by byte in UTF-8, two bytes for each
// letter above 0x7F (Windows-1252 and Latin-1 agree on all of them).
//
// AppendRow copies the first `length` bytes of a piece by one fixed-size
// copy of the whole padded piece (its tail is overwritten by what
// follows), which is why every append keeps 2 * RowBytes bytes of room.
// The longest sentence (seven blocks of the longest words, "menos", the
// noun and the cents in words) is under 700 bytes even in UTF-8, so the
// text never fills; should a write not fit, the text is marked overflowed
// and the call gives NULL instead of a cut text.
#ifndef LETRADO_MONEY_MONEY_TEXT_H
#define LETRADO_MONEY_MONEY_TEXT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr std::size_t WordBytes = 16;
constexpr std::size_t RowBytes = 32;

struct Word {
  char text[WordBytes] = {};
  std::size_t length = 0;
  bool accented = false;

  template <std::size_t N>
  constexpr Word(const char (&literal)[N]) : length(N - 1) {
    static_assert(N - 1 <= WordBytes, "a word longer than WordBytes");
    for (std::size_t i = 0; i + 1 < N; ++i) {
      text[i] = literal[i];
      if (static_cast<unsigned char>(literal[i]) >= 0x80) accented = true;
    }
  }
};

struct MoneyText {
  static constexpr std::size_t Capacity = 1024;

  MoneyText(bool inUpperCase, bool inUtf8)
      : upper(inUpperCase), utf8(inUtf8), plain(!inUpperCase && !inUtf8) {}

  char bytes[Capacity];
  std::size_t length = 0;
  bool overflowed = false;
  const bool upper;
  const bool utf8;
  const bool plain;  // neither: every piece is copied as it is

  // Bytes without letters: digits, blanks, '/'.
  void Append(const char* text, std::size_t size) {
    if (size + 2 * RowBytes > Capacity - length) {
      overflowed = true;
      return;
    }
    std::memcpy(bytes + length, text, size);
    length += size;
  }

  void Append(const Word& word) {
    AppendPiece<WordBytes>(word.text, word.length, word.accented);
  }

  void Append(char byte) {
    if (length == Capacity) {
      overflowed = true;
      return;
    }
    bytes[length++] = byte;
  }

  // Copies `Bytes` bytes of the padded piece at `text` and keeps `size`.
  template <std::size_t Bytes>
  void AppendPiece(const char* text, std::size_t size, bool accented) {
    static_assert(Bytes <= RowBytes && Bytes % 8 == 0, "a copy the room is not kept for");
    if (2 * RowBytes > Capacity - length) {
      overflowed = true;
      return;
    }
    char* at = bytes + length;
    if (plain) {
      std::memcpy(at, text, Bytes);
      length += size;
      return;
    }
    if (accented && utf8) {
      for (std::size_t i = 0; i < size; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (upper) byte = static_cast<unsigned char>(byte ^ (byte & (byte >> 1) & 0x20));
        if (byte < 0x80) {
          *at++ = static_cast<char>(byte);
        } else {
          *at++ = static_cast<char>(0xC0 | (byte >> 6));
          *at++ = static_cast<char>(0x80 | (byte & 0x3F));
        }
      }
      length = static_cast<std::size_t>(at - bytes);
      return;
    }
    if (!upper) {
      std::memcpy(at, text, Bytes);
    } else {
      for (std::size_t i = 0; i < Bytes; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text + i, 8);
        eight ^= eight & (eight >> 1) & 0x2020202020202020ULL;
        std::memcpy(at + i, &eight, 8);
      }
    }
    length += size;
  }
};

#endif
