// SpellMoneyForm and SpellMoneyDoubleForm: the forms countries print, read
// from their templates. A row a case, the texts written in UTF-8 and
// compared in the encoding the options ask for.
#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "money_result.h"

namespace {

// Runs tables of amounts, currencies, options and templates through the form functions and
// compares each text, or each refusal, with what the row states. Most tests build an array of rows
// and hand it to CheckForms, which spells every row and then asks for the cause of the same
// arguments, so that text and cause must agree. Two tests loop by themselves: one compares a
// missing form with SpellMoney, the other feeds doubles. Expected texts pass through Cp1252 unless
// the row sets Utf8, while forms are passed on byte for byte. The tests share no mutable state and
// can run in any order.
constexpr unsigned Upper = LETRADO_MONEY_UPPER;
constexpr unsigned Words = LETRADO_MONEY_CENTS_WORDS;
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;
constexpr unsigned UnMil = LETRADO_MONEY_UN_MIL;
constexpr unsigned Ascii = LETRADO_MONEY_ASCII;

// Holds borrowed pointers only: a form built in a std::string must stay alive and unchanged until
// CheckForms returns. Amount and currency must not be null, since Describe and the checks use them
// as they are; a bare number has the currency "".
struct FormRow {
  const char* amount;
  const char* currency;
  unsigned options;
  // Never converted, unlike the text below. A form with accents in a row without Utf8 therefore
  // needs Windows-1252 bytes as \x escapes.
  const char* form;  // in the output's encoding; null for none
  // Null also demands a cause other than 0, and any other value demands the cause 0.
  const char* text;  // UTF-8; null for a NULL result
};

// Only the form is tested for null, because building a std::string from a null pointer is
// undefined. Options appear as one decimal number, the sum of their flags.
std::string Describe(const FormRow& row) {
  return std::string("SpellMoneyForm(\"") + row.amount + "\", \"" + row.currency + "\", " +
         std::to_string(row.options) + ", " +
         (row.form == nullptr ? std::string("NULL") : "\"" + std::string(row.form) + "\"") + ")";
}

// Returns void because ASSERT_TRUE needs that in a helper. A wrong text is an EXPECT and the loop
// goes on, but an unexpected NULL ends this call and leaves the rows after it unchecked.
void CheckForms(const FormRow* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const FormRow& row = rows[i];
    std::string text;
    // The boolean keeps a NULL result apart from an empty text, which a look at the string alone
    // could not do.
    const bool spelled =
        ReadMoneyResult(SpellMoneyForm(row.amount, row.currency, row.options, row.form), &text);
    if (row.text == nullptr) {
      EXPECT_FALSE(spelled) << Describe(row) << " gave \"" << text << "\" instead of NULL";
      // Any nonzero cause passes here, so a row cannot tell one refusal from another. A test that
      // cares which cause is given must compare it itself, as FieldsInCapitals does.
      EXPECT_NE(LetradoMoneyCause(row.amount, row.currency, row.options, row.form), 0)
          << Describe(row);
      // Skips the comparison below, which would build a string from the null row.text.
      continue;
    }
    ASSERT_TRUE(spelled) << Describe(row) << " gave NULL, cause "
                         << LetradoMoneyCause(row.amount, row.currency, row.options, row.form);
    // Ascii rows need no case of their own: plain ASCII has the same bytes in UTF-8 and in
    // Windows-1252.
    const std::string expected = (row.options & Utf8) != 0 ? row.text : Cp1252(row.text);
    EXPECT_EQ(text, expected) << Describe(row);
    EXPECT_EQ(LetradoMoneyCause(row.amount, row.currency, row.options, row.form), 0)
        << Describe(row);
  }
}

