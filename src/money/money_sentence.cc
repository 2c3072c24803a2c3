#include "money/money_sentence.h"

#include <cstdint>
#include <cstring>

#include "money/rae_words.h"

namespace {

constexpr Word Minus = "menos ";
constexpr Word Of = " de";
constexpr Word With = " con ";

UnitForm FormFor(Gender gender) {
  return gender == Gender::Feminine ? UnitForm::Feminine : UnitForm::Masculine;
}

// " NN/100": the fraction's digits over 10^places, copied as one padded
// piece like the words.
void AppendFractionDigits(std::uint32_t fraction, int places, MoneyText* out) {
  static_assert(2 + 2 * MaxPlaces + 2 <= WordBytes, "the fraction's digits outgrow a piece");
  if (places == 2) {
    // Every currency with cents: " NN/100" from one ready piece.
    char digits[WordBytes] = {' ', '0', '0', '/', '1', '0', '0'};
    digits[1] = static_cast<char>('0' + fraction / 10);
    digits[2] = static_cast<char>('0' + fraction % 10);
    out->AppendPiece<WordBytes>(digits, 7, false);
    return;
  }
  char digits[WordBytes] = {' '};
  std::size_t length = 1 + static_cast<std::size_t>(places);
  for (std::size_t i = length - 1; i > 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  digits[length++] = '/';
  digits[length++] = '1';
  for (int i = 0; i < places; ++i) digits[length++] = '0';
  out->AppendPiece<WordBytes>(digits, length, false);
}

}  // namespace

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, bool centsInWords,
                        MoneyText* out) {
  if (amount.negative) out->Append(Minus);
  if (currency.IsBareNumber()) {
    WriteNumberWords(amount.blocks, UnitForm::Standalone, out);
    return;
  }
  WriteNumberWords(amount.blocks, FormFor(currency.gender), out);
  if (amount.IntegralIsWholeMillions()) out->Append(Of);
  out->Append(' ');
  out->Append(amount.IntegralIsOne() ? currency.singular : currency.plural);
  if (currency.places == 0) return;
  if (!centsInWords) {
    AppendFractionDigits(amount.fraction, currency.places, out);
    out->Append(currency.centsMark);
  } else if (amount.fraction != 0) {
    out->Append(With);
    WriteBelowThousand(amount.fraction, FormFor(currency.centsGender), out);
    out->Append(' ');
    out->Append(amount.fraction == 1 ? currency.centsSingular : currency.centsPlural);
  }
}
