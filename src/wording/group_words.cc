#include "wording/group_words.h"

#include <cstdlib>
#include <cstring>

#include "text/safe_text.h"
#include "wording/vocabulary.h"

char* GroupToWords(unsigned value, bool aboveUnits) {
  const unsigned h = value / 100;
  const unsigned t = value / 10 % 10;
  const unsigned u = value % 10;
  char text[41] = {};

  if (h == 1) {
    SafeAppend(text, t == 0 && u == 0 ? HundredExactly : HundredAndMore);
  } else {
    SafeAppend(text, HundredsWords[h]);
  }
  if (h > 0 && (t != 0 || u != 0)) SafeAppend(text, Blank);
  if (t >= 3) {
    SafeAppend(text, TensWords[t]);
    if (u != 0) SafeAppend(text, TensAndUnits);
  }
  if (t == 2) {
    SafeAppend(text, aboveUnits && u == 1 ? TwentyOneBeforeScale : OnesWords[20 + u]);
  } else if (t == 1) {
    SafeAppend(text, OnesWords[10 + u]);
  } else if (u != 0) {
    SafeAppend(text, OnesWords[u]);
  }

  const std::size_t size = SafeLength(text) + 1;
  char* words = static_cast<char*>(std::malloc(size));
  if (words != nullptr) std::memcpy(words, text, size);
  return words;
}
