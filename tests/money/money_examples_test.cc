// SpellMoney and SpellMoneyDouble on the forms cheques and invoices print:
// a row a case, written in UTF-8 and compared in Windows-1252 (or UTF-8
// with the option).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "letrado_money.h"
#include "money/currencies.h"
#include "money_result.h"

namespace {

// The options are bits that rows join with |, as in Upper | Utf8; 0 asks for lower case, cents as
// a fraction and Windows-1252.
constexpr unsigned Upper = LETRADO_MONEY_UPPER;
constexpr unsigned Words = LETRADO_MONEY_CENTS_WORDS;
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;

// One case for SpellMoney. The fields are filled by position and the pointers are borrowed, so a
// string whose c_str() goes into a row has to outlive the array.
struct Row {
  // Must not be null, nor must currency: CheckRows joins both into a std::string for its message
  // before it looks at the result.
  const char* amount;
  const char* currency;
  unsigned options;
  const char* text;  // UTF-8; null for a NULL result
};

// Compares the result byte for byte. A row that expects NULL and gets text is reported and the
// loop goes on; a row that expects text and gets NULL ends the function, so the rows after it in
// that table aren't tried.
void CheckRows(const Row* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    std::string text;
    const bool spelled = ReadMoneyResult(SpellMoney(row.amount, row.currency, row.options), &text);
    const std::string where = std::string("SpellMoney(\"") + row.amount + "\", \"" + row.currency +
                              "\", " + std::to_string(row.options) + ")";
    if (row.text == nullptr) {
      EXPECT_FALSE(spelled) << where << " gave \"" << text << "\" instead of NULL";
      continue;
    }
    // ASSERT_TRUE leaves by a plain return, which compiles just in a function returning void. It
    // ends CheckRows, not the test that called it.
    ASSERT_TRUE(spelled) << where << " gave NULL";
    // The Utf8 bit picks the encoding of the result, so it picks that of the expected text too: é
    // is the one byte E9 in Windows-1252 and the two bytes C3 A9 in UTF-8. Rows in plain ASCII
    // would pass with either.
    const std::string expected = (row.options & Utf8) != 0 ? row.text : Cp1252(row.text);
    EXPECT_EQ(text, expected) << where;
  }
}

// Rounding works on the decimal digits and goes half away from zero: the third decimal of 0.285 is
// a 5, so 28 cents become 29, and 999.995 carries through to mil pesos. CLP is written without
// cents, so 1500.5 rounds to 1501. With the empty code there is neither noun nor cents: 12.00 is
// taken, 12.5 gives NULL.
TEST(MoneyForms, TheExamples) {
  const Row rows[] = {
      {"123456.78", "MXN", 0,
       "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."},
      {"123456.78", "MXN", Upper,
       "CIENTO VEINTITRÉS MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS 78/100 M.N."},
      {"1", "MXN", 0, "un peso 00/100 M.N."},
      {"21000", "MXN", 0, "veintiún mil pesos 00/100 M.N."},
      {"1000000", "MXN", 0, "un millón de pesos 00/100 M.N."},
      {"1000100", "MXN", 0, "un millón cien pesos 00/100 M.N."},
      {"2500000000", "USD", 0, "dos mil quinientos millones de dólares 00/100"},
      {"1001000000", "EUR", 0, "mil un millones de euros 00/100"},
      {"1000000000000000", "EUR", 0, "mil billones de euros 00/100"},
      {"0.285", "MXN", 0, "cero pesos 29/100 M.N."},
      {"999.995", "MXN", 0, "mil pesos 00/100 M.N."},
      {"-0.004", "MXN", 0, "cero pesos 00/100 M.N."},
      {"-12.5", "EUR", Words, "menos doce euros con cincuenta céntimos"},
      {"21.01", "EUR", Words, "veintiún euros con un céntimo"},
      {"100", "PEN", Upper | Words, "CIEN SOLES"},
      {"1500.5", "CLP", 0, "mil quinientos un pesos"},
      {"31.21", "GBP", Words, "treinta y una libras con veintiún peniques"},
      {"201000", "GBP", 0, "doscientas una mil libras 00/100"},
      {"1000000001", "GBP", 0, "mil millones una libras 00/100"},
      {"-21", "", 0, "menos veintiuno"},
      {"12.00", "", 0, "doce"},
      {"21", "", 0, "veintiuno"},
      {"21000", "", 0, "veintiún mil"},
      {"1001000000", "", 0, "mil un millones"},
      {"12.5", "", 0, nullptr},
      {"1,000.50", "MXN", 0, nullptr},
  };
  CheckRows(rows, std::size(rows));
}

