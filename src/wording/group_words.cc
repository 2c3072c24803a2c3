#include "wording/group_words.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "text/short_copy.h"
#include "wording/vocabulary.h"

namespace {

constexpr unsigned GroupValues = 1000;
constexpr std::size_t MaxGroupLength = 32;

struct GroupText {
  char text[MaxGroupLength + 1];
  unsigned char length;
};

constexpr void Put(GroupText& group, const char* word, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) group.text[group.length++] = word[i];
}

constexpr std::size_t LiteralLength(const char* literal) { return std::char_traits<char>::length(literal); }

// One group's words by the rules in group_words.h, piece by piece from the
// vocabulary.
constexpr GroupText SpellGroup(unsigned value, bool aboveUnits) {
  const unsigned h = value / 100;
  const unsigned t = value / 10 % 10;
  const unsigned u = value % 10;
  GroupText group{};

  if (h == 1) {
    const char* hundred = t == 0 && u == 0 ? HundredExactly : HundredAndMore;
    Put(group, hundred, LiteralLength(hundred));
  } else {
    Put(group, HundredsWords[h], HundredsLengths[h]);
  }
  if (h > 0 && (t != 0 || u != 0)) Put(group, Blank, LiteralLength(Blank));
  if (t >= 3) {
    Put(group, TensWords[t], TensLengths[t]);
    if (u != 0) Put(group, TensAndUnits, LiteralLength(TensAndUnits));
  }
  if (t == 2 && aboveUnits && u == 1) {
    Put(group, TwentyOneBeforeScale, LiteralLength(TwentyOneBeforeScale));
  } else if (t == 1 || t == 2) {
    Put(group, OnesWords[10 * t + u], OnesLengths[10 * t + u]);
  } else if (u != 0) {
    Put(group, OnesWords[u], OnesLengths[u]);
  }
  return group;
}

// A group's words are its hundreds piece (with the blank before its tens
// and units when any follow) and the words of its last two digits, so two
// small tables, built here from the rules above, give every group. A row's
// text is padded with zeros to a fixed width and copied whole; its length
// byte completes the row to a power of two.
constexpr std::size_t HundredsWidth = 15;      // "cuatrocientos " is 14
constexpr std::size_t BelowHundredWidth = 31;  // "cincuenta y cuatro" is 18

template <std::size_t Width>
struct Row {
  char text[Width];
  unsigned char length;
};
static_assert(sizeof(Row<HundredsWidth>) == 16 && sizeof(Row<BelowHundredWidth>) == 32,
              "rows are indexed by shifts");

struct GroupPieces {
  Row<HundredsWidth> hundreds[10][2];  // [h][whether tens or units follow]
  Row<BelowHundredWidth> belowHundred[100];
};

template <std::size_t Width>
constexpr Row<Width> RowOf(const GroupText& group) {
  Row<Width> row{};
  for (std::size_t i = 0; i < group.length; ++i) row.text[row.length++] = group.text[i];
  return row;
}

constexpr GroupPieces CutEveryGroup() {
  GroupPieces pieces{};
  for (unsigned rest = 0; rest < 100; ++rest) {
    pieces.belowHundred[rest] = RowOf<BelowHundredWidth>(SpellGroup(rest, false));
  }
  for (unsigned h = 0; h < 10; ++h) {
    GroupText alone = SpellGroup(100 * h, false);
    GroupText followed = SpellGroup(100 * h + 1, false);
    followed.length = static_cast<unsigned char>(followed.length - pieces.belowHundred[1].length);
    pieces.hundreds[h][0] = RowOf<HundredsWidth>(alone);
    pieces.hundreds[h][1] = RowOf<HundredsWidth>(followed);
  }
  return pieces;
}

constexpr GroupPieces Pieces = CutEveryGroup();

struct Cut {
  const Row<HundredsWidth>& hundreds;
  const Row<BelowHundredWidth>& belowHundred;
  std::size_t belowHundredLength;
};

// Above the units, the only change is a final 21: "veintiun" is the units'
// "veintiuno" less its last letter.
constexpr Cut CutOf(unsigned value, bool aboveUnits) {
  const unsigned rest = value % 100;
  const auto& belowHundred = Pieces.belowHundred[rest];
  return {Pieces.hundreds[value / 100][rest != 0], belowHundred,
          belowHundred.length - (aboveUnits && rest == 21 ? 1u : 0u)};
}

// The two pieces make up the words the rules spell, for every value.
constexpr bool PiecesSpellEveryGroup() {
  for (unsigned value = 0; value < GroupValues; ++value) {
    for (bool aboveUnits : {false, true}) {
      const GroupText whole = SpellGroup(value, aboveUnits);
      const Cut cut = CutOf(value, aboveUnits);
      if (whole.length != cut.hundreds.length + cut.belowHundredLength) return false;
      for (std::size_t i = 0; i < whole.length; ++i) {
        const char piece = i < cut.hundreds.length ? cut.hundreds.text[i]
                                                  : cut.belowHundred.text[i - cut.hundreds.length];
        if (whole.text[i] != piece) return false;
      }
    }
  }
  return true;
}
static_assert(PiecesSpellEveryGroup(), "every group is its hundreds piece and its last two digits");

}  // namespace

GroupWords GroupToWords(unsigned value, bool aboveUnits) {
  assert(value < GroupValues);
  const Cut cut = CutOf(value, aboveUnits);
  const std::size_t length = cut.hundreds.length + cut.belowHundredLength;
  char* words = static_cast<char*>(std::malloc(length + 1));
  if (words == nullptr) return {nullptr, 0};
  char joined[HundredsWidth + BelowHundredWidth];
  std::memcpy(joined, cut.hundreds.text, HundredsWidth);
  std::memcpy(joined + cut.hundreds.length, cut.belowHundred.text, BelowHundredWidth);
  CopyShort<MaxGroupLength>(words, joined, length);
  words[length] = '\0';
  return {words, length};
}
