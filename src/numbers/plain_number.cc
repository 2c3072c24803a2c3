#include "numbers/plain_number.h"

#include <cstring>

#include "letrado_money.h"
#include "money/rae_words.h"

namespace {

constexpr Word Minus = "menos ";
constexpr Word Comma = " coma";
constexpr Word Point = " punto";
constexpr Word ZeroDigit = " cero";

// The longest number, 79 digits of words, is more appends than a money
// sentence makes, but no piece is longer: every append has its room while
// the text is within the room the header promises.
static_assert(LETRADO_MONEY_MAX_TEXT_SIZE + 2 * RowBytes <= MoneyText::Capacity,
              "the longest number could outgrow the text");

// The blocks of a run of digits, which has words (fewer than 40 digits
// after its leading zeros).
bool ReadBlocks(const char* digits, std::size_t length, RoundedAmount* blocks) {
  const DecimalDigits whole = {false, digits, length, digits + length, 0};
  return RoundToPlaces(whole, 0, blocks);
}

}  // namespace

int ReadPlainNumber(const char* text, PlainNumber* number) {
  DecimalDigits digits;
  if (!ReadAmountText(text, &digits)) {
    if (text != nullptr &&
        strnlen(text, LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1) > LETRADO_MONEY_MAX_AMOUNT_LENGTH) {
      return LETRADO_CAUSE_AMOUNT_TOO_LONG;
    }
    return LETRADO_CAUSE_MALFORMED_AMOUNT;
  }
  if (!ReadBlocks(digits.integral, digits.integralLength, &number->integral)) {
    return LETRADO_CAUSE_TOO_LARGE;
  }
  if (digits.fractionLength > MaxFractionDigits) return LETRADO_CAUSE_TOO_MANY_DECIMALS;
  number->hasFraction = digits.fractionLength != 0;
  std::size_t zeros = 0;
  while (zeros < digits.fractionLength && digits.fraction[zeros] == '0') ++zeros;
  number->fractionZeros = zeros;
  number->hasRest = zeros < digits.fractionLength;
  if (number->hasRest) {
    ReadBlocks(digits.fraction + zeros, digits.fractionLength - zeros, &number->rest);
  }
  number->negative = digits.negative && (!number->integral.IntegralIsZero() || number->hasRest);
  return LETRADO_CAUSE_NONE;
}

void WritePlainNumber(const PlainNumber& number, unsigned options, MoneyText* out) {
  const bool unMil = (options & LETRADO_MONEY_UN_MIL) != 0;
  UnitForm form = UnitForm::Standalone;
  if ((options & LETRADO_MONEY_FEMININE) != 0) {
    form = UnitForm::Feminine;
  } else if ((options & LETRADO_MONEY_APOCOPE) != 0 && !number.hasFraction) {
    form = UnitForm::Masculine;
  }
  if (number.negative) out->Append(Minus);
  WriteNumberWords(number.integral.blocks, form, unMil, out);
  if (!number.hasFraction) return;
  out->Append((options & LETRADO_MONEY_DECIMAL_POINT) != 0 ? Point : Comma);
  for (std::size_t i = 0; i < number.fractionZeros; ++i) out->Append(ZeroDigit);
  if (number.hasRest) {
    out->Append(' ');
    WriteNumberWords(number.rest.blocks, UnitForm::Standalone, unMil, out);
  }
}
