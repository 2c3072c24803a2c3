// CAPITALIZE and TITLE on every kind of text: the first letter of the
// text or of each run between blanks, the joining words, the letters of
// Windows-1252 and UTF-8 and what is not one, a form's own bytes; and the
// money texts unchanged without them.
#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "numbers_check.h"

namespace {

constexpr unsigned Capitalize = LETRADO_MONEY_CAPITALIZE;
constexpr unsigned Title = LETRADO_MONEY_TITLE;
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;
constexpr unsigned Ascii = LETRADO_MONEY_ASCII;

TEST(LetterCase, NumbersOrdinalsAndDates) {
  const Row numbers[] = {
      {"21.5", Capitalize, "Veintiuno coma cinco"},
      {"21.5", Title, "Veintiuno Coma Cinco"},
      {"-1031", Title, "Menos Mil Treinta y Uno"},
      {"1000000000", Title, "Mil Millones"},
      {"31", Title | LETRADO_MONEY_APOCOPE, "Treinta y Un"},
  };
  CheckRows(Kind::Number, numbers);
  const Row ordinals[] = {
      {"21", Title, "Vigesimoprimero"},
      {"31", Title | LETRADO_MONEY_FEMININE, "Trigésima Primera"},
      {"1000", Capitalize | Utf8, "Milésimo"},
  };
  CheckRows(Kind::Ordinal, ordinals);
  const Row dates[] = {
      {"2025-03-15", Title, "Quince de Marzo de Dos Mil Veinticinco"},
      {"2025-03-15", Capitalize, "Quince de marzo de dos mil veinticinco"},
      {"2025-03-21", Title | LETRADO_MONEY_NOTARIAL,
       "A los Veintiún Días del Mes de Marzo del Año Dos Mil Veinticinco"},
      {"2025-03-01", Title | LETRADO_MONEY_NOTARIAL | Utf8,
       "Al Primer Día del Mes de Marzo del Año Dos Mil Veinticinco"},
      {"2025-03-01", Title | LETRADO_MONEY_NOTARIAL | Ascii,
       "Al Primer Dia del Mes de Marzo del Ano Dos Mil Veinticinco"},
  };
  CheckRows(Kind::Date, dates);
}

std::string Money(const char* amount, const char* currency, unsigned options, const char* form) {
  std::string text;
  if (!ReadMoneyResult(SpellMoneyForm(amount, currency, options, form), &text)) return "NULL";
  return text;
}

TEST(LetterCase, TheMoneyCalls) {
  const struct {
    const char* amount;
    const char* currency;
    unsigned options;
    const char* form;
    const char* text;  // UTF-8
  } rows[] = {
      {"1500", "MXN", Title, nullptr, "Mil Quinientos Pesos 00/100 M.N."},
      {"21", "MXN", Title, "{words} {noun}", "Veintiún Pesos"},
      {"1500", "MXN", Title, "({words} {noun} {cents}/100 M.N.)",
       "(Mil Quinientos Pesos 00/100 M.N.)"},
      {"1500", "MXN", Title | LETRADO_MONEY_UN_MIL, "({words} {noun} {cents}/100 M.N.)",
       "(Un Mil Quinientos Pesos 00/100 M.N.)"},
      {"1500", "MXN", Capitalize | LETRADO_MONEY_UN_MIL, "({words} {noun} {cents}/100 M.N.)",
       "(Un mil quinientos pesos 00/100 M.N.)"},
      {"309.51", "BOB", Capitalize, "Son {words} {cents}/100 {noun}",
       "Son trescientos nueve 51/100 bolivianos"},
      {"1000000", "MXN", Title, nullptr, "Un Millón de Pesos 00/100 M.N."},
      {"31.21", "GBP", Title | LETRADO_MONEY_CENTS_WORDS, nullptr,
       "Treinta y Una Libras con Veintiún Peniques"},
      {"1", "EUR", Capitalize | Utf8, "él {words} {noun}", "Él un euro"},
      {"1", "EUR", Capitalize | Ascii, "él {words} {noun}", "El un euro"},
      {"118.50", "PEN", Title, LETRADO_FORM_SUNAT, "Ciento Dieciocho con 50/100 Soles"},
      // A joining word first is raised; one elsewhere only in small letters.
      {"2", "MXN", Title, "de {words} Y {noun} e", "De Dos Y Pesos e"},
      {"2", "MXN", Title, "  y {words}", "  Y Dos"},
      // The text's first run, not the form's: a part left out comes first.
      {"2", "MXN", Title, "[{cents}/100 ]y {words}", "Y Dos"},
      {"2.5", "MXN", Title, "[{cents}/100 ]y {words}", "50/100 y Dos"},
  };
  for (const auto& row : rows) {
    const bool utf8 = (row.options & Utf8) != 0;
    const std::string expected = utf8 ? row.text : Cp1252(row.text);
    const std::string form = row.form == nullptr ? "" : utf8 ? row.form : Cp1252(row.form);
    EXPECT_EQ(Money(row.amount, row.currency, row.options, row.form ? form.c_str() : nullptr),
              expected)
        << row.amount << " " << row.currency << " " << row.options << " "
        << (row.form ? row.form : "(SpellMoney)");
  }
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  EXPECT_EQ(LetradoSpellMoneyDoubleInto(buffer, sizeof buffer, 1500.0, "MXN", Title, nullptr), 32);
  EXPECT_STREQ(buffer, "Mil Quinientos Pesos 00/100 M.N.");
  EXPECT_EQ(LetradoMoneyDoubleCause(1500.0, "MXN", Title | Capitalize, nullptr),
            LETRADO_CAUSE_CONFLICTING_OPTIONS);
}

// Which characters are letters: accented capitals, s, oe, z and y with
// their marks, and not the sharp s, the signs of multiplication and
// division, ordinal indicators or the micro sign; in both encodings.
TEST(LetterCase, TheLetters) {
  const struct {
    const char* form;  // Windows-1252
    unsigned options;
    const char* text;
  } rows[] = {
      {"\xFF{words}", Capitalize,
       "\x9F"
       "dos"},
      {"\x9A \x9C \x9E \xFF \xE0 \xFE {words}", Title, "\x8A \x8C \x8E \x9F \xC0 \xDE Dos"},
      {"\xDF\xF7\xD7\xAA\xBA\xB5 {words}", Title, "\xDF\xF7\xD7\xAA\xBA\xB5 Dos"},
      {"\xDF\xE9 {words}", Capitalize, "\xDF\xC9 dos"},
      {"1-\xF7x {words}", Capitalize, "1-\xF7X dos"},
      {"\xC9l {words}", Capitalize, "\xC9l dos"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Money("2", "", row.options, row.form), row.text) << row.form;
  }
  const struct {
    const char* form;  // UTF-8
    unsigned options;
    const char* text;
  } utf8[] = {
      {"ÿ š œ ž à þ {words}", Title | Utf8, "Ÿ Š Œ Ž À Þ Dos"},
      {"ß÷×ªºµ€ {words}", Title | Utf8, "ß÷×ªºµ€ Dos"},
      {"€ñ {words}", Capitalize | Utf8, "€Ñ dos"},
      {"\u0101 {words}", Title | Utf8, "\u0101 Dos"},
  };
  for (const auto& row : utf8) {
    EXPECT_EQ(Money("2", "", row.options, row.form), row.text) << row.form;
  }
}

}  // namespace
