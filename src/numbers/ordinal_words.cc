/*
 * Reads a decimal text as an ordinal number and writes that number in Spanish words. The words sit
 * in a constant table by kind and digit, and a feminine copy is derived from it at compile time.
 * ReadOrdinal yields only values from 1 to MaxOrdinal, the range that WriteOrdinal's table lookups
 * rely on. WriteOrdinal splits the value into digits, collects pointers to the matching words,
 * then appends them with blanks between.
 */
#include "numbers/ordinal_words.h"

#include <cstddef>

#include "letrado_money.h"

namespace {

// The masculine words by kind and digit; a digit of no word has none.
enum Kind { Unit, TenToNineteen, TwentyOneToTwentyNine, Ten, Hundred, Thousand, KindCount };

struct Words {
  Word words[KindCount][10];
};

// Rows follow the order of Kind. A literal is split after \xE9 where the next letter is a hex
// digit: "\xE9cimo" in one piece would take the c into the escape.
constexpr Words Masculine = {{
    {"", "primero", "segundo", "tercero", "cuarto", "quinto", "sexto", "s\xE9ptimo", "octavo",
     "noveno"},
    {"d\xE9"
     "cimo",
     "und\xE9"
     "cimo",
     "duod\xE9"
     "cimo",
     "decimotercero", "decimocuarto", "decimoquinto", "decimosexto", "decimos\xE9ptimo",
     "decimoctavo", "decimonoveno"},
    {"", "vigesimoprimero", "vigesimosegundo", "vigesimotercero", "vigesimocuarto",
     "vigesimoquinto", "vigesimosexto", "vigesimos\xE9ptimo", "vigesimoctavo", "vigesimonoveno"},
    {"", "", "vig\xE9simo", "trig\xE9simo", "cuadrag\xE9simo", "quincuag\xE9simo", "sexag\xE9simo",
     "septuag\xE9simo", "octog\xE9simo", "nonag\xE9simo"},
    {"", "cent\xE9simo", "ducent\xE9simo", "tricent\xE9simo", "cuadringent\xE9simo",
     "quingent\xE9simo", "sexcent\xE9simo", "septingent\xE9simo", "octingent\xE9simo",
     "noningent\xE9simo"},
    {"", "mil\xE9simo", "dosmil\xE9simo", "tresmil\xE9simo", "cuatromil\xE9simo",
     "cincomil\xE9simo", "seismil\xE9simo", "sietemil\xE9simo", "ochomil\xE9simo",
     "nuevemil\xE9simo"},
}};

// The feminine: each word's final "o" an "a".
constexpr Words MakeFeminine() {
  Words feminine = Masculine;
  for (auto& kind : feminine.words) {
    for (Word& word : kind) {
      // Only the last byte changes, so length and accent data stay as copied. Empty entries are
      // skipped, as length - 1 would wrap.
      if (word.length != 0) word.text[word.length - 1] = 'a';
    }
  }
  return feminine;
}
constexpr Words Feminine = MakeFeminine();

constexpr bool EveryWordEndsInO() {
  for (const auto& kind : Masculine.words) {
    for (const Word& word : kind) {
      if (word.length != 0 && word.text[word.length - 1] != 'o') return false;
    }
  }
  return true;
}
static_assert(EveryWordEndsInO(), "an ordinal word whose feminine is not its final o an a");

}  // namespace

int ReadOrdinal(const char* text, unsigned* value) {
  if (text == nullptr) return LETRADO_CAUSE_MALFORMED_AMOUNT;
  std::size_t length = 0;
  while (length <= LETRADO_MONEY_MAX_AMOUNT_LENGTH && text[length] != '\0') ++length;
  // Tested before any digit, so an overlong text gives this cause even when it also holds other
  // characters.
  if (length > LETRADO_MONEY_MAX_AMOUNT_LENGTH) return LETRADO_CAUSE_AMOUNT_TOO_LONG;
  if (length == 0) return LETRADO_CAUSE_MALFORMED_AMOUNT;
  unsigned number = 0;
  bool inRange = true;
  for (std::size_t i = 0; i < length; ++i) {
    // A byte below '0' wraps to a huge unsigned value, so the one test against 9 refuses both
    // sides.
    const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return LETRADO_CAUSE_MALFORMED_AMOUNT;
    number = number * 10 + digit;
    // Holding the number at MaxOrdinal + 1 keeps the next multiplication from overflowing, while
    // the loop goes on so that a later non-digit still gives the malformed cause.
    if (number > MaxOrdinal) {
      inRange = false;
      number = MaxOrdinal + 1;
    }
  }
  if (!inRange || number == 0) return LETRADO_CAUSE_ORDINAL_RANGE;
  *value = number;
  return LETRADO_CAUSE_NONE;
}

void WriteOrdinal(unsigned value, unsigned options, MoneyText* out) {
  const bool feminine = (options & LETRADO_MONEY_FEMININE) != 0;
  const auto& words = (feminine ? Feminine : Masculine).words;
  // The value must not exceed MaxOrdinal, as this quotient indexes a row of ten: 2345 gives 2, 3
  // and 45.
  const unsigned thousands = value / 1000;
  const unsigned hundreds = value / 100 % 10;
  const unsigned rest = value % 100;
  // At most four words: thousands, hundreds, tens and units.
  const Word* written[4];
  int count = 0;
  if (thousands != 0) written[count++] = &words[Thousand][thousands];
  if (hundreds != 0) written[count++] = &words[Hundred][hundreds];
  // 20 fits neither fused range and falls to the tens below, with no unit after it.
  if (rest >= 10 && rest < 20) {
    written[count++] = &words[TenToNineteen][rest - 10];
  } else if (rest > 20 && rest < 30) {
    written[count++] = &words[TwentyOneToTwentyNine][rest % 10];
  } else {
    if (rest >= 20) written[count++] = &words[Ten][rest / 10];
    if (rest % 10 != 0) written[count++] = &words[Unit][rest % 10];
  }
  // "primero" and "tercero" lose their "o" before a masculine noun, alone
  // or at the end of one word: every ordinal whose last two digits end in
  // 1 or 3 but 11.
  const bool shortened = (options & LETRADO_MONEY_APOCOPE) != 0 && !feminine &&
                         (rest % 10 == 1 || rest % 10 == 3) && rest != 11;
  for (int i = 0; i < count; ++i) {
    const Word& word = *written[i];
    if (i != 0) out->Append(' ');
    // Dropping one byte suffices, as each word ends in a one-byte "o": 1021 gives "milésimo
    // vigesimoprimer".
    const std::size_t length = shortened && i == count - 1 ? word.length - 1 : word.length;
    out->AppendPiece<WordBytes>(word.text, length, word.accented);
  }
}
