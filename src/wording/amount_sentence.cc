#include "wording/amount_sentence.h"

#include <cstdlib>

#include "text/safe_text.h"
#include "wording/group_words.h"
#include "wording/vocabulary.h"

namespace {

struct Piece {
  const char* text;
  std::size_t length;
};

Piece NumberWord(const AmountGroup& group, std::size_t wordsLength, int k) {
  if (group.value != 1.0 || k == 0) return {group.words, wordsLength};
  return (k == 1 || k == 3) ? Piece{nullptr, 0} : Piece{OneBeforeScale, sizeof OneBeforeScale - 1};
}

Piece ScaleWord(const AmountGroup& group, int k) {
  return group.value > 1.0 ? Piece{ScalePlural[k], ScalePluralLengths[k]}
                           : Piece{ScaleSingular[k], ScaleSingularLengths[k]};
}

}  // namespace

HGLOBAL JoinAmountText(const GroupList& list, const char* fraction, bool negative) {
  // Each group's words are measured once; a group with none is not written.
  std::size_t wordsLength[MaxGroups];
  const std::size_t fractionLength = SafeLength(fraction);
  std::size_t size = 1 + (negative ? sizeof MinusWord - 1 : 0) + fractionLength;
  int written = 0;
  for (int k = 0; k < list.count; ++k) {
    wordsLength[k] = SafeLength(list.groups[k].words);
    if (wordsLength[k] == 0) continue;
    size += wordsLength[k] + ScalePluralLengths[k];
    ++written;
  }
  if (written > 0) size += written - 1;

  HGLOBAL block = GlobalAlloc(ResultBlockFlags, size);
  if (block == nullptr) return nullptr;
  char* text = static_cast<char*>(GlobalLock(block));
  if (text == nullptr) {
    GlobalFree(block);
    return nullptr;
  }

  std::size_t length = negative ? SafePut(text, 0, MinusWord) : 0;
  bool first = true;
  for (int k = list.count - 1; k >= 0; --k) {
    const AmountGroup& group = list.groups[k];
    if (wordsLength[k] == 0) continue;
    if (!first) length = SafePut(text, length, Blank);
    first = false;
    const Piece number = NumberWord(group, wordsLength[k], k);
    const Piece scale = ScaleWord(group, k);
    length = SafePut(text, length, number.text, number.length);
    length = SafePut(text, length, scale.text, scale.length);
  }
  SafePut(text, length, fraction, fractionLength);

  GlobalUnlock(block);
  return block;
}

HGLOBAL MakeAmountText(double integral, bool negative, const char* fraction) {
  GroupList list = SplitIntoGroups(integral);
  bool spelled = list.count > 0;
  for (int k = 0; k < list.count; ++k) {
    list.groups[k].words = GroupToWords(GroupInteger(list.groups[k].value), k != 0);
    spelled = spelled && list.groups[k].words != nullptr;
  }
  // A group left out would name another amount.
  HGLOBAL block = spelled ? JoinAmountText(list, fraction, negative) : nullptr;
  for (int k = list.count - 1; k >= 0; --k) std::free(list.groups[k].words);
  return block;
}