// Hundreds and uno follow the gender of what they count. In 21000021 GBP the first block counts
// millones, masculine, and gives veintiún, while the last counts libras and gives veintiuna. Mil
// doesn't stop the agreement: 200000 GBP is doscientas mil, but 200000000 is doscientos millones.
// Without a noun the number ends in uno, yet has un before mil.
TEST(MoneyForms, UnitsAgreeWithTheNounAndScaleWordsAreMasculine) {
  // The cents agree with their own noun, not with that of the whole part: 0.21 GBP has veintiún
  // peniques, masculine, after cero libras.
  const Row rows[] = {
      {"1", "GBP", 0, "una libra 00/100"},
      {"1", "", 0, "uno"},
      {"21", "MXN", 0, "veintiún pesos 00/100 M.N."},
      {"21", "GBP", 0, "veintiuna libras 00/100"},
      {"41", "USD", 0, "cuarenta y un dólares 00/100"},
      {"41", "GBP", 0, "cuarenta y una libras 00/100"},
      {"41", "", 0, "cuarenta y uno"},
      {"21000", "GBP", 0, "veintiuna mil libras 00/100"},
      {"31000", "", 0, "treinta y un mil"},
      {"101000", "", 0, "ciento un mil"},
      {"200000", "GBP", 0, "doscientas mil libras 00/100"},
      {"555555", "GBP", 0,
       "quinientas cincuenta y cinco mil quinientas cincuenta y cinco libras 00/100"},
      {"200000000", "GBP", 0, "doscientos millones de libras 00/100"},
      {"21000000", "GBP", 0, "veintiún millones de libras 00/100"},
      {"21000021", "GBP", 0, "veintiún millones veintiuna libras 00/100"},
      {"1000000", "GBP", 0, "un millón de libras 00/100"},
      {"1000000000001", "", 0, "un billón uno"},
      {"1000", "EUR", 0, "mil euros 00/100"},
      {"100", "GBP", 0, "cien libras 00/100"},
      {"101", "GBP", 0, "ciento una libras 00/100"},
      {"100000", "", 0, "cien mil"},
      {"100000000", "", 0, "cien millones"},
      {"16", "", 0, "dieciséis"},
      {"22", "", 0, "veintidós"},
      {"23", "", 0, "veintitrés"},
      {"26", "", 0, "veintiséis"},
      {"0.01", "GBP", Words, "cero libras con un penique"},
      {"0.21", "GBP", Words, "cero libras con veintiún peniques"},
      {"0.21", "UYU", Words, "cero pesos con veintiún centésimos"},
  };
  CheckRows(rows, std::size(rows));
}

// A scale word stands for six more digits than the one before it, so 10^9 is mil millones and
// 10^12 un billón. De comes before the noun when the number ends in a scale word: un billón un
// millón de dólares, but un billón mil dólares.
TEST(MoneyForms, TheLongScaleInBlocksOfSix) {
  // The largest number has 39 digits: 999 sextillones and six full blocks below. The limit applies
  // after rounding, since for CLP a fraction of .5 carries the nines to 10^39 and gives NULL,
  // while .49 is spelled. Leading zeros don't count towards it, as the last row shows.
  const Row rows[] = {
      {"1000000000", "", 0, "mil millones"},
      {"1000000000000", "", 0, "un billón"},
      {"1000001000000", "USD", 0, "un billón un millón de dólares 00/100"},
      {"1000000001000", "USD", 0, "un billón mil dólares 00/100"},
      {"1000000000000000000", "", 0, "un trillón"},
      {"1000000000000000000000000", "", 0, "un cuatrillón"},
      {"1000000000000000000000000000000", "", 0, "un quintillón"},
      {"1000000000000000000000000000000000000", "", 0, "un sextillón"},
      {"2000000000000000000000000000000000000", "", 0, "dos sextillones"},
      {"999999999999999999999999999999999999999", "", 0,
       "novecientos noventa y nueve sextillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve quintillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve cuatrillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve trillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve billones "
       "novecientos noventa y nueve mil novecientos noventa y nueve millones "
       "novecientos noventa y nueve mil novecientos noventa y nueve"},
      {"1000000000000000000000000000000000000000", "", 0, nullptr},
      {"999999999999999999999999999999999999999.5", "CLP", 0, nullptr},
      {"999999999999999999999999999999999999999.49", "CLP", 0,
       "novecientos noventa y nueve sextillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve quintillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve cuatrillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve trillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve billones "
       "novecientos noventa y nueve mil novecientos noventa y nueve millones "
       "novecientos noventa y nueve mil novecientos noventa y nueve pesos"},
      {"0000000000000000000000000000000000000000000000000001", "", 0, "uno"},
  };
  CheckRows(rows, std::size(rows));
}

