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

// " NN/100": the fraction's digits over 10^places.
void AppendFractionDigits(std::uint32_t fraction, int places, MoneyText* out) {
  char digits[2 + MaxPlaces + 2 + MaxPlaces] = {' '};
  std::size_t length = 1 + static_cast<std::size_t>(places);
  for (std::size_t i = length - 1; i > 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  digits[length++] = '/';
  digits[length++] = '1';
  for (int i = 0; i < places; ++i) digits[length++] = '0';
  out->Append(digits, length);
}

// To upper case, eight bytes at a time. The text's only bytes with both
// 0x40 and 0x20 set are its lower-case letters, a-z (0x61..0x7A) and the
// accented ones (0xE0..0xFF), whose capitals are 0x20 below them; digits,
// the blank, '/', '.', 'M' and 'N' have at most one of the two.
constexpr std::uint64_t CaseBits = 0x2020202020202020ULL;

std::uint64_t UpperEight(std::uint64_t bytes) { return bytes ^ (bytes & (bytes >> 1) & CaseBits); }

void ToUpper(MoneyText* text) {
  std::size_t i = 0;
  for (; i + 8 <= text->length; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text->bytes + i, 8);
    eight = UpperEight(eight);
    std::memcpy(text->bytes + i, &eight, 8);
  }
  for (; i < text->length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text->bytes[i]);
    text->bytes[i] = static_cast<char>(byte ^ (byte & (byte >> 1) & 0x20));
  }
}

// One Latin-1 byte as UTF-8; how many bytes that took.
std::size_t PutUtf8(char byte, char* out) {
  const unsigned char value = static_cast<unsigned char>(byte);
  if (value < 0x80) {
    out[0] = byte;
    return 1;
  }
  out[0] = static_cast<char>(0xC0 | (value >> 6));
  out[1] = static_cast<char>(0x80 | (value & 0x3F));
  return 2;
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

FinishedText FinishText(MoneyText* text, bool upper, bool utf8, Utf8Text* out) {
  if (upper) ToUpper(text);
  if (!utf8) return {text->bytes, text->length};
  // The words' bytes above 0x7F are all Latin-1 letters (Windows-1252 and
  // Latin-1 agree there): two UTF-8 bytes each. Runs of eight plain bytes
  // are copied whole.
  std::size_t length = 0;
  std::size_t i = 0;
  for (; i + 8 <= text->length; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text->bytes + i, 8);
    if ((eight & 0x8080808080808080ULL) == 0) {
      std::memcpy(out->bytes + length, &eight, 8);
      length += 8;
      continue;
    }
    for (std::size_t k = i; k < i + 8; ++k) length += PutUtf8(text->bytes[k], out->bytes + length);
  }
  for (; i < text->length; ++i) length += PutUtf8(text->bytes[i], out->bytes + length);
  return {out->bytes, length};
}
