/*
 * Measures, then writes, the text of a zero amount; both functions need the same pieces and sign,
 * or the size won't fit the text.
 */
#include "entry/zero_text.h"

#include "text/safe_text.h"
#include "wording/vocabulary.h"

std::size_t ZeroTextSize(const char* word, std::size_t fractionLength, bool minus) {
  // The last 1 is the NUL's: 6 + 4 + 9 + 1 = 20 for "menos cero 40 / 100".
  return (minus ? sizeof MinusWord - 1 : 0) + SafeLength(word) + fractionLength + 1;
}

void MakeZeroText(char* text, const char* word, const char* fraction, std::size_t fractionLength,
                  bool minus) {
  // Without a minus the word starts at offset 0.
  std::size_t length = minus ? SafeCopy(text, MinusWord) : 0;
  length = SafeAppend(text, length, word, SafeLength(word));
  SafeAppend(text, length, fraction, fractionLength);
}
