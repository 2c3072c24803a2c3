// SpellDate: the styles row by row, the calendar's edges and refusals,
// and every day of the years 1..9999 in each style read back by a parser
// of this test's own, over a calendar of its own (days counted from
// 0001-01-01, not the speller's month table).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "letrado_money.h"
#include "numbers_check.h"

#ifndef LETRADO_NUMBERS_DAY_STRIDE
// A build may define a larger stride to read back only one day in so many. It must be above zero,
// since the sweep at the end takes a remainder and a quotient by it.
#  define LETRADO_NUMBERS_DAY_STRIDE 1
#endif

namespace {

constexpr unsigned DayFirst = LETRADO_MONEY_DAY_FIRST;
constexpr unsigned Notarial = LETRADO_MONEY_NOTARIAL;
constexpr unsigned UnMil = LETRADO_MONEY_UN_MIL;
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;

// The upper-case and ASCII rows matter most here: the parser below knows only small, accented
// UTF-8 words, so the sweep over all days cannot check those options.
TEST(Date, TheStyles) {
  const Row rows[] = {
      {"2025-03-15", 0, "quince de marzo de dos mil veinticinco"},
      {"2001-01-01", 0, "uno de enero de dos mil uno"},
      {"1999-12-31", 0, "treinta y uno de diciembre de mil novecientos noventa y nueve"},
      {"2025-09-21", 0, "veintiuno de septiembre de dos mil veinticinco"},
      {"2025-05-01", DayFirst, "primero de mayo de dos mil veinticinco"},
      {"2025-05-02", DayFirst, "dos de mayo de dos mil veinticinco"},
      {"2025-03-15", Notarial, "a los quince días del mes de marzo del año dos mil veinticinco"},
      {"2025-03-21", Notarial, "a los veintiún días del mes de marzo del año dos mil veinticinco"},
      {"2025-03-31", Notarial,
       "a los treinta y un días del mes de marzo del año dos mil veinticinco"},
      {"2025-03-01", Notarial, "al primer día del mes de marzo del año dos mil veinticinco"},
      {"1990-06-16", UnMil, "dieciséis de junio de un mil novecientos noventa"},
      {"1001-02-03", 0, "tres de febrero de mil uno"},
      {"0001-04-05", 0, "cinco de abril de uno"},
      {"0021-07-08", Notarial, "a los ocho días del mes de julio del año veintiuno"},
      {"9999-12-31", 0, "treinta y uno de diciembre de nueve mil novecientos noventa y nueve"},
      {"2000-10-11", 0, "once de octubre de dos mil"},
      {"2000-11-22", 0, "veintidós de noviembre de dos mil"},
      {"2025-08-06", LETRADO_MONEY_UPPER, "SEIS DE AGOSTO DE DOS MIL VEINTICINCO"},
      {"2025-03-21", Notarial | LETRADO_MONEY_ASCII,
       "a los veintiun dias del mes de marzo del ano dos mil veinticinco"},
      {"2025-03-15", Utf8 | Notarial,
       "a los quince días del mes de marzo del año dos mil veinticinco"},
  };
  CheckRows(Kind::Date, rows);
}

// The leap rows cover each branch of the rule: 2024 and 0004 divide by 4, 1900 and 0100 by 100 but
// not 400, 2000 and 2400 by 400. The malformed rows show that the whole text must be exactly four,
// two and two digits with hyphens, with no blank or sign around or inside it.
TEST(Date, TheCalendarsEdgesAndRefusals) {
  const Row rows[] = {
      {"2024-02-29", 0, "veintinueve de febrero de dos mil veinticuatro"},
      {"2000-02-29", 0, "veintinueve de febrero de dos mil"},
      {"0004-02-29", 0, "veintinueve de febrero de cuatro"},
      {"1900-02-29", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"0100-02-29", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2400-02-29", 0, "veintinueve de febrero de dos mil cuatrocientos"},
      {"2023-02-29", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-04-31", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-13-01", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-00-10", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-01-00", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-01-32", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"0000-01-01", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-3-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-03-15 ", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"+2025-03-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {" 2025-03-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-03-15T00:00", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025/03/15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"12025-03-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"-025-03-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"2025-+3-15", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"20250315", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {"", 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      {nullptr, 0, nullptr, LETRADO_CAUSE_MALFORMED_DATE},
      // The options before the text.
      {"2025-13-01", DayFirst | Notarial, nullptr, LETRADO_CAUSE_CONFLICTING_OPTIONS},
      {"2025-13-01", LETRADO_MONEY_FEMININE, nullptr, LETRADO_CAUSE_UNDEFINED_OPTION},
  };
  CheckRows(Kind::Date, rows);
}

// The parser: its own words for 1..9999, by value.
const char* const Small[] = {"",
                             "uno",
                             "dos",
                             "tres",
                             "cuatro",
                             "cinco",
                             "seis",
                             "siete",
                             "ocho",
                             "nueve",
                             "diez",
                             "once",
                             "doce",
                             "trece",
                             "catorce",
                             "quince",
                             "dieciséis",
                             "diecisiete",
                             "dieciocho",
                             "diecinueve",
                             "veinte",
                             "veintiuno",
                             "veintidós",
                             "veintitrés",
                             "veinticuatro",
                             "veinticinco",
                             "veintiséis",
                             "veintisiete",
                             "veintiocho",
                             "veintinueve"};
// The index is the tens digit. It starts at 30 because 10 to 29 are single words in Small; the
// blanks only keep the index aligned, and FindAt passes over them.
const char* const Tens[] = {"",          "",        "",        "treinta", "cuarenta",
                            "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
// The index is the hundreds digit. "cien" is not here because it stands only for exactly 100,
// which ReadBelowThousand handles itself.
const char* const Hundreds[] = {
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
const char* const Months[] = {"",        "enero",     "febrero",  "marzo",  "abril",
                              "mayo",    "junio",     "julio",    "agosto", "septiembre",
                              "octubre", "noviembre", "diciembre"};

// The words are pointers into the text given to Split, not copies, so that text must outlive them.
// Only the first `count` entries are set. The longest dates read here have 18 words, such as "a
// los treinta y un días del mes de ... del año un mil novecientos noventa y nueve", so 24 is
// enough.
struct Words {
  const char* at[24];
  std::size_t size[24];
  int count = 0;

  // An index past the last word is simply no match, which lets the readers probe i + 1 or i + 5
  // without checking the length first. Comparing the size as well keeps "un" from matching "uno".
  bool Is(int i, const char* word) const {
    return i < count && size[i] == std::strlen(word) && std::memcmp(at[i], word, size[i]) == 0;
  }
};

// Every single blank ends a word, so a doubled, leading or trailing blank yields an empty word. No
// reader accepts one, and so stray blanks make a date fail to read back.
Words Split(const char* text) {
  Words words;
  const char* start = text;
  for (const char* c = text;; ++c) {
    if (*c == ' ' || *c == '\0') {
      // Too many words gives an empty list, on which every later match fails, rather than a cut
      // text that might read as a valid date.
      if (words.count == 24) return Words{};
      words.at[words.count] = start;
      words.size[words.count++] = static_cast<std::size_t>(c - start);
      if (*c == '\0') break;
      start = c + 1;
    }
  }
  return words;
}

// One of a table's words at `i`, its index; -1 if none.
template <std::size_t N>
int FindAt(const Words& words, int i, const char* const (&table)[N], int from) {
  for (int n = from; n < static_cast<int>(N); ++n) {
    // The blank entries must be skipped, or an empty word from a doubled blank would match one of
    // them and pass as a number or month.
    if (table[n][0] != '\0' && words.Is(i, table[n])) return n;
  }
  return -1;
}

// 1..99 from `*i`, a last unit of one "uno" or, before a noun
// (`apocope`), "un" ("veintiún", "treinta y un"); -1 for other words.
int ReadBelowHundred(const Words& words, int* i, bool apocope) {
  const char* one = apocope ? "un" : "uno";
  // The index moves only past words that were understood. After a -1 it may stand anywhere, so
  // callers must give up and not try another reading from there.
  if (words.Is(*i, one)) return ++*i, 1;
  if (words.Is(*i, apocope ? "veintiún" : "veintiuno")) return ++*i, 21;
  // The search starts at 2 and 21 is dropped below, so that with `apocope` neither "uno" nor
  // "veintiuno" gets in through the table. Without it, both were already taken above.
  const int small = FindAt(words, *i, Small, 2);
  if (small > 0 && small != 21) return ++*i, small;
  const int ten = FindAt(words, *i, Tens, 3);
  if (ten < 0) return -1;
  ++*i;
  // A ten with no "y" is a round number: "cuarenta" gives 40, while "cuarenta y dos" goes on to 10
  // * 4 + 2 = 42.
  if (!words.Is(*i, "y")) return 10 * ten;
  ++*i;
  const int unit = words.Is(*i, one) ? 1 : FindAt(words, *i, Small, 2);
  // The table runs to 29, so the limit refuses forms such as "treinta y once", which would
  // otherwise read as 41.
  if (unit < 1 || unit > 9) return -1;
  ++*i;
  return 10 * ten + unit;
}

// 1..999 up to the end of the words: "cien" alone, "ciento" and more.
int ReadBelowThousand(const Words& words, int* i) {
  // Words left after "cien", as in "cien uno", are not noticed here. ReadYear refuses them because
  // the index has not reached the end.
  if (words.Is(*i, "cien")) return ++*i, 100;
  const int hundreds = FindAt(words, *i, Hundreds, 1);
  if (hundreds < 0) return ReadBelowHundred(words, i, false);
  // "ciento" may not end the words, but the other hundreds may: "doscientos" alone gives 200, and
  // "ciento" alone gives -1.
  if (++*i == words.count) return hundreds == 1 ? -1 : 100 * hundreds;
  const int rest = ReadBelowHundred(words, i, false);
  return rest < 0 ? -1 : 100 * hundreds + rest;
}

// A year 1..9999 that ends the words, "mil" or "un mil" for one thousand.
int ReadYear(const Words& words, int i, bool unMil) {
  int thousands = 0;
  // The two spellings of one thousand exclude each other, so a speller that ignores the option is
  // caught. With `unMil` a bare "mil" matches no branch and then fails as a remainder; without it
  // "un mil" reaches the last branch, whose search starts at "dos".
  if (words.Is(i, "mil") && !unMil) {
    thousands = 1, i += 1;
  } else if (words.Is(i, "un") && words.Is(i + 1, "mil") && unMil) {
    thousands = 1, i += 2;
  } else if (words.Is(i + 1, "mil")) {
    thousands = FindAt(words, i, Small, 2);
    if (thousands < 2 || thousands > 9) return -1;
    i += 2;
  }
  // No words after the thousands means a round year: "dos mil" is 2000. "mil novecientos noventa"
  // gives 1000 * 1 + 990 = 1990.
  int rest = 0;
  if (i < words.count) {
    rest = ReadBelowThousand(words, &i);
    if (rest < 0) return -1;
  }
  const int year = 1000 * thousands + rest;
  // All words must be used up. The test for a positive year refuses a text that ends before its
  // year, where both parts stay 0.
  return i == words.count && year > 0 ? year : -1;
}

// Holds both calendar dates and dates read back. A failed reading leaves 0 or -1 in some field,
// which can equal no real date, so the caller needs no separate error flag.
struct Day {
  int year, month, day;
};

// A date's words back, in the style of the options; {0, 0, 0} if they
// are not that style's words.
Day ReadDateText(const char* text, unsigned options) {
  const Words words = Split(text);
  const bool unMil = (options & UnMil) != 0;
  Day read = {0, 0, 0};
  int i = 0;
  if ((options & Notarial) != 0) {
    // Day one has its own fixed wording in this style, and the branch below refuses anything under
    // 2, so "a los un días" does not pass.
    if (words.Is(0, "al") && words.Is(1, "primer") && words.Is(2, "día")) {
      read.day = 1, i = 3;
    } else if (words.Is(0, "a") && words.Is(1, "los")) {
      i = 2;
      // The day stands before the noun "días", so its last unit must be shortened: "veintiún
      // días", not "veintiuno días".
      read.day = ReadBelowHundred(words, &i, true);
      if (read.day < 2 || !words.Is(i++, "días")) return {0, 0, 0};
    } else {
      return {0, 0, 0};
    }
    if (!words.Is(i, "del") || !words.Is(i + 1, "mes") || !words.Is(i + 2, "de")) return {0, 0, 0};
    // An unknown month leaves -1 here and reading goes on; the comparison with the expected date
    // then fails.
    read.month = FindAt(words, i + 3, Months, 1);
    if (!words.Is(i + 4, "del") || !words.Is(i + 5, "año")) return {0, 0, 0};
    read.year = ReadYear(words, i + 6, unMil);
  } else {
    if ((options & DayFirst) != 0 && words.Is(0, "primero")) {
      read.day = 1, i = 1;
    } else {
      read.day = ReadBelowHundred(words, &i, false);
      // With this option day one must be "primero", so "uno" is refused. Without the option
      // "primero" is not a number the reader knows, and fails as well.
      if (read.day == 1 && (options & DayFirst) != 0) return {0, 0, 0};
    }
    if (!words.Is(i, "de")) return {0, 0, 0};
    read.month = FindAt(words, i + 1, Months, 1);
    if (!words.Is(i + 2, "de")) return {0, 0, 0};
    read.year = ReadYear(words, i + 3, unMil);
  }
  return read;
}

// The proleptic Gregorian day `serial` days after 0001-01-01: the civil
// date from a day count (H. Hinnant's algorithm, era of 400 years).
Day FromSerial(long serial) {
  // Counting from the first of March puts the leap day at the end of the counted year, so month
  // lengths before it never shift. `serial` must not be negative, as the divisions below round
  // toward zero.
  const long z = serial + 306;  // days from 0000-03-01
  const long era = z / 146097;
  const long dayOfEra = z - era * 146097;
  // The terms take out the leap days before dividing by 365. On the last day of an era, 146096,
  // this is (146096 - 100 + 4 - 1) / 365 = 399, so the year never reaches 400.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, and each run of five has 153 days. For serial 0 the day of the
  // year is 306, which gives month 10, hence January, and day 306 - 306 + 1 = 1.
  const long shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  // January and February close the counted year that began the March before, so their civil year
  // is one more.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Checks the calendar on its own at two known days, packed as year, month and day digits, because
// the sweep below takes its expected values and its end from it.
TEST(Date, TheOwnCalendarStartsAndEndsWhereItShould) {
  const Day first = FromSerial(0);
  EXPECT_EQ(first.year * 10000 + first.month * 100 + first.day, 10101);
  const Day leap = FromSerial(365 * 3 + 31 + 28);  // 0004-02-29
  EXPECT_EQ(leap.year * 10000 + leap.month * 100 + leap.day, 40229);
}

TEST(Date, EveryDayReadsBackInEachStyle) {
  const unsigned styles[] = {0, DayFirst, Notarial, UnMil, Notarial | UnMil};
  int failures = 0;
  long days = 0;
  Day previous = {0, 0, 0};
  // The loop has no bound of its own; it ends when the calendar passes the year 9999.
  for (long serial = 0;; serial += 1) {
    const Day date = FromSerial(serial);
    if (date.year > 9999) break;
    char iso[40];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", date.year, date.month, date.day);
    // The day after a month's last is refused.
    if (previous.month != 0 && date.month != previous.month) {
      char after[40];
      std::snprintf(after, sizeof after, "%04d-%02d-%02d", previous.year, previous.month,
                    previous.day + 1);
      char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
      // A refusal comes back as the negated cause, a success as a positive length.
      if (LetradoSpellDateInto(buffer, sizeof buffer, after, 0) != -LETRADO_CAUSE_MALFORMED_DATE) {
        ADD_FAILURE() << after << " is not refused";
        // Both kinds of failure share this counter, so a broad breakage stops the test after
        // eleven messages and not after millions.
        if (++failures > 10) return;
      }
    }
    // Must be set before the stride can skip the day, or the month-end check would compare days
    // that are not neighbours.
    previous = date;
    if (serial % LETRADO_NUMBERS_DAY_STRIDE != 0) continue;
    ++days;
    // UN_MIL is the year's alone: the years with one thousand and a few.
    for (unsigned style : styles) {
      // Outside 1000 to 1999 the option should change nothing, so one day a month is enough there;
      // 28 is a day that every month has.
      if ((style & UnMil) != 0 && date.year / 1000 != 1 && date.day != 28) continue;
      char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
      // The parser's words are UTF-8, so the text is asked for in UTF-8 whatever the style. The
      // reader gets the style without that bit, as it has no use for it.
      const int written = LetradoSpellDateInto(buffer, sizeof buffer, iso, style | Utf8);
      const Day read = written > 0 ? ReadDateText(buffer, style) : Day{0, 0, 0};
      if (read.year != date.year || read.month != date.month || read.day != date.day) {
        ADD_FAILURE() << iso << " with " << style << " gave \"" << buffer << "\", read "
                      << read.year << "-" << read.month << "-" << read.day;
        if (++failures > 10) return;
      }
    }
  }
  // Serials run from 0 to 3652058, so a stride of n visits 3652058 / n + 1 days, one more than the
  // quotient. A calendar that ended early would fail here instead of passing with fewer days.
  EXPECT_GT(days, 3652058 / LETRADO_NUMBERS_DAY_STRIDE);
}

}  // namespace
