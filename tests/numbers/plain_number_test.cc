// SpellNumber: a number as it is said, row by row through the rules: the
// bare cardinal, feminine and apocope, the fraction digit by digit where
// it has leading zeros, the sign, "un mil", the point, and every refusal.
#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "numbers_check.h"

namespace {

// Checks number spelling through tables of inputs, options and expected words or causes, which
// CheckRows passes to both the block and the buffer form. The tables take the integral part, the
// fraction, the sign and the refusals in turn, with helper strings built first where a row needs
// many digits. A last test compares the integral words with those of SpellMoney over a repeatable
// run of generated numbers.
constexpr unsigned Feminine = LETRADO_MONEY_FEMININE;
constexpr unsigned Apocope = LETRADO_MONEY_APOCOPE;
constexpr unsigned UnMil = LETRADO_MONEY_UN_MIL;
constexpr unsigned Point = LETRADO_MONEY_DECIMAL_POINT;
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;
constexpr unsigned Upper = LETRADO_MONEY_UPPER;
constexpr unsigned Ascii = LETRADO_MONEY_ASCII;

TEST(PlainNumber, TheBareCardinal) {
  // The scale names step by six digits, with "mil" between them: 1001000000 is 1001 millions, "mil
  // un millones". "Uno" shortens before "mil" and "millones" even without APOCOPE, as in "veintiún
  // mil".
  const Row rows[] = {
      {"0", 0, "cero"},
      {"1", 0, "uno"},
      {"21", 0, "veintiuno"},
      {"101", 0, "ciento uno"},
      {"31", 0, "treinta y uno"},
      {"100", 0, "cien"},
      {"21000", 0, "veintiún mil"},
      {"1000", 0, "mil"},
      {"1000000", 0, "un millón"},
      {"1000000000", 0, "mil millones"},
      {"1001000000", 0, "mil un millones"},
      {"21000000", 0, "veintiún millones"},
      {"000000042", 0, "cuarenta y dos"},
      {"1000000000000000000000000000000000000", 0, "un sextillón"},
      {"999999999999999999999999999999999999999", 0,
       "novecientos noventa y nueve sextillones novecientos "
       "noventa y nueve mil novecientos noventa y nueve quintillones novecientos noventa y nueve "
       "mil novecientos noventa y nueve cuatrillones novecientos noventa y nueve mil novecientos "
       "noventa y nueve trillones novecientos noventa y nueve mil novecientos noventa y nueve "
       "billones novecientos noventa y nueve mil novecientos noventa y nueve millones "
       "novecientos noventa y nueve mil novecientos noventa y nueve"},
      {"16", Utf8, "dieciséis"},
      {"16", Upper | Utf8, "DIECISÉIS"},
      {"1000000", Ascii, "un millon"},
  };
  CheckRows(Kind::Number, rows);
}

TEST(PlainNumber, FeminineAndApocopeChangeTheIntegralPartOnly) {
  // The feminine reaches the units, hundreds and thousands below a million, but not the count of
  // millions, as "millón" is masculine: 201000 gives "doscientas una mil" and 201000000
  // "doscientos un millones".
  const Row rows[] = {
      {"1", Feminine, "una"},
      {"21", Feminine, "veintiuna"},
      {"201000", Feminine, "doscientas una mil"},
      {"201001", Feminine, "doscientas una mil una"},
      {"200000000", Feminine, "doscientos millones"},
      {"201000000", Feminine, "doscientos un millones"},
      {"1000000", Feminine, "un millón"},
      {"21.21", Feminine, "veintiuna coma veintiuno"},
      {"1", Apocope, "un"},
      {"21", Apocope, "veintiún"},
      {"31", Apocope, "treinta y un"},
      {"101", Apocope, "ciento un"},
      {"21000", Apocope, "veintiún mil"},
      {"0", Apocope, "cero"},
      // A written fraction, even ".0", or FEMININE: APOCOPE changes nothing.
      {"21.0", Apocope, "veintiuno coma cero"},
      {"1.5", Apocope, "uno coma cinco"},
      {"21", Apocope | Feminine, "veintiuna"},
      {"21.1", Apocope | Feminine, "veintiuna coma uno"},
  };
  CheckRows(Kind::Number, rows);
}

// " cero" once for each leading zero of the fraction.
std::string Zeros(int count) {
  // Each "cero" brings its own space in front, so the result follows "coma" directly and a count
  // of 0 adds nothing.
  std::string zeros;
  for (int i = 0; i < count; ++i) zeros += " cero";
  return zeros;
}

TEST(PlainNumber, TheFraction) {
  // 38 decimals, 37 of them zeros: each zero must be said before the final "uno".
  const std::string smallest = "1." + std::string(37, '0') + "1";
  const std::string smallestWords = "uno coma" + Zeros(37) + " uno";
  // After its leading zeros the fraction is read as one whole number, with its trailing zeros
  // kept: "0.021" is "cero" and then 21, "3.50" ends in "cincuenta" and "0.1000" in "mil". A
  // fraction of zeros alone says each of them.
  const Row rows[] = {
      {smallest.c_str(), 0, smallestWords.c_str()},
      {"3.05", 0, "tres coma cero cinco"},
      {"3.50", 0, "tres coma cincuenta"},
      {"0.001", 0, "cero coma cero cero uno"},
      {"3.0", 0, "tres coma cero"},
      {"3.00", 0, "tres coma cero cero"},
      {"1.21", 0, "uno coma veintiuno"},
      {"0.1000", 0, "cero coma mil"},
      {"12.5", Point, "doce punto cinco"},
      {"0.021", 0, "cero coma cero veintiuno"},
      {"1.1000000", 0, "uno coma un millón"},
  };
  CheckRows(Kind::Number, rows);
}

TEST(PlainNumber, TheSignAndUnMil) {
  // "Menos" is dropped only when the whole value is zero, so "-0.5" keeps it. UN_MIL adds "un"
  // wherever the count of thousands is exactly one, before "millones" and in the fraction too, and
  // FEMININE does not turn that "un" into "una".
  const Row rows[] = {
      {"-0", 0, "cero"},
      {"-0.00", 0, "cero coma cero cero"},
      {"-000", 0, "cero"},
      {"-0.5", 0, "menos cero coma cinco"},
      {"-21", Apocope, "menos veintiún"},
      {"-1.25", Feminine, "menos una coma veinticinco"},
      {"1000", UnMil, "un mil"},
      {"1001000", UnMil, "un millón un mil"},
      {"1500", UnMil, "un mil quinientos"},
      {"1000000000", UnMil, "un mil millones"},
      {"1000001000", UnMil, "un mil millones un mil"},
      {"1500", UnMil | Feminine, "un mil quinientas"},
      {"2000", UnMil, "dos mil"},
      {"0.1000", UnMil, "cero coma un mil"},
      {"1000.1000", UnMil | Feminine, "un mil coma un mil"},
  };
  CheckRows(Kind::Number, rows);
}

TEST(PlainNumber, Refusals) {
  // The most digits a number may have on both sides of the point, 39 and 38, with the sign as
  // well.
  const std::string longest = "-" + std::string(39, '9') + "." + std::string(38, '9');
  // 60 zeros, "1." and 38 zeros make 100 characters: a long text with a small value, accepted
  // because leading zeros do not count towards the size.
  const std::string hundred = std::string(60, '0') + "1." + std::string(38, '0');
  const std::string hundredWords = "uno coma" + Zeros(LETRADO_NUMBER_MAX_DECIMALS);
  const std::string tooLong = std::string(LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1, '1');
  // The decimals are all zeros, so this row shows that the limit counts written digits, not
  // significant ones.
  const std::string manyDecimals = "1." + std::string(LETRADO_NUMBER_MAX_DECIMALS + 1, '0');
  // A one and 39 zeros, the smallest number with 40 digits and so the first one too large.
  const std::string tooLarge = "1" + std::string(39, '0');
  const std::string both = tooLarge + "." + std::string(39, '1');
  const Row rows[] = {
      {nullptr, 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1,5", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"+1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {" 1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1e3", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {".5", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"5.", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"--1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {tooLong.c_str(), 0, nullptr, LETRADO_CAUSE_AMOUNT_TOO_LONG},
      {tooLarge.c_str(), 0, nullptr, LETRADO_CAUSE_TOO_LARGE},
      {manyDecimals.c_str(), 0, nullptr, LETRADO_CAUSE_TOO_MANY_DECIMALS},
      // The integral part is checked before the decimals.
      {both.c_str(), 0, nullptr, LETRADO_CAUSE_TOO_LARGE},
      {hundred.c_str(), 0, hundredWords.c_str()},
  };
  CheckRows(Kind::Number, rows);
  // The longest number's text fits the room the header promises.
  const Spelled spelled = Spell(Kind::Number, longest.c_str(), Utf8 | Point);
  // Stops here on a refusal, as the sizes below would then be those of an empty text.
  ASSERT_EQ(spelled.cause, LETRADO_CAUSE_NONE);
  EXPECT_GT(spelled.text.size(), 900u);
  // Strictly less, because the buffer must also hold the NUL.
  EXPECT_LT(spelled.text.size(), static_cast<std::size_t>(LETRADO_MONEY_MAX_TEXT_SIZE));
}

// The integral words are SpellMoney's bare number's for every amount it
// takes: one grammar.
TEST(PlainNumber, TheIntegralWordsAreTheBareNumbersOfSpellMoney) {
  // A fixed start and unsigned arithmetic that wraps give the same numbers on each run, so a
  // failure can be repeated.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 2000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The shift varies the length of the number: with 0 it can have up to 20 digits, with 59 only
    // five bits remain, giving 0 to 31.
    const std::string number = std::to_string(state >> (i % 60));
    for (unsigned options : {0u, UnMil, Upper | Utf8}) {
      std::string money;
      // Both texts come from calls with the same options, so their bytes compare directly with no
      // change of encoding.
      ASSERT_TRUE(ReadMoneyResult(SpellMoney(number.c_str(), "", options), &money)) << number;
      EXPECT_EQ(Spell(Kind::Number, number.c_str(), options).text, money) << number;
    }
  }
}

}  // namespace