TEST(MoneyFormTemplates, TheIssuesExamples) {
  // The two COP rows differ only in cents: LETRADO_FORM_M_CTE leaves its cents part out for
  // 2000000 and prints "con 50/100" for 2000000.50. The PEN rows show words parted from their
  // noun: 1 is UNO, not UN, and 1000000 has no DE. Of the last refusals, CLP fails on a form that
  // prints cents, and Words fails beside a form that is not empty.
  const FormRow rows[] = {
      {"118.50", "PEN", Upper, LETRADO_FORM_SUNAT, "CIENTO DIECIOCHO CON 50/100 SOLES"},
      {"1", "PEN", Upper, "SON {words} CON {cents}/100 {noun}", "SON UNO CON 00/100 SOLES"},
      {"21000", "PEN", Upper, LETRADO_FORM_SUNAT, "VEINTIÚN MIL CON 00/100 SOLES"},
      {"1000000", "PEN", Upper, LETRADO_FORM_SUNAT, "UN MILLÓN CON 00/100 SOLES"},
      {"2500000.05", "PEN", Upper, LETRADO_FORM_SUNAT,
       "DOS MILLONES QUINIENTOS MIL CON 05/100 SOLES"},
      {"116", "VES", Upper, LETRADO_FORM_CON, "CIENTO DIECISÉIS BOLÍVARES CON 00/100"},
      {"2000000", "COP", Upper, LETRADO_FORM_M_CTE, "DOS MILLONES DE PESOS M/CTE"},
      {"2000000.50", "COP", 0, LETRADO_FORM_M_CTE, "dos millones de pesos con 50/100 M/CTE"},
      {"1500", "MXN", Upper | UnMil, "({words} {noun} {cents}/100 M.N.)",
       "(UN MIL QUINIENTOS PESOS 00/100 M.N.)"},
      {"1001000000", "MXN", UnMil, nullptr, "un mil un millones de pesos 00/100 M.N."},
      {"12", "CRC", 0, "{words} {noun} con {cents words}", "doce colones con cero céntimos"},
      {"12", "EUR", 0, LETRADO_FORM_CENTS_WORDS, "doce euros"},
      {"31.21", "GBP", 0, LETRADO_FORM_SUNAT, "treinta y una con 21/100 libras"},
      {"21", "", 0, "SON {words}", "SON veintiuno"},
      {"-12.5", "EUR", 0, LETRADO_FORM_CON, "menos doce euros con 50/100"},
      {"-0.5", "EUR", 0, LETRADO_FORM_CON, "menos cero euros con 50/100"},
      {"1000", "GBP", UnMil, LETRADO_FORM_SUNAT, "un mil con 00/100 libras"},
      {"5", "MXN", 0, "{{{words}}} [[{noun}]]", "{cinco} [pesos]"},
      {"5", "MXN", 0, "[{words}] {noun}", nullptr},
      {"21000", "PEN", Upper | Ascii, LETRADO_FORM_SUNAT, "VEINTIUN MIL CON 00/100 SOLES"},
      {"5", "CLP", 0, LETRADO_FORM_FRACTION, nullptr},
      {"5", "MXN", Words, LETRADO_FORM_CON, nullptr},
  };
  // The count comes from the array's type, so a row can be added or removed without another
  // change.
  CheckForms(rows, std::size(rows));
}

