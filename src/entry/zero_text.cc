#include "entry/zero_text.h"

#include "text/safe_text.h"
#include "wording/vocabulary.h"

HGLOBAL MakeZeroText(const char* word, const char* fraction, bool minus) {
  const std::size_t size =
      SafeLength(word) + (minus ? sizeof MinusWord - 1 : 0) + SafeLength(fraction) + 1;
  HGLOBAL block = GlobalAlloc(ResultBlockFlags, size);
  if (block == nullptr) return nullptr;
  char* text = static_cast<char*>(GlobalLock(block));
  if (text == nullptr) return block;

  if (minus) {
    SafeCopy(text, MinusWord);
    SafeAppend(text, word);
  } else {
    SafeCopy(text, word);
  }
  SafeAppend(text, fraction);

  GlobalUnlock(block);
  return block;
}
