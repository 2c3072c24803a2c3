// The number, ordinal and date exports: each works the call out once
// (numbers_call.h) and hands the text over in one global block of exactly
// its length plus the NUL, or copies it into the caller's buffer. Nothing
// else is allocated.
#include "letrado_money.h"
#include "money/money_call.h"
#include "numbers/numbers_call.h"

extern "C" {

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellNumber(const char* number, unsigned options) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellNumberText(number, options, &text), text);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellNumberInto(char* buffer, int size,
                                                                const char* number,
                                                                unsigned options) {
  MoneyText text = MoneyTextFor(options);
  const int cause = SpellNumberText(number, options, &text);
  return CopyIntoBuffer(buffer, size, cause, text.bytes, text.length);
}

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellOrdinal(const char* number, unsigned options) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellOrdinalText(number, options, &text), text);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellOrdinalInto(char* buffer, int size,
                                                                 const char* number,
                                                                 unsigned options) {
  MoneyText text = MoneyTextFor(options);
  const int cause = SpellOrdinalText(number, options, &text);
  return CopyIntoBuffer(buffer, size, cause, text.bytes, text.length);
}

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellDate(const char* isoDate, unsigned options) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellDateText(isoDate, options, &text), text);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellDateInto(char* buffer, int size,
                                                              const char* isoDate,
                                                              unsigned options) {
  MoneyText text = MoneyTextFor(options);
  const int cause = SpellDateText(isoDate, options, &text);
  return CopyIntoBuffer(buffer, size, cause, text.bytes, text.length);
}

}  // extern "C"
