#include "money/money_call.h"

#include <cstdint>
#include <cstring>

#include "letrado_money.h"
#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_form.h"
#include "money/money_sentence.h"
#include "money/shortest_digits.h"
#include "numbers/call_options.h"
#include "numbers/letter_case.h"
#include "platform/result_block.h"

namespace {

// The currency and the plan the text follows; `storage` holds a plan read
// from a form of the caller's.
int ChooseLayout(const char* code, unsigned options, const char* form, FormPlan* storage,
                 const Currency** currency, const FormPlan** plan) {
  const int optionsCause = CheckCallOptions(CallKind::Money, options);
  if (optionsCause != LETRADO_CAUSE_NONE) return optionsCause;
  *currency = FindCurrency(code);
  if (*currency == nullptr) return LETRADO_CAUSE_UNKNOWN_CURRENCY;
  const bool upper = (options & LETRADO_MONEY_UPPER) != 0;
  if (form == nullptr || form[0] == '\0') {
    *plan = &DefaultFormPlan(**currency, (options & LETRADO_MONEY_CENTS_WORDS) != 0, upper);
    return LETRADO_CAUSE_NONE;
  }
  // The form says where the cents go, and in what words.
  if ((options & LETRADO_MONEY_CENTS_WORDS) != 0) return LETRADO_CAUSE_FORM_CENTS_WORDS;
  const std::size_t length = strnlen(form, LETRADO_MONEY_MAX_FORM_LENGTH + 1);
  if (length > LETRADO_MONEY_MAX_FORM_LENGTH) return LETRADO_CAUSE_FORM_TOO_LONG;
  const int cause = ChooseFormPlan(form, length, options, storage, plan);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  return FormFitsCurrency(**plan, **currency);
}

// The sentence, in the letter case the options ask for last.
void WriteSentence(const RoundedAmount& amount, const Currency& currency, const FormPlan& plan,
                   unsigned options, MoneyText* out) {
  WriteMoneySentence(amount, currency, plan, (options & LETRADO_MONEY_UN_MIL) != 0, out);
  ApplyLetterCase(options, out->bytes, out->length, out->utf8);
}

int SpellDecimal(const DecimalDigits& digits, const Currency& currency, const FormPlan& plan,
                 unsigned options, MoneyText* out) {
  // The bare number has no places: a fractional amount has no words there.
  if (currency.IsBareNumber() && HasFraction(digits)) {
    return LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY;
  }
  RoundedAmount amount;
  if (!RoundToPlaces(digits, currency.places, &amount)) return LETRADO_CAUSE_TOO_LARGE;
  WriteSentence(amount, currency, plan, options, out);
  return LETRADO_CAUSE_NONE;
}

// An amount already rounded the short way.
int SpellRounded(const RoundedAmount& amount, bool fractional, const Currency& currency,
                 const FormPlan& plan, unsigned options, MoneyText* out) {
  if (currency.IsBareNumber() && fractional) return LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY;
  WriteSentence(amount, currency, plan, options, out);
  return LETRADO_CAUSE_NONE;
}

// The longest text a double's digits make, written out: "0", then zeros
// and digits down to the last digit's place, which is 10^-340 at the
// smallest (no double is below 4.9e-324, and it has at most 17 digits);
// an amount with integral digits has at most 39 of them (more have no
// words) and 17 digits in all beyond them.
constexpr int MaxDoubleText = 1 + 340;

}  // namespace

int SpellMoneyText(const char* amount, const char* currency, unsigned options, const char* form,
                   MoneyText* out) {
  FormPlan storage;
  const Currency* found;
  const FormPlan* plan;
  const int cause = ChooseLayout(currency, options, form, &storage, &found, &plan);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  RoundedAmount rounded;
  bool fractional;
  switch (ReadShortAmount(amount, found->places, &rounded, &fractional)) {
    case Short::Rounded:
      return SpellRounded(rounded, fractional, *found, *plan, options, out);
    case Short::Malformed:
    case Short::Long:
      break;
  }
  DecimalDigits digits;
  const int amountCause = ReadAmountOrCause(amount, &digits);
  if (amountCause != LETRADO_CAUSE_NONE) return amountCause;
  return SpellDecimal(digits, *found, *plan, options, out);
}

int ReadAmountOrCause(const char* amount, DecimalDigits* digits) {
  if (ReadAmountText(amount, digits)) return LETRADO_CAUSE_NONE;
  if (amount != nullptr &&
      strnlen(amount, LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1) > LETRADO_MONEY_MAX_AMOUNT_LENGTH) {
    return LETRADO_CAUSE_AMOUNT_TOO_LONG;
  }
  return LETRADO_CAUSE_MALFORMED_AMOUNT;
}

int SpellMoneyDoubleText(double amount, const char* currency, unsigned options, const char* form,
                         MoneyText* out) {
  FormPlan storage;
  const Currency* found;
  const FormPlan* plan;
  const int cause = ChooseLayout(currency, options, form, &storage, &found, &plan);
  if (cause != LETRADO_CAUSE_NONE) return cause;
  std::uint64_t bits;
  std::memcpy(&bits, &amount, sizeof bits);
  if (!IsFiniteDouble(bits)) {
    const bool infinite = (bits & 0x000FFFFFFFFFFFFFull) == 0;
    return infinite ? LETRADO_CAUSE_INFINITE : LETRADO_CAUSE_NOT_A_NUMBER;
  }

  // Amounts of up to 18 integral digits are rounded from the digits as
  // numbers; the others are written out for the general way.
  const bool negative = (bits >> 63) != 0;
  const ShortDecimal decimal = ShortestDigits(bits);
  RoundedAmount rounded;
  bool fractional;
  if (RoundScaledDigits(decimal.digits, decimal.exponent, negative, found->places, &rounded,
                        &fractional)) {
    return SpellRounded(rounded, fractional, *found, *plan, options, out);
  }

  const DoubleDecimal shortest = ShortestDecimal(decimal);
  const int count = shortest.count;
  const int integralCount = count + shortest.exponent;
  if (integralCount > MaxIntegralDigits) return LETRADO_CAUSE_TOO_LARGE;
  // Digits times 10^exponent written out: the integral digits (zeros after
  // the digits, or a lone zero), then the fraction (zeros before them).
  char text[MaxDoubleText];
  int length = 0;
  int next = 0;
  if (integralCount <= 0) text[length++] = '0';
  for (int i = 0; i < integralCount; ++i) {
    text[length++] = next < count ? shortest.digits[next++] : '0';
  }
  const int integralLength = length;
  for (int i = integralCount; i < 0; ++i) text[length++] = '0';
  while (next < count) text[length++] = shortest.digits[next++];

  DecimalDigits digits;
  digits.negative = negative;
  digits.integral = text;
  digits.integralLength = static_cast<std::size_t>(integralLength);
  digits.fraction = text + integralLength;
  digits.fractionLength = static_cast<std::size_t>(length - integralLength);
  return SpellDecimal(digits, *found, *plan, options, out);
}

HGLOBAL HandOverText(int cause, const char* text, std::size_t length) {
  if (cause != LETRADO_CAUSE_NONE) return nullptr;
  // The block is zero-filled, so the NUL after the text is there already.
  ResultBlock block = OpenResultBlock(length + 1);
  if (block.text == nullptr) return nullptr;
  std::memcpy(block.text, text, length);
  return HandOverResultBlock(block);
}

HGLOBAL HandOverMoneyText(int cause, const MoneyText& text) {
  return HandOverText(cause, text.bytes, text.length);
}