TEST(MoneyFormTemplates, TheNamedForms) {
  // The VED row keeps only con.c_str(), so this string must outlive rows and must not change
  // before the check is done.
  const std::string con = LETRADO_FORM_CON;
  // SUNAT and BO part the words from the noun, so 1 PEN gives "uno con 00/100 soles", where CON
  // gives "UN QUETZAL". In words, the cents follow their own noun and not the main one: 31.21 GBP
  // has the feminine TREINTA Y UNA LIBRAS beside the masculine VEINTIÚN PENIQUES, and 21.01 EUR
  // ends in the singular "un céntimo".
  const FormRow rows[] = {
      {"1234.56", "MXN", 0, LETRADO_FORM_FRACTION, "mil doscientos treinta y cuatro pesos 56/100"},
      {"1234.56", "MXN", 0, LETRADO_FORM_MX, "mil doscientos treinta y cuatro pesos 56/100 M.N."},
      {"1", "USD", 0, LETRADO_FORM_ME, "un dólar 00/100 M.E."},
      {"1", "GTQ", Upper, LETRADO_FORM_CON, "UN QUETZAL CON 00/100"},
      {"1", "PEN", 0, LETRADO_FORM_SUNAT, "uno con 00/100 soles"},
      {"1.01", "COP", 0, LETRADO_FORM_M_CTE, "un peso con 01/100 M/CTE"},
      {"21.01", "EUR", 0, LETRADO_FORM_CENTS_WORDS, "veintiún euros con un céntimo"},
      {"31.21", "GBP", Upper, LETRADO_FORM_CENTS_WORDS,
       "TREINTA Y UNA LIBRAS CON VEINTIÚN PENIQUES"},
      {"309.51", "BOB", 0, LETRADO_FORM_BO, "Son: Trescientos nueve 51/100 Bolivianos"},
      {"1000000", "BOB", 0, LETRADO_FORM_BO, "Son: Un millón 00/100 Bolivianos"},
      {"-0.5", "BOB", Upper, LETRADO_FORM_BO, "SON: MENOS CERO 50/100 BOLIVIANOS"},
      // The named forms' own texts, not only the same pointers.
      {"7", "VED", 0, con.c_str(), "siete bolívares con 00/100"},
  };
  CheckForms(rows, std::size(rows));
}

// Fields in capitals: {Words} its text's first letter raised, {WORDS} all
// of it; the "de" after whole millions is the noun's text; attachment and
// repetition whatever the spelling; no other spellings.
TEST(MoneyFormTemplates, FieldsInCapitals) {
  constexpr unsigned Title = LETRADO_MONEY_TITLE;
  // {Words} alone raises one letter, as in "Un millón"; with Title every word of 230125 is raised.
  // Upper overrides the spelling of the field, so {Words} comes out wholly in capitals. For the
  // cents in words, {Cents words} and {CENTS WORDS} are taken, but {Cents Words} and {CENTS words}
  // are refused, and the digits field has no capital spelling. A raised {Words} is still refused
  // inside brackets.
  const FormRow rows[] = {
      {"230125.12", "ARS", Title, "Son {Noun} {Words} Con {cents}/100",
       "Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100"},
      {"1000000", "MXN", 0, "{words} {NOUN}", "un millón DE PESOS"},
      {"1000000", "MXN", 0, "{WORDS} {noun}", "UN MILLÓN de pesos"},
      {"1000000", "MXN", 0, "{Words} {Noun}", "Un millón de Pesos"},
      {"1000000", "MXN", Utf8, "{WORDS} {NOUN}", "UN MILLÓN DE PESOS"},
      {"21", "MXN", 0, "{Words} {Noun}", "Veintiún Pesos"},
      {"-0.5", "MXN", 0, "{Words}: {noun}", "Menos cero: pesos"},
      {"21.21", "EUR", 0, "{words} {noun} con {Cents words}",
       "veintiún euros con Veintiún céntimos"},
      {"21.21", "EUR", Ascii, "{words} {noun} con {CENTS WORDS}",
       "veintiun euros con VEINTIUN CENTIMOS"},
      {"21.21", "EUR", Utf8, "{words} {noun}[ con {CENTS WORDS}]",
       "veintiún euros con VEINTIÚN CÉNTIMOS"},
      {"1000000", "EUR", Upper, "{Words} {noun}", "UN MILLÓN DE EUROS"},
      {"1", "PEN", 0, "{Words} con {cents}/100 {NOUN}", "Uno con 00/100 SOLES"},
      {"1", "PEN", 0, "{Words} {words}", nullptr},
      {"1", "PEN", 0, "{words} {Noun} {NOUN}", nullptr},
      {"1", "PEN", 0, "{words} {Cents}", nullptr},
      {"1", "PEN", 0, "{words} {CENTS}", nullptr},
      {"1", "PEN", 0, "{WoRdS}", nullptr},
      {"1", "PEN", 0, "{words} {Cents Words}", nullptr},
      {"1", "PEN", 0, "{words} {CENTS words}", nullptr},
      {"1", "PEN", 0, "[{Words}] {noun}", nullptr},
  };
  CheckForms(rows, std::size(rows));
  // These three pin the exact cause, which CheckForms leaves open. {Words} and {WORDS} count as
  // one field given twice, while {Cents} is no field at all.
  EXPECT_EQ(LetradoMoneyCause("1", "PEN", 0, "{Words} {WORDS}"), LETRADO_CAUSE_FORM_REPEATED_FIELD);
  EXPECT_EQ(LetradoMoneyCause("1", "PEN", 0, "{words} {Cents}"), LETRADO_CAUSE_FORM_UNKNOWN_FIELD);
  EXPECT_EQ(LetradoMoneyCause("1", "", 0, "{words} {NOUN}"), LETRADO_CAUSE_FORM_CURRENCY);
}

