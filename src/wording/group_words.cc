#include "wording/group_words.h"

#include <cassert>
#include <cstdlib>
#include <string_view>

#include "text/safe_text.h"
#include "wording/vocabulary.h"

namespace {

constexpr unsigned GroupValues = 1000;

struct GroupText {
  char text[MaxGroupWordsLength + 1];
  unsigned char length;
};

constexpr void Put(GroupText& group, std::string_view word) {
  for (char c : word) group.text[group.length++] = c;
}

// One group's words by the rules in group_words.h, piece by piece from the
// vocabulary.
constexpr GroupText SpellGroup(unsigned value, bool aboveUnits) {
  const unsigned h = value / 100;
  const unsigned t = value / 10 % 10;
  const unsigned u = value % 10;
  GroupText group{};

  if (h == 1) {
    Put(group, t == 0 && u == 0 ? HundredExactly : HundredAndMore);
  } else {
    Put(group, HundredsWords[h]);
  }
  if (h > 0 && (t != 0 || u != 0)) Put(group, Blank);
  if (t >= 3) {
    Put(group, TensWords[t]);
    if (u != 0) Put(group, TensAndUnits);
  }
  if (t == 2 && aboveUnits && u == 1) {
    Put(group, TwentyOneBeforeScale);
  } else if (t == 1 || t == 2) {
    Put(group, OnesWords[10 * t + u]);
  } else if (u != 0) {
    Put(group, OnesWords[u]);
  }
  return group;
}

// The words of every value of the units group, spelled when compiling, so
// that a call copies one row instead of choosing and joining the pieces.
// The texts (32 bytes each, zero-padded) and their lengths are separate
// tables, so that every row is one aligned block of 32 bytes. Above the
// units, the only change is a final 21: "veintiun" is the units'
// "veintiuno" less its last letter, so only the length differs.
struct GroupTable {
  alignas(MaxGroupWordsLength) char text[GroupValues][MaxGroupWordsLength];
  unsigned char length[2][GroupValues];  // [aboveUnits][value]
};

constexpr GroupTable SpellEveryGroup() {
  GroupTable table{};
  for (unsigned value = 0; value < GroupValues; ++value) {
    const GroupText group = SpellGroup(value, false);
    for (std::size_t i = 0; i < group.length; ++i) table.text[value][i] = group.text[i];
    table.length[0][value] = group.length;
    const unsigned lastLetterOf21 = value % 100 == 21 ? 1 : 0;
    table.length[1][value] = static_cast<unsigned char>(group.length - lastLetterOf21);
  }
  return table;
}

constexpr GroupTable UnitsGroupWords = SpellEveryGroup();

constexpr std::size_t WordsLength(unsigned value, bool aboveUnits) {
  return UnitsGroupWords.length[aboveUnits ? 1 : 0][value];
}

// Checked here for every value, with the longest text at 32 bytes.
constexpr bool RowsHoldEveryGroup() {
  for (unsigned value = 0; value < GroupValues; ++value) {
    for (bool aboveUnits : {false, true}) {
      const GroupText spelled = SpellGroup(value, aboveUnits);
      if (spelled.length > MaxGroupWordsLength) return false;
      if (spelled.length != WordsLength(value, aboveUnits)) return false;
      for (std::size_t i = 0; i < spelled.length; ++i) {
        if (spelled.text[i] != UnitsGroupWords.text[value][i]) return false;
      }
    }
  }
  return true;
}
static_assert(RowsHoldEveryGroup(),
              "a group above the units differs from the units group only in a final 21");

}  // namespace

std::string_view GroupWordsOf(unsigned value, bool aboveUnits) {
  assert(value < GroupValues);
  return {UnitsGroupWords.text[value], WordsLength(value, aboveUnits)};
}

GroupWords GroupToWords(unsigned value, bool aboveUnits) {
  const std::string_view words = GroupWordsOf(value, aboveUnits);
  char* text = static_cast<char*>(std::malloc(words.size() + 1));
  if (text == nullptr) return {nullptr, 0};
  const std::size_t end = SafeCopy<MaxGroupWordsLength>(text, words);
  text[end] = '\0';
  return {text, words.size()};
}
