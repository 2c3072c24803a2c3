/*
 * Turns the form of an amount line into a plan of segments, or picks one of the plans already
 * built at compile time. The same reader serves both uses: ReadForm clears the plan and runs
 * FormReader over the bytes, called from MakePlan for the forms in the source and from
 * ReadMoneyForm for a caller's template. The encoding of the whole form is checked first, and the
 * pass that builds the segments relies on that check. ChooseFormPlan tries an exact named
 * template, then a template to read, then a name. The plan it gives lives either in static storage
 * or in the caller's `storage`, which must outlive its use.
 */
#include "money/money_form.h"

#include <cstring>
#include <string_view>

#include "money/named_forms.h"
#include "money/text_encoding.h"
#include "numbers/letter_case.h"

namespace {

constexpr bool IsControl(unsigned char byte) {
  return (byte >= 0x01 && byte <= 0x1F) || byte == 0x7F;
}

// Steps by whole characters in UTF-8 and by bytes otherwise. Without UTF-8 `point` is the raw
// Windows-1252 byte, so the tests after the decoding serve both encodings.
constexpr int CheckEncoding(const unsigned char* form, std::size_t length, bool utf8, bool ascii) {
  for (std::size_t at = 0; at < length;) {
    unsigned point = form[at];
    int count = 1;
    if (utf8) {
      count = ReadUtf8(form + at, length - at, &point);
      if (count == 0) return LETRADO_CAUSE_FORM_ENCODING;
    } else if (IsUndefinedIn1252(form[at])) {
      return LETRADO_CAUSE_FORM_ENCODING;
    }
    if (point < 0x80 && IsControl(static_cast<unsigned char>(point))) {
      return LETRADO_CAUSE_FORM_ENCODING;
    }
    // Latin-1 and Windows-1252 agree on the accented letters ASCII drops.
    if (ascii && point >= 0x80 &&
        (point > 0xFF || UnaccentedLetter(static_cast<unsigned char>(point)) == 0)) {
      return LETRADO_CAUSE_FORM_ENCODING;
    }
    at += static_cast<std::size_t>(count);
  }
  return 0;
}

// State of one pass over one form. The plan must be cleared beforehand, since segments and text
// are appended at its current `count` and `textLength`.
struct FormReader {
  const unsigned char* form;
  std::size_t length;
  bool utf8;
  bool upper;
  bool ascii;
  FormPlan* plan;
  // True between '[' and ']'; each segment takes its value when it is made.
  bool optional = false;
  // How far "{words} {noun}" has come: 1 after {words}, 2 after its blank.
  int attachment = 0;
  // Indexed as Names in PutField, so seen[0] is {words}, which Read tests at the end.
  bool seen[5] = {};

  constexpr void PutByte(unsigned byte) {
    plan->text[plan->textLength++] = static_cast<char>(static_cast<unsigned char>(byte));
  }

  // Appends to the literal run that is open, or opens one.
  constexpr void PutLiteral(std::size_t at, int count, unsigned point) {
    // A change of `optional` opens a new run even between two literals: "a[b]" needs two segments,
    // because only "b" may be left out.
    FormSegment* last = plan->count > 0 ? &plan->segments[plan->count - 1] : nullptr;
    if (last == nullptr || last->piece != FormPiece::Literal || last->optional != optional) {
      last = &plan->segments[plan->count++];
      *last = {FormPiece::Literal, optional, static_cast<unsigned char>(plan->textLength), 0,
               FieldCase::AsWritten};
    }
    // The run grows by the bytes stored, not by those read: with the ASCII option a two-byte UTF-8
    // accented letter becomes one byte. No branch stores more than it reads, so the text never
    // outgrows the form.
    const int start = plan->textLength;
    if (point < 0x80 || (ascii && point <= 0xFF)) {
      unsigned byte =
          point < 0x80
              ? point
              : static_cast<unsigned char>(UnaccentedLetter(static_cast<unsigned char>(point)));
      PutByte(upper ? Capital1252(byte) : byte);
    } else if (!utf8) {
      PutByte(upper ? Capital1252(point) : point);
    } else if (!upper || CapitalPoint(point) == point) {
      for (int i = 0; i < count; ++i) PutByte(form[at + static_cast<std::size_t>(i)]);
    } else {
      // Every capital is two bytes in UTF-8, as its small letter is.
      const unsigned capital = CapitalPoint(point);
      // Holds for points from 0x80 to 0x7FF. For example 0xE9 has the capital 0xC9: 0xC0 | 3 gives
      // 0xC3 and 0x80 | 0x09 gives 0x89.
      PutByte(0xC0 | capital >> 6);
      PutByte(0x80 | (capital & 0x3F));
    }
    last->length = static_cast<unsigned char>(last->length + (plan->textLength - start));
    attachment = attachment == 1 && point == ' ' && !optional ? 2 : 0;
  }

