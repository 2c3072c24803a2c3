// The reading exports: a written line's amount into the caller's buffer,
// and the check that a line says the amount of the figures. Both read by
// the one reader (read_line.h), so they never disagree on what a line
// says.
#include <cstring>

#include "letrado_money.h"
#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_call.h"
#include "reading/read_line.h"

namespace {

constexpr unsigned ReadingOptions = LETRADO_MONEY_UTF8 | LETRADO_READ_CORE;

// The options and the currency, then the line read. The core form has no
// currency: it is read for "" only.
int ReadText(const char* text, const char* code, unsigned options, ReadAmount* amount, int* where) {
  *where = -1;
  if ((options & ~ReadingOptions) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  const Currency* currency = FindCurrency(code);
  if (currency == nullptr) return LETRADO_CAUSE_UNKNOWN_CURRENCY;
  const bool core = (options & LETRADO_READ_CORE) != 0;
  if (core && !currency->IsBareNumber()) return LETRADO_CAUSE_CONFLICTING_OPTIONS;
  if (text == nullptr || text[0] == '\0') return LETRADO_CAUSE_MALFORMED_AMOUNT;
  const bool utf8 = (options & LETRADO_MONEY_UTF8) != 0;
  return core ? ReadCoreLine(text, utf8, amount, where)
              : ReadMoneyLine(text, *currency, utf8, amount, where);
}

// The figures rounded half up to `places`, as the words would name them;
// false when that reaches 10^39. Places 0 and 2 are SpellMoney's rounding
// itself; any other count rounds the fraction's digits and, when they
// carry, the integral part by the same rounding of a half.
bool RoundFigures(const DecimalDigits& digits, int places, ReadAmount* amount) {
  *amount = ReadAmount{};
  amount->places = places;
  RoundedAmount rounded;
  if (places == 0 || places == CentsPlaces) {
    if (!RoundToPlaces(digits, places, &rounded)) return false;
    if (places == CentsPlaces) {
      const int cents = static_cast<int>(rounded.fraction);
      amount->fraction[0] = static_cast<char>('0' + cents / 10);
      amount->fraction[1] = static_cast<char>('0' + cents % 10);
    }
  } else {
    const std::size_t count = static_cast<std::size_t>(places);
    for (std::size_t i = 0; i < count; ++i) {
      amount->fraction[i] = i < digits.fractionLength ? digits.fraction[i] : '0';
    }
    bool carry = count < digits.fractionLength && digits.fraction[count] >= '5';
    for (std::size_t i = count; carry && i > 0; --i) {
      carry = amount->fraction[i - 1] == '9';
      amount->fraction[i - 1] = carry ? '0' : static_cast<char>(amount->fraction[i - 1] + 1);
    }
    DecimalDigits integral = digits;
    integral.fraction = carry ? "5" : "";
    integral.fractionLength = carry ? 1 : 0;
    if (!RoundToPlaces(integral, 0, &rounded)) return false;
  }
  for (int i = 0; i < BlockCount; ++i) amount->blocks[i] = rounded.blocks[i];
  bool zero = rounded.IntegralIsZero();
  for (int i = 0; i < places; ++i) zero = zero && amount->fraction[i] == '0';
  amount->negative = digits.negative && !zero;
  return true;
}

// The same decimal exactly: both come with a zero's sign dropped, so the
// parts that FormatReadAmount writes are equal exactly when its texts are.
bool SameAmount(const ReadAmount& a, const ReadAmount& b) {
  if (a.negative != b.negative || a.places != b.places) return false;
  for (int i = 0; i < BlockCount; ++i) {
    if (a.blocks[i] != b.blocks[i]) return false;
  }
  return std::memcmp(a.fraction, b.fraction, static_cast<std::size_t>(a.places)) == 0;
}

}  // namespace

extern "C" {

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoReadMoney(char* amount, int size, const char* text,
                                                          const char* currency, unsigned options,
                                                          int* where) {
  ReadAmount read;
  int at;
  const int cause = ReadText(text, currency, options, &read, &at);
  if (where != nullptr) {
    const bool placed =
        cause == LETRADO_CAUSE_UNREADABLE_WORDS || cause == LETRADO_CAUSE_WRONG_CURRENCY;
    *where = placed ? at : -1;
  }
  char digits[ReadAmountRoom];
  const std::size_t length = cause == LETRADO_CAUSE_NONE ? FormatReadAmount(read, digits) : 0;
  return CopyIntoBuffer(amount, size, cause, digits, length);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoCheckMoney(const char* amount, const char* currency,
                                                           const char* text, unsigned options) {
  if ((options & ~ReadingOptions) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  const Currency* found = FindCurrency(currency);
  if (found == nullptr) return LETRADO_CAUSE_UNKNOWN_CURRENCY;
  const bool core = (options & LETRADO_READ_CORE) != 0;
  if (core && !found->IsBareNumber()) return LETRADO_CAUSE_CONFLICTING_OPTIONS;
  DecimalDigits digits;
  if (!ReadAmountText(amount, &digits)) {
    const bool long_ = amount != nullptr && strnlen(amount, LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1) >
                                                LETRADO_MONEY_MAX_AMOUNT_LENGTH;
    return long_ ? LETRADO_CAUSE_AMOUNT_TOO_LONG : LETRADO_CAUSE_MALFORMED_AMOUNT;
  }
  // As SpellMoney would spell the figures: the bare number is whole.
  if (!core && found->IsBareNumber() && HasFraction(digits)) {
    return LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY;
  }
  ReadAmount figures;
  if (!core && !RoundFigures(digits, found->places, &figures)) return LETRADO_CAUSE_TOO_LARGE;
  ReadAmount read;
  int where;
  const int cause = ReadText(text, currency, options, &read, &where);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  if (core && !RoundFigures(digits, read.places, &figures)) return LETRADO_CAUSE_TOO_LARGE;
  return SameAmount(figures, read) ? LETRADO_CAUSE_NONE : LETRADO_CAUSE_WORDS_DIFFER;
}

}  // extern "C"
