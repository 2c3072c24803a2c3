#include "wording/amount_sentence.h"

#include <cstdlib>

#include "text/safe_text.h"
#include "wording/group_words.h"
#include "wording/vocabulary.h"

namespace {

bool IsWritten(const AmountGroup& group) { return SafeLength(group.words) != 0; }

const char* NumberWord(const AmountGroup& group, int k) {
  if (group.value != 1.0 || k == 0) return group.words;
  return (k == 1 || k == 3) ? nullptr : OneBeforeScale;
}

const char* ScaleWord(const AmountGroup& group, int k) {
  return group.value > 1.0 ? ScalePlural[k] : ScaleSingular[k];
}

}  // namespace

HGLOBAL JoinAmountText(const GroupList& list, const char* fraction, bool negative) {
  std::size_t size = 1 + (negative ? sizeof MinusWord - 1 : 0) + SafeLength(fraction);
  int written = 0;
  for (int k = 0; k < list.count; ++k) {
    if (!IsWritten(list.groups[k])) continue;
    size += SafeLength(list.groups[k].words) + SafeLength(ScalePlural[k]);
    ++written;
  }
  if (written > 0) size += written - 1;

  HGLOBAL block = GlobalAlloc(ResultBlockFlags, size);
  if (block == nullptr) return nullptr;
  char* text = static_cast<char*>(GlobalLock(block));
  if (text == nullptr) return block;

  if (negative) SafeCopy(text, MinusWord);
  bool first = true;
  for (int k = list.count - 1; k >= 0; --k) {
    const AmountGroup& group = list.groups[k];
    if (!IsWritten(group)) continue;
    if (!first) SafeAppend(text, Blank);
    first = false;
    SafeAppend(text, NumberWord(group, k));
    SafeAppend(text, ScaleWord(group, k));
  }
  SafeAppend(text, fraction);

  GlobalUnlock(block);
  return block;
}

HGLOBAL MakeAmountText(double integral, bool negative, const char* fraction) {
  GroupList list = SplitIntoGroups(integral);
  for (int k = 0; k < list.count; ++k) {
    list.groups[k].words = GroupToWords(GroupInteger(list.groups[k].value), k != 0);
  }
  HGLOBAL block = JoinAmountText(list, fraction, negative);
  for (int k = list.count - 1; k >= 0; --k) std::free(list.groups[k].words);
  return block;
}