  // Whether the bytes [first, end) spell `name` in `spelling`: as it is,
  // its first letter raised, or every letter raised.
  constexpr bool Spells(const char* name, FieldCase spelling, std::size_t first,
                        std::size_t end) const {
    std::size_t i = 0;
    for (; name[i] != '\0'; ++i) {
      const bool raised =
          spelling == FieldCase::Capitals || (spelling == FieldCase::Capitalized && i == 0);
      const unsigned letter = static_cast<unsigned char>(name[i]);
      const unsigned want = raised ? Capital1252(letter) : letter;
      if (first + i >= end || form[first + i] != want) return false;
    }
    // Refuses a longer field that merely starts with the name, so "cents words" does not match
    // "cents".
    return first + i == end;
  }

  constexpr int PutField(std::size_t first, std::size_t end) {
    constexpr const char* Names[] = {"words", "noun", "cents", "cents words"};
    constexpr FormPiece Pieces[] = {FormPiece::Words, FormPiece::Noun, FormPiece::Cents,
                                    FormPiece::CentsWords};
    constexpr FieldCase Spellings[] = {FieldCase::AsWritten, FieldCase::Capitalized,
                                       FieldCase::Capitals};
    int found = -1;
    FieldCase spelling = FieldCase::AsWritten;
    for (int n = 0; n < 4; ++n) {
      // {cents} has no letters in its text, and no other spelling.
      const int spellings = Pieces[n] == FormPiece::Cents ? 1 : 3;
      for (int s = 0; s < spellings; ++s) {
        if (Spells(Names[n], Spellings[s], first, end)) found = n, spelling = Spellings[s];
      }
    }
    if (found < 0) return LETRADO_CAUSE_FORM_UNKNOWN_FIELD;
    // Marked by name and not by spelling, so {words} and {WORDS} count as a repeat. This comes
    // before the bracket test: "{words}[{words}]" is a repeated field, not misplaced words.
    if (seen[found]) return LETRADO_CAUSE_FORM_REPEATED_FIELD;
    seen[found] = true;
    const FormPiece piece = Pieces[found];
    if (piece == FormPiece::Words && optional) return LETRADO_CAUSE_FORM_WORDS;
    plan->segments[plan->count++] = {piece, optional, 0, 0, spelling};
    if (piece == FormPiece::Noun) plan->hasNoun = true;
    if (piece == FormPiece::Cents || piece == FormPiece::CentsWords) plan->hasCents = true;
    // `attachment` is 2 only right after {words} and a single blank; a second blank, other text or
    // a bracket sets it back to 0.
    if (piece == FormPiece::Noun && attachment == 2 && !optional) plan->attached = true;
    attachment = piece == FormPiece::Words ? 1 : 0;
    return 0;
  }

  constexpr int Read() {
    // Must come first: in the loop below a count of 0 from ReadUtf8 would leave `at` where it is,
    // and the loop would never end.
    const int encoding = CheckEncoding(form, length, utf8, ascii);
    if (encoding != 0) return encoding;
    for (std::size_t at = 0; at < length;) {
      const unsigned char byte = form[at];
      // Pairs are taken from the left before a single bracket is considered: "{{{words}" is a
      // literal '{' and then the field, while "{{words}}" is only literal text.
      const bool doubled = at + 1 < length && form[at + 1] == byte;
      if ((byte == '{' || byte == '}' || byte == '[' || byte == ']') && doubled) {
        PutLiteral(at, 1, byte);
        at += 2;
      } else if (byte == '{') {
        std::size_t end = at + 1;
        while (end < length && form[end] != '}') ++end;
        if (end == length) return LETRADO_CAUSE_FORM_UNKNOWN_FIELD;
        const int cause = PutField(at + 1, end);
        if (cause != 0) return cause;
        at = end + 1;
      } else if (byte == '}') {
        return LETRADO_CAUSE_FORM_BRACKETS;
      } else if (byte == '[' || byte == ']') {
        // One test for two faults: a '[' while already inside brackets, or a ']' while outside
        // them.
        if (optional == (byte == '[')) return LETRADO_CAUSE_FORM_BRACKETS;
        optional = byte == '[';
        attachment = 0;
        ++at;
      } else {
        unsigned point = byte;
        int count = 1;
        if (utf8) count = ReadUtf8(form + at, length - at, &point);
        PutLiteral(at, count, point);
        at += static_cast<std::size_t>(count);
      }
    }
    // An unclosed '[' is reported ahead of a missing {words}.
    if (optional) return LETRADO_CAUSE_FORM_BRACKETS;
    if (!seen[0]) return LETRADO_CAUSE_FORM_WORDS;
    return 0;
  }
};

// On a failure the plan keeps whatever was read up to that point, so a caller must go by the cause
// and not by the plan.
constexpr int ReadForm(const unsigned char* form, std::size_t length, unsigned options,
                       FormPlan* plan) {
  *plan = FormPlan{};
  FormReader reader{form,
                    length,
                    (options & LETRADO_MONEY_UTF8) != 0,
                    (options & LETRADO_MONEY_UPPER) != 0,
                    (options & LETRADO_MONEY_ASCII) != 0,
                    plan};
  return reader.Read();
}

// A form written in the source, read when compiling.
constexpr FormPlan MakePlan(std::string_view form, bool upper) {
  // The bytes are copied because a reinterpret_cast is not allowed in a constant expression. A
  // form too long for the array would stop the build.
  unsigned char bytes[LETRADO_MONEY_MAX_FORM_LENGTH] = {};
  for (std::size_t i = 0; i < form.size(); ++i) bytes[i] = static_cast<unsigned char>(form[i]);
  FormPlan plan{};
  // Only the upper-case option is given, as the stored plans are chosen by row and case alone and
  // so serve calls in each encoding.
  const int cause = ReadForm(bytes, form.size(), upper ? LETRADO_MONEY_UPPER : 0u, &plan);
  // A form that does not read leaves no segment: it fails the checks below.
  if (cause != 0) plan.count = 0;
  return plan;
}

// A Mark segment can only come from here, since no field name in a template stands for it.
constexpr FormPlan WithMark(FormPlan plan) {
  plan.segments[plan.count++] = {FormPiece::Mark, false, 0, 0, FieldCase::AsWritten};
  return plan;
}

// Each named form's plans, lower case and upper case, by its row.
struct NamedPlans {
  FormPlan plans[NamedFormCount][2];
};

constexpr NamedPlans NamedFormPlans = [] {
  NamedPlans named{};
  for (int row = 0; row < NamedFormCount; ++row) {
    named.plans[row][0] = MakePlan(NamedFormTable[row].form, false);
    named.plans[row][1] = MakePlan(NamedFormTable[row].form, true);
  }
  return named;
}();

constexpr FormPlan Marked[2] = {WithMark(MakePlan(LETRADO_FORM_FRACTION, false)),
                                WithMark(MakePlan(LETRADO_FORM_FRACTION, true))};
constexpr FormPlan WholeOnly[2] = {MakePlan("{words} {noun}", false),
                                   MakePlan("{words} {noun}", true)};
// One plan does for both cases, as it has no literal text to raise.
constexpr FormPlan Bare = MakePlan("{words}", false);

// Evaluated by the static_assert below, so a named template with a mistake breaks the build
// instead of giving an empty line at run time.
constexpr bool PlansRead() {
  for (const auto& plans : NamedFormPlans.plans) {
    if (plans[0].count == 0 || plans[1].count == 0) return false;
  }
  return Marked[1].count != 0 && WholeOnly[1].attached && Bare.count == 1;
}
static_assert(PlansRead(), "a named form does not read");

}  // namespace

