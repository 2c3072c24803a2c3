/*
 * Turns a date's text into checked numbers and those numbers into Spanish words. ReadIsoDate does
 * all the checking, and WriteDate relies on it, using the month as a table index without a test.
 * The day and month wording depends on the options, while the year is written the same way for
 * both styles.
 */
#include "numbers/date_words.h"

#include <cstdint>

#include "letrado_money.h"
#include "money/exact_decimal.h"
#include "money/rae_words.h"

namespace {

// Entry 0 only fills the place, so that months 1 to 12 index the table directly.
constexpr Word Months[13] = {
    "",      "enero",  "febrero",    "marzo",   "abril",     "mayo",      "junio",
    "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre",
};

constexpr Word Of = " de ";
constexpr Word First = "primero";
// The literal is split because a hex escape takes in every hex digit after it, and the "a" that
// follows would be one. The year's phrase needs no split, as "o" is not a hex digit.
constexpr Word AtTheFirst =
    "al primer d\xED"
    "a";
constexpr Word AtThe = "a los ";
constexpr Word Days =
    " d\xED"
    "as";
constexpr Word OfTheMonth = " del mes de ";
constexpr Word OfTheYear = " del a\xF1o ";

// The field of `width` digits at `at`, reading no byte past the first
// that is not a digit; false if one is not.
bool ReadField(const char* at, int width, unsigned* value) {
  unsigned number = 0;
  for (int i = 0; i < width; ++i) {
    // Unsigned subtraction wraps for bytes below '0', so the one test against 9 refuses both
    // sides: a NUL gives a huge number, ':' gives 10.
    const unsigned digit = static_cast<unsigned char>(at[i]) - static_cast<unsigned>('0');
    if (digit > 9) return false;
    number = number * 10 + digit;
  }
  *value = number;
  return true;
}

constexpr bool IsLeapYear(unsigned year) {
  // 2000 is a leap year through the 400 rule, 1900 is not, and 2024 passes on the first two tests.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr unsigned DaysIn(unsigned month, unsigned year) {
  constexpr unsigned char Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : Days[month];
}

void WriteYear(unsigned year, bool unMil, MoneyText* out) {
  // The whole year goes in the first block and the others are zero.
  const std::uint32_t blocks[BlockCount] = {year};
  WriteNumberWords(blocks, UnitForm::Standalone, unMil, out);
}

}  // namespace

int ReadIsoDate(const char* text, CalendarDate* date) {
  if (text == nullptr) return LETRADO_CAUSE_MALFORMED_DATE;
  CalendarDate read;
  // Each field is read only once the byte before it was what it must be,
  // so no byte past a NUL is read.
  const bool fits = ReadField(text, 4, &read.year) && text[4] == '-' &&
                    ReadField(text + 5, 2, &read.month) && text[7] == '-' &&
                    ReadField(text + 8, 2, &read.day) && text[10] == '\0';
  // The order matters: the fields may be unset when fits is false, and the month must be known to
  // be 1 to 12 before DaysIn uses it as an index. 2025-02-29 fails last, 29 being above 28.
  if (!fits || read.year == 0 || read.month == 0 || read.month > 12 || read.day == 0 ||
      read.day > DaysIn(read.month, read.year)) {
    return LETRADO_CAUSE_MALFORMED_DATE;
  }
  *date = read;
  // The caller's date is written only on success; a refused text leaves it as it was.
  return LETRADO_CAUSE_NONE;
}

void WriteDate(const CalendarDate& date, unsigned options, MoneyText* out) {
  const bool unMil = (options & LETRADO_MONEY_UN_MIL) != 0;
  // Tested first, so LETRADO_MONEY_DAY_FIRST has no effect here; CheckCallOptions refuses the two
  // together.
  if ((options & LETRADO_MONEY_NOTARIAL) != 0) {
    if (date.day == 1) {
      out->Append(AtTheFirst);
    } else {
      out->Append(AtThe);
      // The day stands before a noun, hence "veintiún días", where the other style has a bare
      // "veintiuno".
      WriteBelowThousand(date.day, UnitForm::Masculine, out);
      out->Append(Days);
    }
    out->Append(OfTheMonth);
    out->Append(Months[date.month]);
    out->Append(OfTheYear);
  } else {
    if (date.day == 1 && (options & LETRADO_MONEY_DAY_FIRST) != 0) {
      out->Append(First);
    } else {
      WriteBelowThousand(date.day, UnitForm::Standalone, out);
    }
    out->Append(Of);
    out->Append(Months[date.month]);
    out->Append(Of);
  }
  WriteYear(date.year, unMil, out);
}