// A null or empty form is SpellMoney's own text, with every option it takes.
TEST(MoneyFormTemplates, NoFormIsSpellMoneysText) {
  // Eight amounts, six currencies and eight option sets make 384 combinations, each spelled three
  // times: by SpellMoney, with a null form and with an empty one.
  const char* amounts[] = {"0", "1", "21.01", "-0.5", "1000000", "201000.99", "1500", "21"};
  const char* currencies[] = {"MXN", "GBP", "CLP", "", "PEN", "VED"};
  const unsigned optionSets[] = {
      0, Upper, Words, Utf8, Upper | Utf8 | Words, UnMil, Ascii, Upper | Ascii | UnMil | Words};
  for (const char* amount : amounts) {
    for (const char* currency : currencies) {
      for (unsigned options : optionSets) {
        // Declared in the innermost loop so that no text of an earlier combination can carry over
        // into a comparison.
        std::string plain, none, empty;
        // Not asserted to be true: where SpellMoney gives NULL for a combination, both calls below
        // must give NULL as well.
        const bool spelled = ReadMoneyResult(SpellMoney(amount, currency, options), &plain);
        EXPECT_EQ(ReadMoneyResult(SpellMoneyForm(amount, currency, options, nullptr), &none),
                  spelled);
        EXPECT_EQ(ReadMoneyResult(SpellMoneyForm(amount, currency, options, ""), &empty), spelled);
        EXPECT_EQ(none, plain) << amount << " " << currency << " " << options;
        EXPECT_EQ(empty, plain) << amount << " " << currency << " " << options;
      }
    }
  }
}

