#include "money/money_sentence.h"

#include <cstring>

#include "money/rae_words.h"

namespace {

UnitForm FormFor(Gender gender) {
  return gender == Gender::Feminine ? UnitForm::Feminine : UnitForm::Masculine;
}

void AppendWord(const char* word, MoneyText* out) { out->Append(word, std::strlen(word)); }

void AppendFractionDigits(std::uint32_t fraction, int places, MoneyText* out) {
  char digits[MaxPlaces];
  for (int i = places - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  out->Append(' ');
  out->Append(digits, static_cast<std::size_t>(places));
  out->Append("/1");
  for (int i = 0; i < places; ++i) out->Append('0');
}

// Windows-1252's lower-case letters that the words use, to upper case:
// a-z, and the accented ones, whose capitals are 0x20 below them.
unsigned char Upper(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 0x20);
  if (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF) return static_cast<unsigned char>(byte - 0x20);
  return byte;
}

}  // namespace

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, bool centsInWords,
                        MoneyText* out) {
  if (amount.negative) out->Append("menos ");
  if (currency.singular == nullptr) {
    WriteNumberWords(amount.blocks, UnitForm::Standalone, out);
    return;
  }
  WriteNumberWords(amount.blocks, FormFor(currency.gender), out);
  if (amount.IntegralIsWholeMillions()) out->Append(" de");
  out->Append(' ');
  AppendWord(amount.IntegralIsOne() ? currency.singular : currency.plural, out);
  if (currency.places == 0) return;
  if (!centsInWords) {
    AppendFractionDigits(amount.fraction, currency.places, out);
    AppendWord(currency.centsMark, out);
  } else if (amount.fraction != 0) {
    out->Append(" con ");
    WriteBelowThousand(amount.fraction, FormFor(currency.centsGender), out);
    out->Append(' ');
    AppendWord(amount.fraction == 1 ? currency.centsSingular : currency.centsPlural, out);
  }
}

FinishedText FinishText(MoneyText* text, bool upper, bool utf8, Utf8Text* out) {
  if (upper) {
    for (std::size_t i = 0; i < text->length; ++i) {
      text->bytes[i] = static_cast<char>(Upper(static_cast<unsigned char>(text->bytes[i])));
    }
  }
  if (!utf8) return {text->bytes, text->length};
  // The words' bytes above 0x7F are all Latin-1 letters (Windows-1252 and
  // Latin-1 agree there): two UTF-8 bytes each.
  std::size_t length = 0;
  for (std::size_t i = 0; i < text->length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text->bytes[i]);
    if (byte < 0x80) {
      out->bytes[length++] = static_cast<char>(byte);
    } else {
      out->bytes[length++] = static_cast<char>(0xC0 | (byte >> 6));
      out->bytes[length++] = static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return {out->bytes, length};
}
