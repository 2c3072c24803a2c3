#include "wording/amount_sentence.h"

#include <cstdlib>

#include "amount/fraction_text.h"
#include "amount/powers_of_ten.h"
#include "text/short_copy.h"
#include "wording/group_words.h"
#include "wording/vocabulary.h"

static_assert(ScaleWordCount == MaxGroups, "every group has its scale word");

namespace {

struct Piece {
  const char* text;
  std::size_t length;
};

Piece NumberWord(const AmountGroup& group, int k) {
  if (group.value != 1 || k == 0) return {group.words, group.length};
  return (k == 1 || k == 3) ? Piece{nullptr, 0} : Piece{OneBeforeScale, sizeof OneBeforeScale - 1};
}

Piece ScaleWord(const AmountGroup& group, int k) {
  return group.value > 1 ? Piece{ScalePlural[k], ScalePluralLengths[k]}
                         : Piece{ScaleSingular[k], ScaleSingularLengths[k]};
}

// The longest of each kind of piece: a group's words, a scale word (or
// "menos "), the fraction text of the most places.
constexpr std::size_t LongestWords = MaxGroupWordsLength;
constexpr std::size_t LongestScaleWord = 16;
constexpr std::size_t LongestFraction = FractionTextLength(MaxDecimalPlaces);

constexpr bool ScaleWordsFit() {
  for (int k = 0; k < ScaleWordCount; ++k) {
    if (ScalePluralLengths[k] > LongestScaleWord || ScaleSingularLengths[k] > LongestScaleWord) {
      return false;
    }
  }
  return sizeof MinusWord - 1 <= LongestScaleWord;
}
static_assert(ScaleWordsFit(), "every scale word and the sign fit LongestScaleWord");

template <std::size_t Longest>
char* Put(char* out, Piece piece) {
  CopyShort<Longest>(out, piece.text, piece.length);
  return out + piece.length;
}

}  // namespace

bool SpellGroups(GroupList& list) {
  for (int k = 0; k < list.count; ++k) {
    AmountGroup& group = list.groups[k];
    const GroupWords words = GroupToWords(group.value, k != 0);
    if (words.text == nullptr) {
      list.count = k;
      FreeGroupWords(list);
      return false;
    }
    group.words = words.text;
    group.length = words.length;
  }
  return true;
}

void FreeGroupWords(GroupList& list) {
  for (int k = list.count - 1; k >= 0; --k) {
    std::free(list.groups[k].words);
    list.groups[k].words = nullptr;
  }
}

std::size_t AmountTextSize(const GroupList& list, std::size_t fractionLength, bool negative) {
  std::size_t size = 1 + (negative ? sizeof MinusWord - 1 : 0) + fractionLength;
  int written = 0;
  for (int k = 0; k < list.count; ++k) {
    if (list.groups[k].length == 0) continue;
    size += list.groups[k].length + ScalePluralLengths[k];
    ++written;
  }
  return written > 0 ? size + written - 1 : size;
}

void JoinAmountText(char* text, const GroupList& list, const char* fraction,
                    std::size_t fractionLength, bool negative) {
  char* out = negative ? Put<LongestScaleWord>(text, {MinusWord, sizeof MinusWord - 1}) : text;
  bool first = true;
  for (int k = list.count - 1; k >= 0; --k) {
    const AmountGroup& group = list.groups[k];
    if (group.length == 0) continue;
    if (!first) *out++ = Blank[0];
    first = false;
    out = Put<LongestWords>(out, NumberWord(group, k));
    out = Put<LongestScaleWord>(out, ScaleWord(group, k));
  }
  if (fraction != nullptr) out = Put<LongestFraction>(out, {fraction, fractionLength});
  *out = '\0';
}
