#include "wording/zero_text.h"

#include "amount/powers_of_ten.h"
#include "text/safe_text.h"
#include "wording/fraction_text.h"
#include "wording/vocabulary.h"

namespace {

// The longest of each piece: the sign or the word for zero, the fraction
// text of the most places.
constexpr std::size_t LongestWord = 8;
constexpr std::size_t LongestFraction = FractionTextLength(MaxDecimalPlaces);
static_assert(MinusWord.size() <= LongestWord && OnesWords[0].size() <= LongestWord,
              "the sign and the word for zero fit LongestWord");

}  // namespace

std::size_t ZeroTextSize(std::string_view fraction, bool minus) {
  return SafeLength({minus ? MinusWord : std::string_view{}, OnesWords[0], fraction}) + 1;
}

std::size_t MakeZeroText(char* text, std::string_view fraction, bool minus) {
  std::size_t end = minus ? SafeCopy<LongestWord>(text, MinusWord) : 0;
  end = SafeAppend<LongestWord>(text, end, OnesWords[0]);
  end = SafeAppend<LongestFraction>(text, end, fraction);
  text[end] = '\0';
  return end;
}