// Whether menos is written depends on the amount after rounding: -0.005 EUR becomes one cent and
// keeps it, while -0.0049999 becomes zero and drops it.
TEST(MoneyForms, CentsSignAndOptions) {
  // With Words a whole amount leaves the cents out, and that too is judged after rounding: 1.999
  // USD becomes 2.00 and prints dos dólares. Currencies without cents accept Words, so 5.5 PYG is
  // seis guaraníes, and so does the bare number. De depends on the whole part alone: 1000000.5 is
  // un millón de pesos con cincuenta centavos.
  const Row rows[] = {
      {"0", "MXN", 0, "cero pesos 00/100 M.N."},
      {"0", "MXN", Words, "cero pesos"},
      {"-0", "", 0, "cero"},
      {"-0.00", "", 0, "cero"},
      {"-0.005", "EUR", 0, "menos cero euros 01/100"},
      {"-0.0049999", "EUR", Words, "cero euros"},
      {"1000000.5", "MXN", 0, "un millón de pesos 50/100 M.N."},
      {"1000000.5", "MXN", Words, "un millón de pesos con cincuenta centavos"},
      {"1.01", "MXN", Words, "un peso con un centavo"},
      {"2.99", "USD", Words, "dos dólares con noventa y nueve centavos"},
      {"1.999", "USD", Words, "dos dólares"},
      {"5.5", "PYG", Words, "seis guaraníes"},
      {"0.4", "CLP", 0, "cero pesos"},
      {"12.5", "PYG", 0, "trece guaraníes"},
      {"1", "CRC", Upper, "UN COLÓN 00/100"},
      {"2", "VES", Upper | Utf8, "DOS BOLÍVARES 00/100"},
      {"1.5", "VES", Words | Upper, "UN BOLÍVAR CON CINCUENTA CÉNTIMOS"},
      {"-16.16", "PEN", Words | Upper | Utf8, "MENOS DIECISÉIS SOLES CON DIECISÉIS CÉNTIMOS"},
      {"1", "MXN", Upper | Words, "UN PESO"},
      {"123456.78", "MXN", Utf8,
       "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."},
      {"1000000", "PAB", Upper, "UN MILLÓN DE BALBOAS 00/100"},
      {"21", "NIO", 0, "veintiún córdobas 00/100"},
      {"21", "HNL", 0, "veintiún lempiras 00/100"},
      {"1", "BOB", 0, "un boliviano 00/100"},
      {"3", "GTQ", 0, "tres quetzales 00/100"},
      {"4", "DOP", 0, "cuatro pesos 00/100"},
      {"5", "CUP", 0, "cinco pesos 00/100"},
      {"6", "ARS", 0, "seis pesos 00/100"},
      {"7", "COP", 0, "siete pesos 00/100"},
      {"-21", "", Upper, "MENOS VEINTIUNO"},
      {"12", "", Words, "doce"},
  };
  CheckRows(rows, std::size(rows));
}

