// money_text.h - the text of one result, built in place before it is
// copied into the result block.
//
// MoneyText holds up to Capacity bytes. Append adds bytes; the longest
// sentence (seven blocks of the longest words, "menos", the noun and the
// cents in words) is under 700 bytes in Windows-1252 and twice that at most
// in UTF-8, which FinishText writes into `converted`, so neither ever fills.
// Should a write not fit, the text is marked overflowed and the call gives
// NULL instead of a cut text.
#ifndef LETRADO_MONEY_MONEY_TEXT_H
#define LETRADO_MONEY_MONEY_TEXT_H

#include <cstddef>
#include <cstring>

struct MoneyText {
  static constexpr std::size_t Capacity = 768;

  char bytes[Capacity];
  std::size_t length = 0;
  bool overflowed = false;

  void Append(const char* text, std::size_t size) {
    if (size > Capacity - length) {
      overflowed = true;
      return;
    }
    std::memcpy(bytes + length, text, size);
    length += size;
  }

  template <std::size_t N>
  void Append(const char (&literal)[N]) {
    Append(literal, N - 1);
  }

  void Append(char byte) { Append(&byte, 1); }
};

#endif