// Attached ({words} {noun}) the words agree with the noun; standing alone
// they take the currency's gender without a noun after them: no "de", and
// the plural noun.
TEST(MoneyFormTemplates, AttachedAndStandingAlone) {
  // The two forms differ only in the colon, so any difference between paired rows comes from
  // attachment. For 21 MXN it turns "veintiún pesos" into "veintiuno: pesos".
  const char* attached = "{words} {noun}";
  const char* alone = "{words}: {noun}";
  // Gender reaches the count of thousands but not that of millions: standing alone with GBP, 21000
  // is "veintiuna mil" and 1000001 is "un millón una". Attachment is read from the form and not
  // from the finished text: "{words} [{noun}]" with 21.5 prints a single blank before "pesos", yet
  // still says "veintiuno". With 21 the bracket drops out and the blank before it stays at the
  // end.
  const FormRow rows[] = {
      {"1", "MXN", 0, attached, "un peso"},
      {"1", "MXN", 0, alone, "uno: pesos"},
      {"21", "MXN", 0, attached, "veintiún pesos"},
      {"21", "MXN", 0, alone, "veintiuno: pesos"},
      {"101", "MXN", 0, attached, "ciento un pesos"},
      {"101", "MXN", 0, alone, "ciento uno: pesos"},
      {"1000000", "MXN", 0, attached, "un millón de pesos"},
      {"1000000", "MXN", 0, alone, "un millón: pesos"},
      {"1000001", "MXN", 0, attached, "un millón un pesos"},
      {"1000001", "MXN", 0, alone, "un millón uno: pesos"},
      {"21000", "MXN", 0, attached, "veintiún mil pesos"},
      {"21000", "MXN", 0, alone, "veintiún mil: pesos"},
      {"1", "GBP", 0, attached, "una libra"},
      {"1", "GBP", 0, alone, "una: libras"},
      {"21", "GBP", 0, attached, "veintiuna libras"},
      {"21", "GBP", 0, alone, "veintiuna: libras"},
      {"101", "GBP", 0, alone, "ciento una: libras"},
      {"201", "GBP", 0, alone, "doscientas una: libras"},
      {"1000000", "GBP", 0, attached, "un millón de libras"},
      {"1000000", "GBP", 0, alone, "un millón: libras"},
      {"1000001", "GBP", 0, alone, "un millón una: libras"},
      {"21000", "GBP", 0, alone, "veintiuna mil: libras"},
      {"201000", "GBP", 0, alone, "doscientas una mil: libras"},
      {"0", "GBP", 0, alone, "cero: libras"},
      // Only one literal blank between them attaches; brackets part them.
      {"21", "MXN", 0, "{words}  {noun}", "veintiuno  pesos"},
      {"21", "MXN", 0, "{words}[] {noun}", "veintiuno pesos"},
      {"21", "MXN", 0, "{words} [{noun}]", "veintiuno "},
      {"21.5", "MXN", 0, "{words} [{noun}]", "veintiuno pesos"},
      {"21", "MXN", 0, "{noun} {words}", "pesos veintiuno"},
      {"1000000", "MXN", 0, "{words} {noun} y {words}", nullptr},
      // The bare number stands alone, masculine.
      {"21000", "", 0, "{words}", "veintiún mil"},
      {"1", "", 0, "[{{x}}]{words}", "uno"},
  };
  CheckForms(rows, std::size(rows));
}

TEST(MoneyFormTemplates, BracketsAndLiterals) {
  // A bracket is printed only if the cents, once rounded, are not zero: 5.004 drops it, 5.005
  // prints "01". This holds for brackets without a field too, such as "[ centavos]". In "[a]]]"
  // the first two closing brackets are a literal and the third closes, hence "cincoa]" for 5.5.
  // The form is judged whole whatever the amount: cents in a bracket are refused for "" and PYG
  // even though 5 would leave them out.
  const FormRow rows[] = {
      {"5.25", "MXN", 0, "{words}[ y {cents}][ centavos]", "cinco y 25 centavos"},
      {"5", "MXN", 0, "{words}[ y {cents}][ centavos]", "cinco"},
      {"5.004", "MXN", 0, "{words}[ y {cents}]", "cinco"},  // rounds to whole
      {"5.005", "MXN", 0, "{words}[ y {cents}]", "cinco y 01"},
      {"5", "MXN", 0, "{{words}} {words}", "{words} cinco"},
      {"5", "MXN", 0, "[[]]{{}}{words}", "[]{}cinco"},
      {"5", "MXN", 0, "{words}}}", "cinco}"},
      {"5", "MXN", 0, "{words}}", nullptr},
      {"5", "MXN", 0, "{words}]", nullptr},
      {"5", "MXN", 0, "{words}[", nullptr},
      {"5", "MXN", 0, "{words}[a[b]]", nullptr},
      {"5", "MXN", 0, "{words}[a]]", nullptr},  // "]]" is a literal: the bracket stays open
      {"5", "MXN", 0, "{words}[a]]]", "cinco"},
      {"5.5", "MXN", 0, "{words}[a]]]", "cincoa]"},
      {"5", "MXN", 0, "{words", nullptr},
      {"5", "MXN", 0, "{WOrds}", nullptr},
      {"5", "MXN", 0, "{words }", nullptr},
      {"5", "MXN", 0, "{centswords} {words}", nullptr},
      {"5", "MXN", 0, "{words}{words}", nullptr},
      {"5", "MXN", 0, "{words}{noun}{noun}", nullptr},
      {"5", "MXN", 0, "{noun}", nullptr},
      {"5", "MXN", 0, "", "cinco pesos 00/100 M.N."},
      {"5", "MXN", 0, "x", nullptr},
      {"5", "", 0, "{words} {noun}", nullptr},
      {"5", "", 0, "{words} [{cents}]", nullptr},
      {"5", "CLP", 0, "{words} {noun}", "cinco pesos"},
      {"5", "PYG", 0, "{words} [{cents words}]", nullptr},
      {"5", "MXN", Words, "{words}", nullptr},
  };
  CheckForms(rows, std::size(rows));
}

