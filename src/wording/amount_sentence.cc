#include "wording/amount_sentence.h"

#include <cstdlib>

#include "text/safe_text.h"
#include "wording/group_words.h"
#include "wording/vocabulary.h"

static_assert(ScaleWordCount == MaxGroups, "every group has its scale word");

namespace {

struct Piece {
  const char* text;
  std::size_t length;
};

Piece NumberWord(const AmountGroup& group, int k) {
  if (group.value != 1.0 || k == 0) return {group.words, group.length};
  return (k == 1 || k == 3) ? Piece{nullptr, 0} : Piece{OneBeforeScale, sizeof OneBeforeScale - 1};
}

Piece ScaleWord(const AmountGroup& group, int k) {
  return group.value > 1.0 ? Piece{ScalePlural[k], ScalePluralLengths[k]}
                           : Piece{ScaleSingular[k], ScaleSingularLengths[k]};
}

}  // namespace

bool SpellGroups(GroupList& list) {
  for (int k = 0; k < list.count; ++k) {
    AmountGroup& group = list.groups[k];
    const unsigned value = GroupInteger(group.value);
    group.words = GroupToWords(value, k != 0);
    if (group.words == nullptr) {
      list.count = k;
      FreeGroupWords(list);
      return false;
    }
    group.length = GroupWordsLength(value, k != 0);
  }
  return true;
}

void FreeGroupWords(GroupList& list) {
  for (int k = list.count - 1; k >= 0; --k) {
    std::free(list.groups[k].words);
    list.groups[k].words = nullptr;
  }
}

std::size_t AmountTextSize(const GroupList& list, const char* fraction, bool negative) {
  std::size_t size = 1 + (negative ? sizeof MinusWord - 1 : 0) + SafeLength(fraction);
  int written = 0;
  for (int k = 0; k < list.count; ++k) {
    if (list.groups[k].length == 0) continue;
    size += list.groups[k].length + ScalePluralLengths[k];
    ++written;
  }
  return written > 0 ? size + written - 1 : size;
}

void JoinAmountText(char* text, const GroupList& list, const char* fraction, bool negative) {
  std::size_t length = negative ? SafeCopy(text, MinusWord) : SafeCopy(text, "");
  bool first = true;
  for (int k = list.count - 1; k >= 0; --k) {
    const AmountGroup& group = list.groups[k];
    if (group.length == 0) continue;
    if (!first) length = SafeAppend(text, length, Blank);
    first = false;
    const Piece number = NumberWord(group, k);
    const Piece scale = ScaleWord(group, k);
    length = SafeAppend(text, length, number.text, number.length);
    length = SafeAppend(text, length, scale.text, scale.length);
  }
  SafeAppend(text, length, fraction, SafeLength(fraction));
}