TEST(MoneyForms, NullForBadInput) {
  // A hundred digits are within the length limit and fail for their value; one digit more is over
  // the length limit as well.
  const std::string hundred(100, '1');
  const std::string longer(101, '1');
  // 99 zeros and a 7 make exactly 100 bytes, the longest text taken, and spell siete. The 0 added
  // below makes 101 bytes, which is NULL though the value is just 70.
  const std::string longWithZeros = std::string(99, '0') + "7";
  const std::string tooLongWithZeros = longWithZeros + "0";
  // The sign, 98 zeros and the two bytes of "7." make 101. A trailing point is refused in a short
  // text too, as in the row with "5.".
  const std::string longNegative = "-" + std::string(98, '0') + "7.";
  // An amount is an optional minus, digits, and optionally a point with digits after it; codes
  // match by exact case and length. 1 MXN is spelled with options 0, so the rows with 32 and
  // 0x80000000 fail for their options alone. The bare number is judged by its digits before
  // rounding, which is why -0.001 is NULL though it would round to zero.
  const Row rows[] = {
      {"", "MXN", 0, nullptr},
      {"-", "MXN", 0, nullptr},
      {".5", "MXN", 0, nullptr},
      {"5.", "MXN", 0, nullptr},
      {"+5", "MXN", 0, nullptr},
      {" 5", "MXN", 0, nullptr},
      {"5 ", "MXN", 0, nullptr},
      {"1e3", "MXN", 0, nullptr},
      {"1234,50", "MXN", 0, nullptr},
      {"0x10", "MXN", 0, nullptr},
      {"--5", "MXN", 0, nullptr},
      {"5.5.5", "MXN", 0, nullptr},
      {"1", "mxn", 0, nullptr},
      {"1", "MX", 0, nullptr},
      {"1", "MXNN", 0, nullptr},
      {"1", "XXX", 0, nullptr},
      {"1", " MXN", 0, nullptr},
      {"1", "MXN", 32, nullptr},
      {"1", "MXN", 0x80000000u, nullptr},
      {"0.5", "", 0, nullptr},
      {"-0.001", "", 0, nullptr},
      {hundred.c_str(), "MXN", 0, nullptr},  // 10^99 and more: no words
      {longer.c_str(), "MXN", 0, nullptr},
      {longWithZeros.c_str(), "MXN", 0, "siete pesos 00/100 M.N."},
      {tooLongWithZeros.c_str(), "MXN", 0, nullptr},
      {longNegative.c_str(), "MXN", 0, nullptr},
  };
  CheckRows(rows, std::size(rows));
  // These can't be rows, since the message in CheckRows would build a std::string from the null
  // pointer. The returned pointer itself is compared, as there is no text to read.
  EXPECT_EQ(SpellMoney(nullptr, "MXN", 0), nullptr);
  EXPECT_EQ(SpellMoney("1", nullptr, 0), nullptr);
}

TEST(MoneyForms, ExactlyAHundredBytesIsTaken) {
  // 100 bytes with sign and point: taken; one byte more: NULL.
  const std::string amount = "-" + std::string(95, '0') + "12.5";
  // Checks the test's own sum, 1 + 95 + 4 bytes; with another length the case would say nothing
  // about the limit.
  ASSERT_EQ(amount.size(), 100u);
  std::string text;
  ASSERT_TRUE(ReadMoneyResult(SpellMoney(amount.c_str(), "EUR", Words), &text));
  EXPECT_EQ(text, Cp1252("menos doce euros con cincuenta céntimos"));
  // A zero slipped in after the sign leaves the value at -12.5 and makes 101 bytes, so the length
  // is what gives NULL.
  EXPECT_FALSE(ReadMoneyResult(SpellMoney(("-0" + amount.substr(1)).c_str(), "EUR", 0), &text));
  // The same limit where the length is in the fraction.
  const std::string fraction = "-1.4" + std::string(96, '9');
  ASSERT_EQ(fraction.size(), 100u);
  ASSERT_TRUE(ReadMoneyResult(SpellMoney(fraction.c_str(), "EUR", 0), &text));
  // -1.4999... has 49 cents followed by a 9, so it rounds to 50 and goes no further.
  EXPECT_EQ(text, Cp1252("menos un euro 50/100"));
  // One more 9 wouldn't change the rounded amount, so this NULL comes from the length.
  EXPECT_FALSE(ReadMoneyResult(SpellMoney((fraction + "9").c_str(), "EUR", 0), &text));
  EXPECT_FALSE(ReadMoneyResult(SpellMoney((fraction + "0").c_str(), "", 0), &text));
}

// Every currency of the table is found by its own code and by nothing
// near it.
TEST(MoneyForms, EveryCodeFindsItsEntry) {
  int count = 0;
  // The number of entries comes from the table through count, so a currency added there is tested
  // with no change here.
  const Currency* table = CurrencyTable(&count);
  for (int i = 0; i < count; ++i) {
    const std::string code = table[i].code;
    // Compares addresses, not contents: FindCurrency has to return a pointer into this same table.
    // Two entries sharing a code would fail here, as one call can't return both.
    EXPECT_EQ(FindCurrency(code.c_str()), &table[i]) << "\"" << code << "\"";
    // An empty code has no near misses to try, and substr(1) on an empty string would throw
    // std::out_of_range.
    if (code.empty()) continue;
    // For MXN these are MX, MXNX, XNX and mXN: cut short, too long, shifted, and with a small
    // first letter. Adding 32 turns an ASCII capital into its small letter, so a code has to start
    // with a capital. None of the variants may itself be a code of the table.
    for (const std::string& other :
         {code.substr(0, 2), code + "X", code.substr(1) + "X",
          std::string(1, static_cast<char>(code[0] + 32)) + code.substr(1)}) {
      EXPECT_EQ(FindCurrency(other.c_str()), nullptr) << "\"" << other << "\"";
    }
  }
}