TEST(MoneyFormTemplates, LengthAndEncoding) {
  // "{words}" is 7 bytes, so with 193 dots the form has exactly 200, the longest accepted here;
  // one dot more is refused.
  const std::string longest = "{words}" + std::string(193, '.');
  const std::string tooLong = longest + ".";
  // Control characters and 0x7F are refused, the latter shown in both encodings. The five bytes
  // from 0x81 to 0x9D are those Windows-1252 leaves unassigned. 0x80 depends on the option: a euro
  // sign without Utf8, a stray continuation byte with it.
  const FormRow rows[] = {
      {"1", "MXN", 0, tooLong.c_str(), nullptr},
      {"1", "MXN", 0, "{words}\x01", nullptr},
      {"1", "MXN", 0, "{words}\t", nullptr},
      {"1", "MXN", 0, "{words}\x1F", nullptr},
      {"1", "MXN", 0, "{words}\x7F", nullptr},
      {"1", "MXN", 0, "{words}\x81", nullptr},
      {"1", "MXN", 0, "{words}\x8D", nullptr},
      {"1", "MXN", 0, "{words}\x8F", nullptr},
      {"1", "MXN", 0, "{words}\x90", nullptr},
      {"1", "MXN", 0, "{words}\x9D", nullptr},
      {"1", "MXN", Utf8, "{words} \u20AC \u00A0 \u00E7 \U0001F600", "uno € \u00A0 ç \U0001F600"},
      {"1", "MXN", Utf8, "{words} \xE7", nullptr},              // Windows-1252 in UTF-8
      {"1", "MXN", Utf8, "{words} \xC0\x80", nullptr},          // overlong
      {"1", "MXN", Utf8, "{words} \xED\xA0\x80", nullptr},      // a surrogate
      {"1", "MXN", Utf8, "{words} \xF4\x90\x80\x80", nullptr},  // above U+10FFFF
      {"1", "MXN", Utf8, "{words} \xE2\x82", nullptr},          // cut short
      {"1", "MXN", Utf8, "{words} \x80", nullptr},
      {"1", "MXN", Utf8, "{words}\x7F", nullptr},
  };
  CheckForms(rows, std::size(rows));
  std::string text;
  // The limit applies to the form, not to the result: 200 bytes go in and 3 + 193 = 196 come out.
  ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm("1", "MXN", 0, longest.c_str()), &text));
  EXPECT_EQ(text, "uno" + std::string(193, '.'));
  // Windows-1252's other bytes above 0x7F are copied as they are.
  ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm("1", "MXN", 0, "{words} \x80 \xA0 \xE7 \xFF"), &text));
  // Compared as raw bytes without Cp1252, so the row proves that nothing between form and result
  // re-encodes them.
  EXPECT_EQ(text, "uno \x80 \xA0 \xE7 \xFF");
}

