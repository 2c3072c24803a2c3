// money_call.h - one money call worked out whole: the options, the
// currency, the form and the amount checked, read and rounded, and the
// text written, or the cause that stops it. Every export (the global
// block, the caller's buffer, the cause alone) is this call and a copy, so
// they never disagree.
//
// SpellMoneyText(amount, currency, options, form, &out) takes the
// arguments of SpellMoneyForm and gives 0 with the text in `out`, which was
// made for these options by MoneyTextFor, or the first cause in this
// order: an undefined option bit; an unknown currency; with a form that is
// not null or empty, LETRADO_MONEY_CENTS_WORDS, a form over
// LETRADO_MONEY_MAX_FORM_LENGTH bytes, the form's own cause
// (money_form.h) and one that does not fit the currency; then the amount:
// too long (no NUL in its first LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1
// bytes), malformed, a fraction with the bare number, too large (10^39 or
// more once rounded). No byte past those 101 of the amount is read.
// SpellMoneyDoubleText does the same for a double, which is NaN, infinite
// or too large (its shortest digits reach 10^39) instead of too long or
// malformed.
// Example: SpellMoneyText("5", "CLP", 0, LETRADO_FORM_FRACTION, &out)
//          -> LETRADO_CAUSE_FORM_CURRENCY.
#ifndef LETRADO_MONEY_MONEY_CALL_H
#define LETRADO_MONEY_MONEY_CALL_H

#include <cstddef>

#include "money/exact_decimal.h"
#include "money/into_buffer.h"
#include "money/money_text.h"

inline MoneyText MoneyTextFor(unsigned options) {
  return MoneyText((options & LETRADO_MONEY_UPPER) != 0, (options & LETRADO_MONEY_UTF8) != 0,
                   (options & LETRADO_MONEY_ASCII) != 0);
}

int SpellMoneyText(const char* amount, const char* currency, unsigned options, const char* form,
                   MoneyText* out);

int SpellMoneyDoubleText(double amount, const char* currency, unsigned options, const char* form,
                         MoneyText* out);

// ReadAmountOrCause(amount, &digits) reads an amount text as every call
// taking one does (exact_decimal.h: ReadAmountText): LETRADO_CAUSE_NONE
// with its digits, else LETRADO_CAUSE_AMOUNT_TOO_LONG for a text with no
// NUL in its first LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1 bytes, or
// LETRADO_CAUSE_MALFORMED_AMOUNT (a null one too).
int ReadAmountOrCause(const char* amount, DecimalDigits* digits);

// HandOverMoneyText(cause, text) is what the global-block exports return:
// null for a cause, else one block of exactly the text and its NUL, or
// null when memory runs out. HandOverText does the same for `length`
// bytes of text.
HGLOBAL HandOverMoneyText(int cause, const MoneyText& text);
HGLOBAL HandOverText(int cause, const char* text, std::size_t length);

#endif
