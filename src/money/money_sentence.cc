#include "money/money_sentence.h"

#include <cstdint>

#include "money/rae_words.h"
#include "numbers/letter_case.h"

namespace {

constexpr Word Minus = "menos ";
constexpr Word Of = "de ";
constexpr Word Zero = "cero";

UnitForm AgreeingWith(Gender gender) {
  return gender == Gender::Feminine ? UnitForm::Feminine : UnitForm::Masculine;
}

// Standing alone, a masculine number ends in "uno" and a feminine one in
// "una", as it would before its noun.
UnitForm StandingAloneFor(Gender gender) {
  return gender == Gender::Feminine ? UnitForm::Feminine : UnitForm::Standalone;
}

// " NN/100" and the like are literals of the plan: the cents are the two
// digits alone, copied as one padded piece like the words.
void AppendCents(std::uint32_t fraction, MoneyText* out) {
  // The fraction must be below 100 for two digits: 5 gives '0' and '5'. The array has WordBytes
  // bytes because the append copies that many and keeps two.
  char digits[WordBytes] = {static_cast<char>('0' + fraction / 10),
                            static_cast<char>('0' + fraction % 10)};
  out->AppendRaw<WordBytes>(digits, 2);
}

// A field's text from `start` on, raised as its spelling asks.
inline void RaiseField(FieldCase fieldCase, std::size_t start, MoneyText* out) {
  if (fieldCase == FieldCase::AsWritten) return;
  char* text = out->bytes + start;
  const std::size_t length = out->length - start;
  if (fieldCase == FieldCase::Capitalized) RaiseFirstLetter(text, length, out->utf8);
  if (fieldCase == FieldCase::Capitals) RaiseLetters(text, length, out->utf8);
}

void AppendLiteral(const FormPlan& plan, const FormSegment& segment, MoneyText* out) {
  const char* text = plan.text + segment.offset;
  // A short run reads WordBytes bytes from its offset, past its own end, which the padding of the
  // plan's text allows.
  if (segment.length <= WordBytes) {
    out->AppendRaw<WordBytes>(text, segment.length);
  } else {
    out->AppendRaw(text, segment.length);
  }
}

}  // namespace

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, const FormPlan& plan,
                        bool unMil, MoneyText* out) {
  const bool whole = amount.fraction == 0;
  for (int i = 0; i < plan.count; ++i) {
    const FormSegment& segment = plan.segments[i];
    if (segment.optional && whole) continue;
    switch (segment.piece) {
      case FormPiece::Literal:
        AppendLiteral(plan, segment, out);
        break;
      case FormPiece::Words: {
        const std::size_t start = out->length;
        if (amount.negative) out->Append(Minus);
        WriteNumberWords(
            amount.blocks,
            plan.attached ? AgreeingWith(currency.gender) : StandingAloneFor(currency.gender),
            unMil, out);
        RaiseField(segment.fieldCase, start, out);
        break;
      }
      case FormPiece::Noun: {
        std::size_t start = out->length;
        // After whole millions the noun's text begins with "de": "un
        // millón de pesos", "DE PESOS" for {NOUN}; {Noun} raises the
        // noun's own first letter ("de Pesos").
        if (plan.attached && amount.IntegralIsWholeMillions()) {
          out->Append(Of);
          if (segment.fieldCase == FieldCase::Capitalized) start = out->length;
        }
        out->Append(plan.attached && amount.IntegralIsOne() ? currency.singular : currency.plural);
        RaiseField(segment.fieldCase, start, out);
        break;
      }
      case FormPiece::Cents:
        AppendCents(amount.fraction, out);
        break;
      case FormPiece::CentsWords: {
        const std::size_t start = out->length;
        if (whole) {
          out->Append(Zero);
        } else {
          WriteBelowThousand(amount.fraction, AgreeingWith(currency.centsGender), out);
        }
        out->Append(' ');
        out->Append(amount.fraction == 1 ? currency.centsSingular : currency.centsPlural);
        RaiseField(segment.fieldCase, start, out);
        break;
      }
      case FormPiece::Mark:
        out->Append(currency.centsMark);
        break;
    }
  }
}
