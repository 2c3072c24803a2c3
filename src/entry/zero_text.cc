#include "entry/zero_text.h"

#include "text/safe_text.h"
#include "wording/vocabulary.h"

HGLOBAL MakeZeroText(const char* word, const char* fraction, bool minus) {
  const std::size_t wordLength = SafeLength(word);
  const std::size_t fractionLength = SafeLength(fraction);
  const std::size_t size = wordLength + (minus ? sizeof MinusWord - 1 : 0) + fractionLength + 1;
  HGLOBAL block = GlobalAlloc(ResultBlockFlags, size);
  if (block == nullptr) return nullptr;
  char* text = static_cast<char*>(GlobalLock(block));
  if (text == nullptr) {
    GlobalFree(block);
    return nullptr;
  }

  std::size_t length = minus ? SafePut(text, 0, MinusWord) : 0;
  length = SafePut(text, length, word, wordLength);
  SafePut(text, length, fraction, fractionLength);

  GlobalUnlock(block);
  return block;
}