// UPPER changes exactly a-z, à-þ but ÷, and š œ ž ÿ, in the form's own
// text too and in either encoding; ASCII drops the accent of exactly
// á é í ó ú ü ñ and their capitals, and refuses any other letter above
// 0x7F anywhere in the form.
TEST(MoneyFormTemplates, UpperCaseAndAscii) {
  // Not every pair lies 0x20 apart: ÿ is U+00FF and its capital U+0178, while š, œ and ž are each
  // one above their capitals. ß, µ and ƒ stay as they are, and so do ā and я, which have capitals
  // outside the set. Under Ascii, é in a dropped bracket passes because it has a plain letter, but
  // ç is refused there as well.
  const FormRow rows[] = {
      {"1", "MXN", Upper | Utf8,
       "{words} àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ ÷ ß µ ƒ š œ ž ÿ az{{}} ā я",
       "UNO ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ ÷ ß µ ƒ Š Œ Ž Ÿ AZ{} ā я"},
      {"1", "MXN", Ascii | Utf8, "{words} áéíóúüñ ÁÉÍÓÚÜÑ", "uno aeiouun AEIOUUN"},
      {"1", "MXN", Ascii | Upper | Utf8, "{words} áéíóúüñ", "UNO AEIOUUN"},
      {"1", "MXN", Ascii | Utf8, "{words} à", nullptr},
      {"1", "MXN", Ascii | Utf8, "{words} ç", nullptr},
      {"1", "MXN", Ascii | Utf8, "{words} €", nullptr},
      {"1", "MXN", Ascii | Utf8, "{words} \u00A0", nullptr},
      {"1", "MXN", Ascii | Utf8, "{words}[ é]", "uno"},
      {"1", "MXN", Ascii | Utf8, "{words}[ ç]", nullptr},  // even in a part left out
      {"1", "MXN", Ascii, "{words} \xE1\xE9\xED\xF3\xFA\xFC\xF1 \xC1\xC9\xCD\xD3\xDA\xDC\xD1",
       "uno aeiouun AEIOUUN"},
      {"1", "MXN", Ascii, "{words} \xE7", nullptr},
      {"1", "MXN", Ascii, "{words} \x80", nullptr},
      // Every accented letter of the words and nouns loses its accent.
      {"16.22", "USD", Ascii, "{words} {noun} {cents words}",
       "dieciseis dolares veintidos centavos"},
      {"23.26", "CRC", Ascii | Upper, nullptr, "VEINTITRES COLONES 26/100"},
      {"1000021", "PYG", Ascii | Utf8, nullptr, "un millon veintiun guaranies"},
      {"1.01", "UYU", Ascii, LETRADO_FORM_CENTS_WORDS, "un peso con un centesimo"},
      {"2000000000000", "NIO", Ascii, nullptr, "dos billones de cordobas 00/100"},
      {"1000000000000000000", "VED", Ascii, nullptr, "un trillon de bolivares 00/100"},
      {"1", "EUR", Ascii, LETRADO_FORM_CENTS_WORDS, "un euro"},
      {"1.01", "EUR", Ascii | Upper | Utf8, LETRADO_FORM_CENTS_WORDS, "UN EURO CON UN CENTIMO"},
  };
  CheckForms(rows, std::size(rows));
  // The same letters in Windows-1252.
  std::string text;
  // In this encoding 0xE0 to 0xFE fall by 0x20, except 0xF7, while 0x9A, 0x9C and 0x9E fall by
  // 0x10 and 0xFF becomes 0x9F. The blank after \xFF must stay: a hex escape takes every hex digit
  // that follows, so the "a" of "az" would join it.
  ASSERT_TRUE(ReadMoneyResult(
      SpellMoneyForm("1", "MXN", Upper,
                     "{words} \xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0"
                     "\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE \xF7 \xDF \xB5 \x83 "
                     "\x9A \x9C \x9E \xFF az{{}}"),
      &text));
  EXPECT_EQ(
      text,
      "UNO \xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3"
      "\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE \xF7 \xDF \xB5 \x83 \x8A \x8C \x8E \x9F AZ{}");
}

