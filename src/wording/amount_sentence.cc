/*
 * Builds the text of an amount from its groups, held lowest first. SpellGroups or
 * SpellGroupsInPlace pairs each value with its words, AmountTextSize sizes the buffer, and
 * JoinAmountText writes the sign, the groups from the highest down, the fraction and the NUL
 * without checking bounds. FreeGroupWords is only for words that SpellGroups allocated.
 */
#include "wording/amount_sentence.h"

#include <cstdlib>

#include "amount/powers_of_ten.h"
#include "text/safe_text.h"
#include "wording/fraction_text.h"
#include "wording/group_words.h"
#include "wording/vocabulary.h"

static_assert(ScaleWordCount == MaxGroups, "every group has its scale word");

namespace {

// The longest of each kind of piece: a group's words, a scale word (or
// "menos "), the fraction text of the most places.
constexpr std::size_t LongestWords = MaxGroupWordsLength;
constexpr std::size_t LongestScaleWord = 16;
constexpr std::size_t LongestFraction = FractionTextLength(MaxDecimalPlaces);

constexpr bool ScaleWordsFit() {
  for (const ScaleWord& scale : ScaleWords) {
    if (scale.plural.size() > LongestScaleWord || scale.singular.size() > LongestScaleWord) {
      return false;
    }
  }
  return MinusWord.size() <= LongestScaleWord;
}
// CopyShort checks lengths with an assert, which NDEBUG removes; a 33-byte word copied with a
// limit of 16 would then miss its middle byte.
static_assert(ScaleWordsFit(), "every scale word and the sign fit LongestScaleWord");

// A 1 above the lowest group does not use its own words: it takes OneBeforeScale, or nothing where
// the scale word stands alone.
std::string_view NumberWord(const AmountGroup& group, int k) {
  if (group.value != 1 || k == 0) return {group.words, group.length};
  return ScaleWords[k].oneStandsAlone ? std::string_view{} : OneBeforeScale;
}

std::string_view ScaleWordOf(const AmountGroup& group, int k) {
  return group.value > 1 ? ScaleWords[k].plural : ScaleWords[k].singular;
}

}  // namespace

bool SpellGroups(const GroupList& list, SpelledGroups& spelled) {
  for (spelled.count = 0; spelled.count < list.count; ++spelled.count) {
    const int k = spelled.count;
    const GroupWords words = GroupToWords(list.values[k], k != 0);
    if (words.text == nullptr) {
      // count holds only the finished groups: if group 2 fails, groups 1 and 0 are freed and count
      // returns to 0.
      FreeGroupWords(spelled);
      return false;
    }
    spelled.groups[k] = {list.values[k], words.text, words.length};
  }
  return true;
}

void FreeGroupWords(SpelledGroups& spelled) {
  for (int k = spelled.count - 1; k >= 0; --k) {
    // The words SpellGroups allocated: AmountGroup only reads them.
    std::free(const_cast<char*>(spelled.groups[k].words));
    spelled.groups[k].words = nullptr;
  }
  spelled.count = 0;
}

void SpellGroupsInPlace(const GroupList& list, SpelledGroups& spelled) {
  for (spelled.count = 0; spelled.count < list.count; ++spelled.count) {
    const int k = spelled.count;
    const std::string_view words = GroupWordsOf(list.values[k], k != 0);
    spelled.groups[k] = {list.values[k], words.data(), words.size()};
  }
}

// Counts the plural and the group's own words even for a 1, so the result may differ from the
// length JoinAmountText returns plus its NUL.
std::size_t AmountTextSize(const SpelledGroups& spelled, std::size_t fractionLength,
                           bool negative) {
  std::size_t size = 1 + (negative ? MinusWord.size() : 0) + fractionLength;
  int written = 0;
  for (int k = 0; k < spelled.count; ++k) {
    if (spelled.groups[k].value == 0) continue;
    size += spelled.groups[k].length + ScaleWords[k].plural.size();
    ++written;
  }
  // Three written groups need two blanks. With none written, subtracting 1 would take away the
  // NUL's byte.
  return written > 0 ? size + written - 1 : size;
}

std::size_t JoinAmountText(char* text, const SpelledGroups& spelled, std::string_view fraction,
                           bool negative) {
  std::size_t end = negative ? SafeCopy<LongestScaleWord>(text, MinusWord) : 0;
  bool first = true;
  for (int k = spelled.count - 1; k >= 0; --k) {
    const AmountGroup& group = spelled.groups[k];
    if (group.value == 0) continue;
    if (!first) end = SafeAppend<1>(text, end, Blank);
    first = false;
    end = SafeAppend<LongestWords>(text, end, NumberWord(group, k));
    // No blank is added before the scale word or the fraction, so each must bring its own.
    end = SafeAppend<LongestScaleWord>(text, end, ScaleWordOf(group, k));
  }
  end = SafeAppend<LongestFraction>(text, end, fraction);
  text[end] = '\0';
  return end;
}
