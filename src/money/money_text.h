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
// With `ascii` the accented letters of the words lose their accent
// instead (\xE1 -> a, \xDC -> U, \xF1 -> n), so the text is plain ASCII in
// either encoding; every accented letter of the tables is one of those.
//
// AppendRaw copies bytes that are in their final form already (a form's
// literal text, made upper case or ASCII when it was read).
//
// AppendRow copies the first `length` bytes of a piece by one fixed-size
// copy of the whole padded piece (its tail is overwritten by what
// follows), which is why every append needs 2 * RowBytes bytes of room.
// No append checks for it: a sentence is at most MaxPieces appends (see
// below), each growing the text by at most 2 * RowBytes (a piece in
// UTF-8), and the capacity holds that many with room to spare, so the text
// never fills; builds with asserts check it on every append.
#ifndef LETRADO_MONEY_MONEY_TEXT_H
#define LETRADO_MONEY_MONEY_TEXT_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "letrado_money.h"

constexpr std::size_t WordBytes = 16;
constexpr std::size_t RowBytes = 32;

struct Word {
  char text[WordBytes] = {};
  std::size_t length = 0;
  bool accented = false;

  constexpr Word() = default;
  template <std::size_t N>
  constexpr Word(const char (&literal)[N]) : length(N - 1) {
    static_assert(N - 1 <= WordBytes, "a word longer than WordBytes");
    for (std::size_t i = 0; i + 1 < N; ++i) {
      text[i] = literal[i];
      if (static_cast<unsigned char>(literal[i]) >= 0x80) accented = true;
    }
  }
};

// The most appends a sentence makes: "menos "; for each of the six blocks
// above the units a blank, its words (thousands' row, " mil", a blank, the
// units' row) and its scale word, 6 each, and for the units a blank and
// their 4; " de", a blank and the noun; the cents in words (" con ", their
// row, a blank, their noun): 1 + 36 + 5 + 3 + 4.
constexpr std::size_t MaxPieces = 49;

// The letter without its accent, for the accented letters that ASCII
// texts drop it from (Windows-1252 \xE1 \xE9 \xED \xF3 \xFA \xFC \xF1 and
// their capitals); 0 for any other byte.
constexpr char UnaccentedLetter(unsigned char byte) {
  switch (byte | 0x20) {
    case 0xE1:
      return byte & 0x20 ? 'a' : 'A';
    case 0xE9:
      return byte & 0x20 ? 'e' : 'E';
    case 0xED:
      return byte & 0x20 ? 'i' : 'I';
    case 0xF3:
      return byte & 0x20 ? 'o' : 'O';
    case 0xFA:
    case 0xFC:
      return byte & 0x20 ? 'u' : 'U';
    case 0xF1:
      return byte & 0x20 ? 'n' : 'N';
    default:
      return 0;
  }
}

struct MoneyText {
  // Under a page, so that a call's frame needs no stack probe on Windows:
  // the sentence's pieces and a form's literal text, which is copied in
  // runs of its own length.
  static constexpr std::size_t Capacity =
      (MaxPieces + 2) * 2 * RowBytes + LETRADO_MONEY_MAX_FORM_LENGTH;
  static_assert((MaxPieces + 1) * 2 * RowBytes + LETRADO_MONEY_MAX_FORM_LENGTH <= Capacity,
                "a sentence could outgrow the text");
  static_assert(Capacity <= 4096, "the text outgrows a page");

  MoneyText(bool inUpperCase, bool inUtf8, bool inAscii = false)
      : upper(inUpperCase),
        utf8(inUtf8 && !inAscii),
        ascii(inAscii),
        plain(!inUpperCase && !inUtf8 && !inAscii) {}

  char bytes[Capacity];
  std::size_t length = 0;
  const bool upper;
  const bool utf8;
  const bool ascii;
  const bool plain;  // none of them: every piece is copied as it is

  // Copies `Bytes` bytes at `text` and keeps `size` of them, as they are.
  template <std::size_t Bytes>
  void AppendRaw(const char* text, std::size_t size) {
    assert(Bytes + size <= Capacity - length);
    std::memcpy(bytes + length, text, Bytes);
    length += size;
  }

  void AppendRaw(const char* text, std::size_t size) {
    assert(2 * RowBytes + size <= Capacity - length);
    std::memcpy(bytes + length, text, size);
    length += size;
  }

  void Append(const Word& word) { AppendPiece<WordBytes>(word.text, word.length, word.accented); }

  void Append(char byte) {
    assert(2 * RowBytes <= Capacity - length);
    bytes[length++] = byte;
  }

  // Copies `Bytes` bytes of the padded piece at `text` and keeps `size`.
  template <std::size_t Bytes>
  void AppendPiece(const char* text, std::size_t size, bool accented) {
    static_assert(Bytes <= RowBytes && Bytes % 8 == 0, "a copy the room is not kept for");
    assert(2 * RowBytes <= Capacity - length);
    char* at = bytes + length;
    if (plain) {
      std::memcpy(at, text, Bytes);
      length += size;
      return;
    }
    if (accented && (utf8 || ascii)) {
      for (std::size_t i = 0; i < size; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (upper) byte = static_cast<unsigned char>(byte ^ (byte & (byte >> 1) & 0x20));
        if (ascii && byte >= 0x80) {
          *at++ = UnaccentedLetter(byte);
        } else if (byte < 0x80) {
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