// UN_MIL: every "mil" of count one, at every scale, feminine nouns too.
TEST(MoneyFormTemplates, UnMilAtEachScale) {
  // Only a count of exactly one gains the "un": 21000 is unchanged. 1001001000 has two such
  // counts, 1001 millions and then 1 thousand, hence "un mil un millones un mil". The added "un"
  // stays masculine before "libras". The sextillón row is spelled and the longer amount before it
  // is refused, so the range ends between them.
  const FormRow rows[] = {
      {"1000", "MXN", UnMil, nullptr, "un mil pesos 00/100 M.N."},
      {"1500", "", UnMil, nullptr, "un mil quinientos"},
      {"1000", "GBP", UnMil, nullptr, "un mil libras 00/100"},
      {"21000", "MXN", UnMil, nullptr, "veintiún mil pesos 00/100 M.N."},
      {"1000000", "MXN", UnMil, nullptr, "un millón de pesos 00/100 M.N."},
      {"1000000000", "MXN", UnMil, nullptr, "un mil millones de pesos 00/100 M.N."},
      {"1001001000", "", UnMil, nullptr, "un mil un millones un mil"},
      {"1000000000000000", "EUR", UnMil, nullptr, "un mil billones de euros 00/100"},
      {"1000000000000000000000", "EUR", UnMil, nullptr, "un mil trillones de euros 00/100"},
      {"1000000000000000000000000000", "EUR", UnMil, nullptr,
       "un mil cuatrillones de euros 00/100"},
      {"1000000000000000000000000000000000", "EUR", UnMil, nullptr,
       "un mil quintillones de euros 00/100"},
      {"1000000000000000000000000000000000000000", "EUR", UnMil, nullptr, nullptr},
      {"1000000000000000000000000000000000000", "EUR", UnMil | Upper, nullptr,
       "UN SEXTILLÓN DE EUROS 00/100"},
      {"1000.01", "EUR", UnMil, LETRADO_FORM_CENTS_WORDS, "un mil euros con un céntimo"},
      {"1000", "PEN", UnMil | Upper, LETRADO_FORM_SUNAT, "UN MIL CON 00/100 SOLES"},
  };
  CheckForms(rows, std::size(rows));
}

TEST(MoneyFormTemplates, DoublesTakeTheSameForms) {
  // A row type of its own, since FormRow and CheckForms carry the amount as text and call the text
  // functions.
  struct DoubleRow {
    double amount;
    const char* currency;
    unsigned options;
    const char* form;
    const char* text;
  };
  // The double nearest to 0.285 lies slightly below it, yet 29 cents are expected, as if the
  // decimal 0.285 had been rounded. 5.5 without a currency is refused even though its form asks
  // for no cents.
  const DoubleRow rows[] = {
      {118.5, "PEN", Upper, LETRADO_FORM_SUNAT, "CIENTO DIECIOCHO CON 50/100 SOLES"},
      {-0.5, "EUR", 0, LETRADO_FORM_CON, "menos cero euros con 50/100"},
      {1500.0, "MXN", UnMil, LETRADO_FORM_MX, "un mil quinientos pesos 00/100 M.N."},
      {0.285, "MXN", 0, nullptr, "cero pesos 29/100 M.N."},
      {5.0, "CLP", 0, LETRADO_FORM_FRACTION, nullptr},
      {5.5, "", 0, "{words}", nullptr},
  };
  for (const DoubleRow& row : rows) {
    std::string text;
    const bool spelled = ReadMoneyResult(
        SpellMoneyDoubleForm(row.amount, row.currency, row.options, row.form), &text);
    if (row.text == nullptr) {
      EXPECT_FALSE(spelled) << row.amount << " gave " << text;
    } else {
      // This ASSERT stands in the test body, so an unexpected NULL ends the whole test and skips
      // the rows left.
      ASSERT_TRUE(spelled) << row.amount;
      // Converts without looking at the options, which holds as long as no row here sets Utf8
      // together with accented text.
      EXPECT_EQ(text, Cp1252(row.text)) << row.amount;
    }
  }
}

}  // namespace
