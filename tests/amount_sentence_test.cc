// The whole sentence of an amount whose integral part is not zero: groups
// from the highest down, their scale words, the value-one forms, the sign
// and the fraction.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "result_text.h"
#include "wording/amount_sentence.h"

namespace {

// What JoinAmountText writes for spelled groups, into a buffer of the size
// AmountTextSize asks for.
std::string JoinedText(const SpelledGroups& spelled, std::string_view fraction, bool negative) {
  std::vector<char> text(AmountTextSize(spelled, fraction.size(), negative), '\x7F');
  JoinAmountText(text.data(), spelled, fraction, negative);
  return std::string(text.data());
}

TEST(AmountSentence, Examples) {
  const SpellCase cases[] = {
      {1, 0, "un"},
      {2, 0, "dos"},
      {21, 0, "veintiuno"},
      {31, 0, "treinta y un"},
      {100, 0, "cien"},
      {1000, 0, "mil"},
      {1001, 0, "mil un"},
      {1021, 0, "mil veintiuno"},
      {1100, 0, "mil cien"},
      {2000, 0, "dos mil"},
      {21000, 0, "veintiun mil"},
      {21021, 0, "veintiun mil veintiuno"},
      {31000, 0, "treinta y un mil"},
      {100000, 0, "cien mil"},
      {101000, 0, "ciento un mil"},
      {121121, 0, "ciento veintiun mil ciento veintiuno"},
      {999999, 0, "novecientos noventa y nueve mil novecientos noventa y nueve"},
      {1000000, 0, "un millón"},
      {1000001, 0, "un millón un"},
      {1001000, 0, "un millón mil"},
      {2000000, 0, "dos millones"},
      {21000000, 0, "veintiun millones"},
      {1e9, 0, "mil millones"},
      {1001000000, 0, "mil millones un millón"},
      {2e9, 0, "dos mil millones"},
      {21e9, 0, "veintiun mil millones"},
      {1e12, 0, "un billón"},
      {2e12, 0, "dos billones"},
      {1e15, 0, "un trillón"},
      {1e18, 0, "un cuatrillón"},
      {1e21, 0, "un quintillón"},
      {1, 2, "un 00 / 100"},
      {123456.78, 2, "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100"},
      {-1, 2, "menos un 00 / 100"},
      {-0.5, 0, "menos un"},
      {-1234.56, 2, "menos mil doscientos treinta y cuatro 56 / 100"},
      {-1000000, 0, "menos un millón"},
      {2.5, 0, "tres"},
  };
  ExpectSpelled(cases);
}

// One group of the given value at place k, every other group zero: the
// value-one and plural forms of every scale, up to places no double holds
// exactly on its own.
std::string Joined(int k, unsigned value, bool negative = false, std::string_view fraction = {}) {
  SpelledGroups spelled{};
  spelled.count = k + 1;
  char words[8];
  char empty[1] = "";
  for (int i = 0; i < k; ++i) spelled.groups[i] = {0, empty, 0};
  std::snprintf(words, sizeof words, "%s", value == 1 ? "un" : "dos");
  spelled.groups[k] = {value, words, std::strlen(words)};
  return Utf8(JoinedText(spelled, fraction, negative));
}

TEST(AmountSentence, EveryScaleInItsValueOneAndPluralForms) {
  // clang-format off
  const char* one[MaxGroups] = {"un", "mil", "un millón", "mil millones", "un billón",
                                "un trillón", "un cuatrillón", "un quintillón", "un sextillón",
                                "un septillón", "un octillón", "un nonillón", "un decillón"};
  // clang-format on
  // clang-format off
  const char* two[MaxGroups] = {
      "dos", "dos mil", "dos millones", "dos mil millones", "dos billones",
      "dos trillones", "dos cuatrillones", "dos quintillones", "dos sextillones",
      "dos septillones", "dos octillones", "dos nonillones", "dos decillones"};
  // clang-format on
  for (int k = 0; k < MaxGroups; ++k) {
    EXPECT_EQ(Joined(k, 1), one[k]) << "1000^" << k;
    EXPECT_EQ(Joined(k, 2), two[k]) << "2 * 1000^" << k;
  }
  EXPECT_EQ(Joined(3, 1, true, " 05 / 100"), "menos mil millones 05 / 100");
}

// Every group of the list gets its words, on the heap or in place,
// "veintiun" above the units, and a group of value 0 stays out of the
// sentence with its scale word.
TEST(AmountSentence, SpellGroupsWordsEveryGroupOfTheList) {
  const GroupList list = {{21, 0, 21, 100}, 4};
  SpelledGroups spelled;
  ASSERT_TRUE(SpellGroups(list, spelled));
  ASSERT_EQ(spelled.count, 4);
  const char* words[] = {"veintiuno", "", "veintiun", "cien"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(spelled.groups[k].value, list.values[k]) << "group " << k;
    EXPECT_EQ(std::string(spelled.groups[k].words, spelled.groups[k].length), words[k])
        << "group " << k;
  }
  EXPECT_EQ(JoinedText(spelled, " 05 / 100", true),
            "menos cien mil millones veintiun millones veintiuno 05 / 100");
  FreeGroupWords(spelled);
  EXPECT_EQ(spelled.count, 0);

  // The same words in place, with nothing to free.
  SpellGroupsInPlace(list, spelled);
  ASSERT_EQ(spelled.count, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(std::string(spelled.groups[k].words, spelled.groups[k].length), words[k])
        << "group " << k << " in place";
  }
  EXPECT_EQ(JoinedText(spelled, {}, false), "cien mil millones veintiun millones veintiuno");
}

TEST(AmountSentence, LargeIntegralPartsNameTheDoublesExactValue) {
  // Each double's exact integer value, as printf("%.0f") prints it.
  const SpellCase cases[] = {
      // 1 152 921 504 606 846 976
      {0x1p60, 0,
       "un cuatrill\xC3\xB3n ciento cincuenta y dos trillones novecientos veintiun billones "
       "quinientos cuatro mil millones seiscientos seis millones ochocientos cuarenta y seis mil "
       "novecientos setenta y seis"},
      // 1 180 591 620 717 411 303 424
      {0x1p70, 0,
       "un quintill\xC3\xB3n ciento ochenta cuatrillones quinientos noventa y un trillones "
       "seiscientos veinte billones setecientos diecisiete mil millones cuatrocientos once millones "
       "trescientos tres mil cuatrocientos veinticuatro"},
      // 999 999 999 999 999 983 222 784
      {1e24, 0,
       "novecientos noventa y nueve quintillones novecientos noventa y nueve cuatrillones "
       "novecientos noventa y nueve trillones novecientos noventa y nueve billones novecientos "
       "noventa y nueve mil millones novecientos ochenta y tres millones doscientos veintid\xC3\xB3s "
       "mil setecientos ochenta y cuatro"},
      // 340 282 366 920 938 425 684 442 744 474 606 501 888
      {0x1.fffffffffffffp+127, 0,
       "trescientos cuarenta decillones doscientos ochenta y dos nonillones trescientos sesenta y "
       "seis octillones novecientos veinte septillones novecientos treinta y ocho sextillones "
       "cuatrocientos veinticinco quintillones seiscientos ochenta y cuatro cuatrillones "
       "cuatrocientos cuarenta y dos trillones setecientos cuarenta y cuatro billones cuatrocientos "
       "setenta y cuatro mil millones seiscientos seis millones quinientos un mil ochocientos "
       "ochenta y ocho"},
      // The largest worded double, 999 999 999 999 999 939 709 166 371 603 178 586 112: the
      // double nearest 10^39 lies below it.
      {1e39, 0,
       "novecientos noventa y nueve decillones novecientos noventa y nueve nonillones novecientos "
       "noventa y nueve octillones novecientos noventa y nueve septillones novecientos noventa y "
       "nueve sextillones novecientos treinta y nueve quintillones setecientos nueve cuatrillones "
       "ciento sesenta y seis trillones trescientos setenta y un billones seiscientos tres mil "
       "millones ciento setenta y ocho millones quinientos ochenta y seis mil ciento doce"},
      // The fraction still comes from the rounded product: 1e21 * 1000 rounds to
      // 999 999 999 999 999 983 222 784.
      {1e21, 3, "un quintill\xC3\xB3n 784 / 1000"},
  };
  ExpectSpelled(cases);
}

TEST(AmountSentence, BeyondTheScaleWordsOrOverflowingIsANullHandle) {
  const double max = std::numeric_limits<double>::max();
  // The smallest amount whose product by 10^20 overflows.
  const double firstOverflowing20 = 0x1.79ca10c924223p+957;
  ASSERT_EQ(firstOverflowing20 * 1e20, std::numeric_limits<double>::infinity());
  ASSERT_LT(std::nextafter(firstOverflowing20, 0.0) * 1e20,
            std::numeric_limits<double>::infinity());
  const struct {
    double amount;
    int places;
  } rows[] = {
      {std::nextafter(1e39, 1e300), 0},  // the first integral part of more than 13 groups
      {0x1p130, 0},
      {1e300, 0},
      {1e300, 10},  // 1e310 overflows
      {max, 0},
      {-max, 20},
      {firstOverflowing20, 20},
      {std::nextafter(firstOverflowing20, 0.0), 20},  // a finite product, far beyond 10^39
  };
  for (const auto& row : rows) {
    EXPECT_EQ(TranslateNumberToWords(row.amount, row.places), nullptr)
        << row.amount << " with " << row.places;
  }
}

TEST(AmountSentence, NegativeAlwaysStartsWithMenos) {
  for (double amount : {-1.0, -21.0, -1e6, -1e9, -123456.78, -0x1.fffffffffffffp+127}) {
    for (int places : {0, 2, LETRADO_MAX_PLACES}) {
      EXPECT_EQ(Spell(amount, places).rfind("menos ", 0), 0u) << amount << " with " << places;
    }
  }
}

}  // namespace