// Like Row, but for SpellMoneyDouble. The text is UTF-8 again, and null stands for a NULL result.
struct DoubleRow {
  double amount;
  const char* currency;
  unsigned options;
  const char* text;
};

TEST(MoneyForms, DoublesStandForTheirShortestDigits) {
  // 0.1 + 0.2 is 0.30000000000000004 and still rounds to thirty cents; 5e-324 and -0.0 come out as
  // zero, without menos. The limit of 39 digits holds here as well: 1e38 is spelled and 1e39 is
  // NULL, like NaN and the infinities.
  const DoubleRow rows[] = {
      {0.285, "MXN", 0, "cero pesos 29/100 M.N."},
      {1.005, "MXN", 0, "un peso 01/100 M.N."},
      {999.995, "MXN", 0, "mil pesos 00/100 M.N."},
      {1e21, "", 0, "mil trillones"},
      {1e15, "EUR", 0, "mil billones de euros 00/100"},
      {123456.78, "MXN", 0,
       "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."},
      {-12.5, "EUR", Words, "menos doce euros con cincuenta céntimos"},
      {-0.0, "MXN", 0, "cero pesos 00/100 M.N."},
      {-0.0, "", 0, "cero"},
      {-0.004, "MXN", 0, "cero pesos 00/100 M.N."},
      {5e-324, "MXN", 0, "cero pesos 00/100 M.N."},
      {0.1 + 0.2, "USD", Words, "cero dólares con treinta centavos"},
      {21.0, "", 0, "veintiuno"},
      {9007199254740993.0, "", 0,  // 2^53 + 1 is 2^53: 9007199254740992
       "nueve mil siete billones ciento noventa y nueve mil doscientos cincuenta y cuatro "
       "millones setecientos cuarenta mil novecientos noventa y dos"},
      {1e23, "", 0, "cien mil trillones"},  // the double is 99999999999999991611392
      // Whole doubles are their shortest digits too, not their longer exact
      // values (100000000000000016, 1000000000000000131072, 2^60).
      {1.0000000000000002e17, "USD", 0, "cien mil billones veinte dólares 00/100"},
      {1.0000000000000001e21, "", 0, "mil trillones cien mil"},
      {0x1p60, "", 0,  // 1152921504606847000
       "un trillón ciento cincuenta y dos mil novecientos veintiún billones quinientos cuatro "
       "mil seiscientos seis millones ochocientos cuarenta y siete mil"},
      {1e38, "", 0, "cien sextillones"},  // the double is 99999999999999997748809823456034029568
      {1e39, "", 0, nullptr},
      {1.7976931348623157e308, "MXN", 0, nullptr},
      {0.5, "", 0, nullptr},
      {std::numeric_limits<double>::quiet_NaN(), "MXN", 0, nullptr},
      {std::numeric_limits<double>::infinity(), "MXN", 0, nullptr},
      {-std::numeric_limits<double>::infinity(), "", 0, nullptr},
      {1.0, "mxn", 0, nullptr},
      {1.0, "MXN", 32, nullptr},
  };
  for (const DoubleRow& row : rows) {
    std::string text;
    const bool spelled =
        ReadMoneyResult(SpellMoneyDouble(row.amount, row.currency, row.options), &text);
    // std::to_string prints a double with six decimals, so 5e-324 shows as 0.000000 in a message;
    // the currency and options help to tell such rows apart.
    const std::string where = "SpellMoneyDouble(" + std::to_string(row.amount) + ", \"" +
                              row.currency + "\", " + std::to_string(row.options) + ")";
    if (row.text == nullptr) {
      EXPECT_FALSE(spelled) << where << " gave \"" << text << "\"";
    } else {
      // The loop is in the test body, so a NULL here ends the whole test and not just a helper.
      ASSERT_TRUE(spelled) << where << " gave NULL";
      // No row sets Utf8, so the expected text goes through Cp1252 without a look at the options;
      // a row that sets it would need the choice CheckRows makes.
      EXPECT_EQ(text, Cp1252(row.text)) << where;
    }
  }
}

}  // namespace
