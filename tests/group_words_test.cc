// The words of one base-1000 group, for every value, in the units group and
// above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "result_text.h"
#include "spoken_number.h"
#include "wording/group_words.h"

namespace {

// Checks the Spanish words for the values 0 to 999, both as the last group of a number and as a
// group before a scale word such as "millones". Hand-written examples fix the spelling, then a
// sweep reads the words back as numbers, and another measures the raw bytes. This helper serves
// the first two: it copies the text, frees it and converts the copy to UTF-8 to match the literals
// here.
std::string Words(unsigned value, bool aboveUnits) {
  const GroupWords words = GroupToWords(value, aboveUnits);
  std::string copy = words.text == nullptr ? "<none>" : words.text;
  std::free(words.text);
  return Utf8(copy);
}

struct Case {
  unsigned value;
  const char* units;
  const char* above;
};

TEST(GroupWords, Examples) {
  const Case cases[] = {
      {0, "", ""},
      {1, "un", "un"},
      {10, "diez", "diez"},
      {15, "quince", "quince"},
      {16, "dieciséis", "dieciséis"},
      {20, "veinte", "veinte"},
      {21, "veintiuno", "veintiun"},
      {22, "veintidós", "veintidós"},
      {23, "veintitrés", "veintitrés"},
      {26, "veintiséis", "veintiséis"},
      {30, "treinta", "treinta"},
      {31, "treinta y un", "treinta y un"},
      {99, "noventa y nueve", "noventa y nueve"},
      {100, "cien", "cien"},
      {101, "ciento un", "ciento un"},
      {110, "ciento diez", "ciento diez"},
      {116, "ciento dieciséis", "ciento dieciséis"},
      {121, "ciento veintiuno", "ciento veintiun"},
      {200, "doscientos", "doscientos"},
      {201, "doscientos un", "doscientos un"},
      {456, "cuatrocientos cincuenta y seis", "cuatrocientos cincuenta y seis"},
      {500, "quinientos", "quinientos"},
      {555, "quinientos cincuenta y cinco", "quinientos cincuenta y cinco"},
      {777, "setecientos setenta y siete", "setecientos setenta y siete"},
      {999, "novecientos noventa y nueve", "novecientos noventa y nueve"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Words(c.value, false), c.units) << c.value;
    EXPECT_EQ(Words(c.value, true), c.above) << c.value << " above the units";
  }
}

// Starts at 1 because 0 has no words to read back.
TEST(GroupWords, EveryValueReadsBackAndDiffersAboveUnitsOnlyForTwentyOne) {
  for (unsigned value = 1; value < 1000; ++value) {
    const std::string units = Words(value, false);
    const std::string above = Words(value, true);
    std::uint64_t read = 0;
    EXPECT_TRUE(ReadSpokenNumber(units, read) && read == value) << value << ": " << units;
    // Above the units the words stand before a scale word.
    const std::string millions = above + (value == 1 ? " millón" : " millones");
    // Reading the group with its scale word proves the shortened form too: "veintiun millones"
    // must give 21000000.
    EXPECT_TRUE(ReadSpokenNumber(millions, read) && read == value * 1000000ull)
        << value << ": " << millions;
    // True for 21, 121 and so on up to 921; 31 is "treinta y un" in both positions.
    EXPECT_EQ(units != above, value % 100 == 21) << value << ": " << units << " / " << above;
  }
}

// The longest is 454, "cuatrocientos cincuenta y cuatro": 13 + 1 + 9 + 3 + 6 = 32 bytes, the
// terminator not counted.
TEST(GroupWords, LongestTextIs32BytesAndEveryLengthIsItsOwn) {
  std::size_t longest = 0;
  for (unsigned value = 0; value < 1000; ++value) {
    for (bool aboveUnits : {false, true}) {
      const GroupWords words = GroupToWords(value, aboveUnits);
      // Stops the test before strlen could be handed a null pointer.
      ASSERT_NE(words.text, nullptr);
      EXPECT_EQ(words.length, std::strlen(words.text)) << value << " " << aboveUnits;
      longest = std::max(longest, words.length);
      std::free(words.text);
    }
  }
  EXPECT_EQ(longest, 32u);
}

}  // namespace
