// money_form.h - a form (template) of an amount line, read once into a
// plan that the sentence follows: "{words} con {cents}/100 {noun}" is the
// words, the literal " con ", the cents' digits, "/100 " and the noun.
//
// ReadMoneyForm(form, length, options, &plan) reads the `length` bytes of
// a form (at most LETRADO_MONEY_MAX_FORM_LENGTH, no NUL among them) left to
// right:
//   {words} {noun} {cents} {cents words}  the fields, each at most once
//                                         whatever its spelling; {words}
//                                         exactly once and outside any
//                                         brackets; {Words} {Noun}
//                                         {Cents words} and {WORDS} {NOUN}
//                                         {CENTS WORDS} the same fields,
//                                         their text's first letter (the
//                                         noun's own after a "de") or
//                                         every letter raised;
//   [ ... ]                               a part left out when the fraction
//                                         is zero; brackets do not nest;
//   {{ }} [[ ]]                           one literal '{', '}', '[' or ']';
//   any other byte                        itself, in the text's encoding.
// The literal text is made final as it is read: upper case with
// LETRADO_MONEY_UPPER (exactly a-z, \xE0-\xFE but \xF7, and \x9A \x9C \x9E
// \xFF to \x8A \x8C \x8E \x9F, or the same letters in UTF-8), without
// accents with LETRADO_MONEY_ASCII (\xE1 \xE9 \xED \xF3 \xFA \xFC \xF1 and their
// capitals only). It gives 0 and the plan, or the cause:
//   LETRADO_CAUSE_FORM_ENCODING       a control byte (0x01-0x1F, 0x7F), a
//                                     byte Windows-1252 does not define
//                                     (0x81 0x8D 0x8F 0x90 0x9D), invalid
//                                     UTF-8 with LETRADO_MONEY_UTF8, or with
//                                     LETRADO_MONEY_ASCII any other
//                                     character above 0x7F, anywhere;
//   LETRADO_CAUSE_FORM_UNKNOWN_FIELD  another name in braces, or a '{' not
//                                     closed;
//   LETRADO_CAUSE_FORM_REPEATED_FIELD a field written twice;
//   LETRADO_CAUSE_FORM_WORDS          no {words}, or {words} in brackets;
//   LETRADO_CAUSE_FORM_BRACKETS       a stray or nested bracket, a stray '}'.
// The encoding is checked over the whole form first, then the rest in the
// order the bytes come.
// Example: ReadMoneyForm("{words} {noun}[ con {cents}/100] M/CTE", 38,
//          LETRADO_MONEY_UPPER, &plan) -> 0: the words and the noun
//          attached, then " CON ", the cents and "/100" when the fraction is
//          not zero, then " M/CTE".
//
// The plan is `attached` when {words}, one literal blank and {noun} follow
// each other outside brackets, whatever the fields' spelling: the words
// then agree with the noun as SpellMoney's do; otherwise they stand alone
// (money_sentence.h).
//
// FormFitsCurrency(plan, currency) is 0, or LETRADO_CAUSE_FORM_CURRENCY for
// {noun} or a cents field with the bare number, or a cents field with a
// currency of no places.
//
// NamedFormPlan(form, length, upper) is the plan of a named form's template
// (LETRADO_FORM_MX and the others), made when compiling, or null for any
// other text. DefaultFormPlan(currency, centsInWords, upper) is the plan of
// SpellMoney's own text: the named fraction form followed by the
// currency's mark (" M.N."), the cents-words form with the option, the
// words and the noun for a currency of no places, the words alone for the
// bare number.
//
// ChooseFormPlan(form, length, options, &storage, &plan) takes a form
// argument that is not null or empty, of at most
// LETRADO_MONEY_MAX_FORM_LENGTH bytes: a text with no '{' is a named
// form's name, matched without regard to case (named_forms.h: "sunat",
// "SUNAT", "m-cte"), any other a template, read as ReadMoneyForm reads it
// into `storage` unless it is a named form's own. It gives 0 and the plan,
// or the cause: a name checked for its encoding as a template is, then
// LETRADO_CAUSE_UNKNOWN_FORM_NAME for one that names no form ("sunta",
// "SON PESOS"); a template's causes are ReadMoneyForm's.
#ifndef LETRADO_MONEY_MONEY_FORM_H
#define LETRADO_MONEY_MONEY_FORM_H

#include <cstddef>

#include "letrado_money.h"
#include "money/currencies.h"
#include "money/money_text.h"

enum class FormPiece : unsigned char { Literal, Words, Noun, Cents, CentsWords, Mark };

// How a field was spelled: {words}, {Words} (its text's first letter
// raised) or {WORDS} (every letter raised).
enum class FieldCase : unsigned char { AsWritten, Capitalized, Capitals };

struct FormSegment {
  FormPiece piece;
  bool optional;         // left out when the fraction is zero
  unsigned char offset;  // a literal's first byte in the plan's text
  unsigned char length;  // and its bytes
  FieldCase fieldCase;   // AsWritten but for a field spelled otherwise
};

// Each literal run ends at a field or a bracket, so a form has at most one
// more literal than it has fields and brackets, which take a byte each.
constexpr int MaxFormSegments = LETRADO_MONEY_MAX_FORM_LENGTH / 2 + 8;

struct FormPlan {
  FormSegment segments[MaxFormSegments];
  int count;
  // The literal text, zero-padded so that a short run is copied in one
  // fixed-size move.
  char text[LETRADO_MONEY_MAX_FORM_LENGTH + WordBytes];
  int textLength;
  bool attached;
  bool hasNoun;
  bool hasCents;  // {cents} or {cents words}
};

int ReadMoneyForm(const char* form, std::size_t length, unsigned options, FormPlan* plan);

int FormFitsCurrency(const FormPlan& plan, const Currency& currency);

const FormPlan* NamedFormPlan(const char* form, std::size_t length, bool upper);

int ChooseFormPlan(const char* form, std::size_t length, unsigned options, FormPlan* storage,
                   const FormPlan** plan);

const FormPlan& DefaultFormPlan(const Currency& currency, bool centsInWords, bool upper);

#endif
