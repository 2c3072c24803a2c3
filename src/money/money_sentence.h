// money_sentence.h - the whole text of an amount of money, as a form's
// plan lays it out (money_form.h).
//
// WriteMoneySentence(amount, currency, plan, unMil, &out) writes each piece
// of the plan in turn, leaving out the optional ones when the fraction is
// zero:
//   {words}       "menos " before a negative amount (one that does not
//                 round to zero: "menos cero" for -0.5), then the integral
//                 part's words;
//   {noun}        the singular for an integral part of exactly one in an
//                 attached plan, else the plural; "de " before it for whole
//                 millions (at least 10^6 with the last six digits zero) in
//                 an attached plan;
//   {cents}       the fraction's two digits ("05");
//   {cents words} the fraction's words agreeing with the cents noun, and
//                 the noun ("un c\xE9ntimo", "veinti\xFAn centavos", "cero
//                 centavos");
//   the mark      the currency's mark after the cents (" M.N.");
//   a literal     its bytes, final already.
// A field spelled {Words} gets its text's first letter raised, {WORDS}
// every letter (letter_case.h): "Un millón", "DE PESOS"; {Noun} the
// noun's own ("de Pesos").
// In an attached plan the integral part's last units agree with the noun's
// gender ("veinti\xFAn pesos", "doscientas libras"); otherwise they stand
// alone in it ("veintiuno", "veinti\xFAn mil", "un mill\xF3n"; "veintiuna",
// "doscientas una mil"). With `unMil` a "mil" of count one is "un mil".
// Example: 1000000.50 MXN, SpellMoney's plan -> "un mill\xF3n de pesos 50/100 M.N.";
//          118.50 PEN, LETRADO_FORM_SUNAT -> "ciento dieciocho con 50/100 soles".
//
// The words are in upper case, UTF-8 or ASCII as `out` is set to write
// them (money_text.h).
#ifndef LETRADO_MONEY_MONEY_SENTENCE_H
#define LETRADO_MONEY_MONEY_SENTENCE_H

#include "money/currencies.h"
#include "money/exact_decimal.h"
#include "money/money_form.h"
#include "money/money_text.h"

void WriteMoneySentence(const RoundedAmount& amount, const Currency& currency, const FormPlan& plan,
                        bool unMil, MoneyText* out);

#endif
