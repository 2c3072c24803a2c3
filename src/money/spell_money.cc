// The money exports: each works the call out once (money_call.h) and hands
// the text over in one global block of exactly its length plus the NUL,
// copies it into the caller's buffer, or gives its cause alone. Nothing
// else is allocated.
#include "letrado_money.h"
#include "money/money_call.h"
#include "money/money_text.h"

extern "C" {

// With no form to give, this passes nullptr where SpellMoneyForm passes its own, so a call here is
// the same as SpellMoneyForm with a null form.
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoney(const char* amount, const char* currency,
                                                        unsigned options) {
  // The options are not checked in this function, so MoneyTextFor gets them as the caller gave
  // them, undefined or conflicting bits included.
  MoneyText text = MoneyTextFor(options);
  // The cause is an argument, so HandOverMoneyText starts only once SpellMoneyText has returned,
  // and it is called for a failing cause as well as for 0.
  return HandOverMoneyText(SpellMoneyText(amount, currency, options, nullptr, &text), text);
}

// extern "C" names cannot be overloaded, so the double amount needs an export name of its own. The
// value goes on as a double, with no text made of it here.
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDouble(double amount, const char* currency,
                                                              unsigned options) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellMoneyDoubleText(amount, currency, options, nullptr, &text), text);
}

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyForm(const char* amount,
                                                            const char* currency, unsigned options,
                                                            const char* form) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellMoneyText(amount, currency, options, form, &text), text);
}

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDoubleForm(double amount,
                                                                  const char* currency,
                                                                  unsigned options,
                                                                  const char* form) {
  MoneyText text = MoneyTextFor(options);
  return HandOverMoneyText(SpellMoneyDoubleText(amount, currency, options, form, &text), text);
}

// Runs the same SpellMoneyText call as SpellMoneyForm and drops the text, so for the same four
// arguments it gives the cause that SpellMoneyForm hands over. A null form matches SpellMoney.
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoMoneyCause(const char* amount, const char* currency,
                                                           unsigned options, const char* form) {
  MoneyText text = MoneyTextFor(options);
  return SpellMoneyText(amount, currency, options, form, &text);
}

// The counterpart of SpellMoneyDoubleForm, and with a null form of SpellMoneyDouble. An amount
// must be asked about through the export of its own type, since the two go through different
// calls.
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoMoneyDoubleCause(double amount,
                                                                 const char* currency,
                                                                 unsigned options,
                                                                 const char* form) {
  MoneyText text = MoneyTextFor(options);
  return SpellMoneyDoubleText(amount, currency, options, form, &text);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellMoneyInto(char* buffer, int size,
                                                               const char* amount,
                                                               const char* currency,
                                                               unsigned options, const char* form) {
  MoneyText text = MoneyTextFor(options);
  // Kept as a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // so within the call below text.length could be read before SpellMoneyText had set it.
  const int cause = SpellMoneyText(amount, currency, options, form, &text);
  // Neither buffer nor size is looked at before this, and the copy is called whatever the cause,
  // so a failed call is settled there too.
  return CopyIntoBuffer(buffer, size, cause, text.bytes, text.length);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellMoneyDoubleInto(char* buffer, int size,
                                                                     double amount,
                                                                     const char* currency,
                                                                     unsigned options,
                                                                     const char* form) {
  MoneyText text = MoneyTextFor(options);
  // Must also finish before text.bytes and text.length are read for the copy.
  const int cause = SpellMoneyDoubleText(amount, currency, options, form, &text);
  return CopyIntoBuffer(buffer, size, cause, text.bytes, text.length);
}

}  // extern "C"
