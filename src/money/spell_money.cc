// The two exports: the amount read (as exact text, or as the decimal a
// double's shortest round-trip digits denote), rounded to the currency's places,
// worded, and handed over in one global block of exactly its length plus
// the NUL. Nothing else is allocated.
#include <cstdint>
#include <cstring>

#include "letrado_money.h"
#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_sentence.h"
#include "money/money_text.h"
#include "money/shortest_digits.h"
#include "platform/result_block.h"

namespace {

constexpr unsigned KnownOptions =
    LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS | LETRADO_MONEY_UTF8;

HGLOBAL SpellRounded(const RoundedAmount& amount, const Currency& currency, unsigned options) {
  MoneyText text((options & LETRADO_MONEY_UPPER) != 0, (options & LETRADO_MONEY_UTF8) != 0);
  WriteMoneySentence(amount, currency, (options & LETRADO_MONEY_CENTS_WORDS) != 0, &text);

  // The block is zero-filled, so the NUL after the text is there already.
  ResultBlock block = OpenResultBlock(text.length + 1);
  if (block.text == nullptr) return nullptr;
  std::memcpy(block.text, text.bytes, text.length);
  return HandOverResultBlock(block);
}

HGLOBAL SpellDecimal(const DecimalDigits& digits, const Currency& currency, unsigned options) {
  // The bare number has no places: a fractional amount has no words there.
  if (currency.IsBareNumber() && HasFraction(digits)) return nullptr;
  RoundedAmount amount;
  if (!RoundToPlaces(digits, currency.places, &amount)) return nullptr;
  return SpellRounded(amount, currency, options);
}

// The longest text a double's digits make, written out: "0", then zeros
// and digits down to the last digit's place, which is 10^-340 at the
// smallest (no double is below 4.9e-324, and it has at most 17 digits);
// an amount with integral digits has at most 39 of them (more have no
// words) and 17 digits in all beyond them.
constexpr int MaxDoubleText = 1 + 340;

}  // namespace

extern "C" {

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoney(const char* amount, const char* currency,
                                                        unsigned options) {
  if ((options & ~KnownOptions) != 0) return nullptr;
  const Currency* found = FindCurrency(currency);
  if (found == nullptr) return nullptr;
  RoundedAmount rounded;
  bool fractional;
  switch (ReadShortAmount(amount, found->places, &rounded, &fractional)) {
    case Short::Rounded:
      if (found->IsBareNumber() && fractional) return nullptr;
      return SpellRounded(rounded, *found, options);
    case Short::Malformed:
      return nullptr;
    case Short::Long:
      break;
  }
  DecimalDigits digits;
  if (!ReadAmountText(amount, &digits)) return nullptr;
  return SpellDecimal(digits, *found, options);
}

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDouble(double amount, const char* currency,
                                                              unsigned options) {
  if ((options & ~KnownOptions) != 0) return nullptr;
  const Currency* found = FindCurrency(currency);
  if (found == nullptr) return nullptr;
  std::uint64_t bits;
  std::memcpy(&bits, &amount, sizeof bits);
  if (!IsFiniteDouble(bits)) return nullptr;

  const DoubleDecimal shortest = ShortestDecimal(bits);
  const int count = shortest.count;
  const int integralCount = count + shortest.exponent;
  if (integralCount > MaxIntegralDigits) return nullptr;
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
  digits.negative = (bits >> 63) != 0;
  digits.integral = text;
  digits.integralLength = static_cast<std::size_t>(integralLength);
  digits.fraction = text + integralLength;
  digits.fractionLength = static_cast<std::size_t>(length - integralLength);
  return SpellDecimal(digits, *found, options);
}

}  // extern "C"
