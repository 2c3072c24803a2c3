/*
 * Takes a number, an ordinal or a date through the same steps: check the options, read the text,
 * write the words, then set the letter case. Each step runs only if those before it gave no cause,
 * so a failing call returns before anything is written to the output.
 */
#include "numbers/numbers_call.h"

#include "letrado_money.h"
#include "numbers/call_options.h"
#include "numbers/date_words.h"
#include "numbers/letter_case.h"
#include "numbers/ordinal_words.h"
#include "numbers/plain_number.h"

namespace {

void FinishCase(unsigned options, MoneyText* out) {
  // Must follow the writer, since it covers the bytes and length the text has by then.
  ApplyLetterCase(options, out->bytes, out->length, out->utf8);
}

}  // namespace

int SpellNumberText(const char* number, unsigned options, MoneyText* out) {
  int cause = CheckCallOptions(CallKind::Number, options);
  PlainNumber read;
  // Skipped when the options failed, so their cause is the one returned.
  if (cause == LETRADO_CAUSE_NONE) cause = ReadPlainNumber(number, &read);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  WritePlainNumber(read, options, out);
  FinishCase(options, out);
  return LETRADO_CAUSE_NONE;
}

int SpellOrdinalText(const char* number, unsigned options, MoneyText* out) {
  int cause = CheckCallOptions(CallKind::Ordinal, options);
  unsigned value = 0;
  if (cause == LETRADO_CAUSE_NONE) cause = ReadOrdinal(number, &value);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  WriteOrdinal(value, options, out);
  FinishCase(options, out);
  return LETRADO_CAUSE_NONE;
}

int SpellDateText(const char* isoDate, unsigned options, MoneyText* out) {
  int cause = CheckCallOptions(CallKind::Date, options);
  CalendarDate date;
  // The date is set only when this gives no cause, and the return below keeps an unset one from
  // WriteDate. "2025-02-30" with LETRADO_MONEY_FEMININE gives the undefined option, not the
  // malformed date.
  if (cause == LETRADO_CAUSE_NONE) cause = ReadIsoDate(isoDate, &date);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  WriteDate(date, options, out);
  FinishCase(options, out);
  return LETRADO_CAUSE_NONE;
}