int ReadMoneyForm(const char* form, std::size_t length, unsigned options, FormPlan* plan) {
  return ReadForm(reinterpret_cast<const unsigned char*>(form), length, options, plan);
}

// A cents field counts even inside brackets, where it might never be written: the answer depends
// on the form and the currency, not on the amount.
int FormFitsCurrency(const FormPlan& plan, const Currency& currency) {
  if (currency.IsBareNumber() && (plan.hasNoun || plan.hasCents))
    return LETRADO_CAUSE_FORM_CURRENCY;
  if (currency.places == 0 && plan.hasCents) return LETRADO_CAUSE_FORM_CURRENCY;
  return 0;
}

// Matches the template byte for byte, so one that differs by a blank is not found here and is read
// as a caller's own.
const FormPlan* NamedFormPlan(const char* form, std::size_t length, bool upper) {
  for (int row = 0; row < NamedFormCount; ++row) {
    if (NamedFormTable[row].form == std::string_view(form, length)) {
      return &NamedFormPlans.plans[row][upper];
    }
  }
  return nullptr;
}

int ChooseFormPlan(const char* form, std::size_t length, unsigned options, FormPlan* storage,
                   const FormPlan** plan) {
  const bool upper = (options & LETRADO_MONEY_UPPER) != 0;
  *plan = NamedFormPlan(form, length, upper);
  if (*plan != nullptr) return 0;
  // Without a '{' the text is taken as a name, so a stray '}' or ']' in it gives no bracket cause.
  if (std::memchr(form, '{', length) != nullptr) {
    const int cause = ReadMoneyForm(form, length, options, storage);
    // Set only on success; after a cause `*plan` stays null.
    if (cause == 0) *plan = storage;
    return cause;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(form);
  // Checked before the lookup, so a name with a bad byte gives the encoding cause and not an
  // unknown name.
  const int encoding = CheckEncoding(bytes, length, (options & LETRADO_MONEY_UTF8) != 0,
                                     (options & LETRADO_MONEY_ASCII) != 0);
  if (encoding != 0) return encoding;
  const int row = FindNamedForm(std::string_view(form, length));
  if (row < 0) return LETRADO_CAUSE_UNKNOWN_FORM_NAME;
  *plan = &NamedFormPlans.plans[row][upper];
  return 0;
}

const FormPlan& DefaultFormPlan(const Currency& currency, bool centsInWords, bool upper) {
  if (currency.IsBareNumber()) return Bare;
  // Tested before `centsInWords`, so a currency without places ignores that option and gets the
  // words and noun alone.
  if (currency.places == 0) return WholeOnly[upper];
  if (centsInWords) return NamedFormPlans.plans[CentsWordsForm][upper];
  return Marked[upper];
}
