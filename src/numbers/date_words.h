// date_words.h - a day of the calendar in words, as letters and deeds
// write it: "quince de marzo de dos mil veinticinco", "a los veintiún días
// del mes de marzo del año dos mil veinticinco".
//
// ReadIsoDate(text, &date) reads exactly YYYY-MM-DD and its NUL, a real
// day of the proleptic Gregorian calendar in the years 0001 to 9999 (leap
// years every fourth, but not the centuries not divisible by 400), reading
// no byte past the first that does not fit (at most 11); it gives 0 with
// the date, or LETRADO_CAUSE_MALFORMED_DATE for anything else, null too.
//
// WriteDate(date, options, &out) writes, the month in small letters
// ("enero" ... "diciembre", "septiembre"), the year as a bare number:
//   by default       "{day} de {month} de {year}", the day a bare number
//                    ("uno de enero de dos mil uno"), day 1 "primero" with
//                    LETRADO_MONEY_DAY_FIRST;
//   LETRADO_MONEY_NOTARIAL
//                    "a los {day} días del mes de {month} del año {year}",
//                    the day in its form before a noun ("veintiún",
//                    "treinta y un"), and for day 1 "al primer día del
//                    mes de {month} del año {year}";
// with LETRADO_MONEY_UN_MIL the year's "mil" of count one is "un mil".
// Example: 1999-12-31 -> "treinta y uno de diciembre de mil novecientos
//          noventa y nueve"; 2025-05-01 DAY_FIRST -> "primero de mayo de
//          dos mil veinticinco".
#ifndef LETRADO_NUMBERS_DATE_WORDS_H
#define LETRADO_NUMBERS_DATE_WORDS_H

#include "money/money_text.h"

struct CalendarDate {
  unsigned year;   // 1..9999
  unsigned month;  // 1..12
  unsigned day;    // 1..the month's days
};

int ReadIsoDate(const char* text, CalendarDate* date);

void WriteDate(const CalendarDate& date, unsigned options, MoneyText* out);

#endif
