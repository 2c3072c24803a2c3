// LetradoReadMoney and LetradoCheckMoney on lines as people write them and
// as they must not be read: a row a line, written in UTF-8 and read both
// as UTF-8 and in Windows-1252.
#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "reading_text.h"

namespace {

// Checks a reader that turns Spanish amounts in words into decimal text, and a checker that
// compares figures with such words. Accepted lines pass through one helper that reads them in two
// encodings and then hands the amount just read back to the checker, so the two functions are held
// to agree. Refused lines are listed with their cause and the byte where reading stopped, and both
// functions must name the same cause. Separate tests cover offsets, the core form, buffer sizes
// and the rounding of figures before they are compared.
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;
constexpr unsigned Core = LETRADO_READ_CORE;

// One call's three outputs together, so that a test can compare them after the buffer is gone; the
// amount is a copy of its own.
struct Reading {
  int result;  // the length, or minus the cause
  std::string amount;
  int where;
};

// Fills the buffer and the offset with values no test expects before the call, so a reader that
// leaves one of them unwritten is caught. The returned amount is built from the buffer up to its
// NUL, so the reader has to end the text on a refusal too.
Reading Read(const std::string& text, const char* currency, unsigned options) {
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1] = "unwritten";
  int where = -7;
  const int result =
      LetradoReadMoney(amount, sizeof amount, text.c_str(), currency, options, &where);
  return {result, amount, where};
}

struct Line {
  const char* text;  // UTF-8
  const char* currency;
  const char* amount;  // what it reads to
};

// Read in UTF-8 and, turned into Windows-1252, without the option.
void ExpectReads(const Line& line, unsigned options) {
  // Both passes label their failures with the UTF-8 text, so the Windows-1252 pass prints legibly
  // as well.
  const std::string row = std::string("\"") + line.text + "\" " + line.currency;
  for (bool utf8 : {true, false}) {
    // Held in a local string, because the checker below needs the same bytes through c_str() after
    // Read has returned.
    const std::string text = utf8 ? line.text : Cp1252(line.text);
    const Reading read = Read(text, line.currency, options | (utf8 ? Utf8 : 0));
    EXPECT_EQ(read.amount, line.amount) << row << (utf8 ? " in UTF-8" : " in Windows-1252");
    // The result counts the characters without the NUL: "1.00" gives 4.
    EXPECT_EQ(read.result, static_cast<int>(std::string(line.amount).size())) << row;
    EXPECT_EQ(read.where, -1) << row;
    // The way back: the amount just read is checked against the words it came from, with the same
    // currency, encoding and options. A change to the reader alone that alters a value therefore
    // fails above, while a disagreement between the two functions fails here.
    EXPECT_EQ(
        LetradoCheckMoney(line.amount, line.currency, text.c_str(), options | (utf8 ? Utf8 : 0)),
        LETRADO_CAUSE_NONE)
        << row;
  }
}

// The currency sets the places of the amount: MXN gives two even where the line has no cents, CLP
// and PYG give none ("1501", "21"), and an empty currency gives a bare whole number. The largest
// line is 999 sextillones and 999 999 quintillones, that is 999 999 999 times 10^30, an amount of
// 39 whole digits. "menos" survives on -0.50, because the amount is not zero.
TEST(ReadMoney, TheLinesTheLibraryWrites) {
  const Line lines[] = {
      {"ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.", "MXN",
       "123456.78"},
      {"CIENTO VEINTITRÉS MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS 78/100 M.N.", "MXN",
       "123456.78"},
      {"un peso 00/100 M.N.", "MXN", "1.00"},
      {"veintiún mil pesos 00/100 M.N.", "MXN", "21000.00"},
      {"un millón de pesos 00/100 M.N.", "MXN", "1000000.00"},
      {"un millón cien pesos 00/100 M.N.", "MXN", "1000100.00"},
      {"dos mil quinientos millones de dólares 00/100", "USD", "2500000000.00"},
      {"mil un millones de euros 00/100", "EUR", "1001000000.00"},
      {"mil billones de euros 00/100", "EUR", "1000000000000000.00"},
      {"cero pesos 29/100 M.N.", "MXN", "0.29"},
      {"menos doce euros con cincuenta céntimos", "EUR", "-12.50"},
      {"treinta y una libras con veintiún peniques", "GBP", "31.21"},
      {"doscientas una mil libras 00/100", "GBP", "201000.00"},
      {"mil quinientos un pesos", "CLP", "1501"},
      {"veintiún guaraníes", "PYG", "21"},
      {"veintiuno", "", "21"},
      {"cero", "", "0"},
      {"menos cero pesos 50/100 M.N.", "MXN", "-0.50"},
      {"CIENTO DIECIOCHO CON 50/100 SOLES", "PEN", "118.50"},
      {"dos millones de pesos con 50/100 M/CTE", "COP", "2000000.50"},
      {"dos millones de pesos M/CTE", "COP", "2000000.00"},
      {"un mil quinientos pesos 00/100 M.N.", "MXN", "1500.00"},
      {"un mil millones de pesos 00/100 M.N.", "MXN", "1000000000.00"},
      {"novecientos noventa y nueve sextillones novecientos noventa y nueve mil novecientos "
       "noventa y nueve quintillones dólares 99/100",
       "USD", "999999999000000000000000000000000000000.99"},
      {"un sextillón de bolívares 00/100", "VED", "1000000000000000000000000000000000000.00"},
      {"uno con 00/100 soles", "PEN", "1.00"},
      {"un millón con 00/100 soles", "PEN", "1000000.00"},
  };
  // The encoding option is left out here, since ExpectReads adds it for its UTF-8 pass.
  for (const Line& line : lines) ExpectReads(line, 0);
}

// What the reader forgives: missing accents, either case, "veinte y uno" for veintiuno, a noun
// before or after the number, and fill marks between words. A single figure before the bar counts
// hundredths, so "5/100" is .05 and not .50. An opening parenthesis may stay unclosed. A minus
// before zero is dropped, so "menos cero pesos" gives 0.00. Scales add up: "un sextillón mil
// quintillones" is 10^36 plus 1000 times 10^30, or 1001 times 10^33.
TEST(ReadMoney, TheLinesPeopleWrite) {
  const Line lines[] = {
      // The examples of their documents.
      {"Son: Trescientos nueve 51/100 Bolivianos", "BOB", "309.51"},
      {"Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100", "ARS", "230125.12"},
      {"(UN MIL QUINIENTOS PESOS 00/100 M.N.)", "MXN", "1500.00"},
      {"(Un Mil Quinientos Pesos 00/100 M.N.)", "MXN", "1500.00"},
      {"Mil Quinientos Pesos 00/100 M.N.", "MXN", "1500.00"},
      {"VEINTE Y 50/100 SOLES", "PEN", "20.50"},
      {"diez y 50/100 pesos", "MXN", "10.50"},
      {"cien y 50/100 pesos", "MXN", "100.50"},
      {"un millón y 50/100 pesos", "MXN", "1000000.50"},
      {"veinte y uno pesos", "MXN", "21.00"},
      {"un millón de pesos", "MXN", "1000000.00"},
      // Accents left off, old spellings, either case.
      {"ciento veintitres mil pesos", "MXN", "123000.00"},
      {"DIECISEIS DOLARES", "USD", "16.00"},
      {"diez y seis pesos", "MXN", "16.00"},
      {"diez y nueve pesos", "MXN", "19.00"},
      {"veintiun pesos", "MXN", "21.00"},
      {"veintiuna libras", "GBP", "21.00"},
      {"Veintidós Colones con 05/100", "CRC", "22.05"},
      {"veintidos colones", "CRC", "22.00"},
      {"treinta y un pesos", "MXN", "31.00"},
      {"doscientos pesos", "MXN", "200.00"},
      {"doscientas libras", "GBP", "200.00"},
      {"cien pesos", "MXN", "100.00"},
      {"ciento un pesos", "MXN", "101.00"},
      {"ciento uno pesos", "MXN", "101.00"},
      {"cien mil pesos", "MXN", "100000.00"},
      {"ciento un mil pesos", "MXN", "101000.00"},
      {"un mil un pesos", "MXN", "1001.00"},
      {"un millón un mil pesos", "MXN", "1001000.00"},
      {"un sextillón mil quintillones de pesos", "MXN", "1001000000000000000000000000000000000.00"},
      {"QUINIENTOS GUARANÍES", "PYG", "500"},
      // A noun before the number, after the cents, or shared.
      {"pesos cinco", "MXN", "5.00"},
      {"pesos menos cinco con 10/100", "MXN", "-5.10"},
      {"cinco con 10/100 pesos", "MXN", "5.10"},
      {"cinco 10/100 pesos M.N.", "MXN", "5.10"},
      {"cinco y 10/100 pesos", "MXN", "5.10"},
      {"cinco pesos y 10/100", "MXN", "5.10"},
      {"cinco pesos", "DOP", "5.00"},
      {"cinco pesos", "CUP", "5.00"},
      {"cinco bolívares", "VES", "5.00"},
      {"cinco peso", "MXN", "5.00"},
      {"cinco pesos con un centavo", "MXN", "5.01"},
      {"cinco pesos con veintiún centésimos", "UYU", "5.21"},
      {"cinco pesos con cero centavos", "MXN", "5.00"},
      {"cinco pesos con noventa y nueve centavos", "MXN", "5.99"},
      {"cinco pesos con diez y seis centavos", "MXN", "5.16"},
      // Figures of one digit, blanks around the bar.
      {"cinco pesos 5/100", "MXN", "5.05"},
      {"cinco pesos 50 / 100", "MXN", "5.50"},
      {"cinco pesos 50/ 100", "MXN", "5.50"},
      {"cinco pesos 50 /100", "MXN", "5.50"},
      {"cinco pesos 0/100", "MXN", "5.00"},
      // The suffixes and the marks around the line.
      {"cinco dólares 00/100 M.N.", "USD", "5.00"},
      {"cinco pesos 00/100 m.n.", "MXN", "5.00"},
      {"cinco dólares 00/100 M.E.", "USD", "5.00"},
      {"cinco pesos 50/100 CTS", "COP", "5.50"},
      {"cinco pesos 50/100 M/CTE CTS", "COP", "5.50"},
      {"cinco pesos 50/100 CTS M/CTE", "COP", "5.50"},
      {"cinco pesos exactos", "MXN", "5.00"},
      {"cinco libras exactas", "GBP", "5.00"},
      {"cinco pesos 00/100 exactos M.N.", "MXN", "5.00"},
      {"cinco pesos con cero centavos exactos", "MXN", "5.00"},
      {"SON: (CINCO PESOS 00/100 M.N.)", "MXN", "5.00"},
      {"son cinco pesos", "MXN", "5.00"},
      {"SON: CINCO PESOS", "MXN", "5.00"},
      {"son (cinco pesos)", "MXN", "5.00"},
      {"(son cinco pesos)", "MXN", "5.00"},
      {"( cinco pesos )", "MXN", "5.00"},
      {"(cinco pesos", "MXN", "5.00"},
      // Blanks of every kind, and a cheque's fill.
      {"  cinco\tpesos\r\n00/100  ", "MXN", "5.00"},
      {"cinco\u00A0pesos", "MXN", "5.00"},
      {"***CINCO PESOS 00/100 M.N.***", "MXN", "5.00"},
      {"CINCO PESOS*", "MXN", "5.00"},
      {"CINCO ~~~ PESOS ---", "MXN", "5.00"},
      {"==CINCO## PESOS 00/100 M.N.-", "MXN", "5.00"},
      {"(UN MIL PESOS 00/100 M.N.)****", "MXN", "1000.00"},
      // Zero, the sign.
      {"cero pesos", "MXN", "0.00"},
      {"menos cero pesos", "MXN", "0.00"},
      {"menos cero pesos 00/100", "MXN", "0.00"},
      {"menos un peso", "MXN", "-1.00"},
      {"menos veintiuno", "", "-21"},
      {"menos cero", "", "0"},
  };
  for (const Line& line : lines) ExpectReads(line, 0);
  // Accents written decomposed (a letter, then U+0301 or U+0308), in UTF-8.
  EXPECT_EQ(Read("un millo\u0301n de pesos con veintiu\u0301n centavos", "MXN", Utf8).amount,
            "1000000.21");
  // These two stay out of the table because Windows-1252 has no combining accents, so the second
  // pass of ExpectReads could not express them.
  EXPECT_EQ(Read("CINCO GUARANI\u0301ES", "PYG", Utf8).amount, "5");
}

// A line that must be refused, with the reason and the place. The text may be well formed, as
// "cinco pesos" is, and be refused for its currency or its options alone.
struct Refusal {
  const char* text;  // UTF-8
  const char* currency;
  // Without the UTF-8 option, which the loop adds to the rows.
  unsigned options;
  // Kept positive: LetradoReadMoney must return it negated, LetradoCheckMoney as it stands.
  int cause;
  int where;  // -1 where there is none; a byte offset in the UTF-8 text
};

// The offset is that of the first piece that cannot continue the amount, or the text's length
// where more was needed. In "ciento cien pesos" it is 7, the start of "cien"; in "cinco pesos 50"
// it is 14, the end, as the bar is still to come. A word spoilt by a mark is refused from its
// first byte, so "cinco pesos." gives 6. Within figures the offset can fall after the bar:
// "50/1000" starts at 12 and is refused at 15, where its 1000 begins.
TEST(ReadMoney, RefusesWhatIsNoAmount) {
  // Bad words carry an offset, and so does a noun of another currency. Causes that concern the
  // whole call, such as an unknown currency, an undefined option or an amount too large, leave it
  // at -1. An empty text belongs to these, whereas three blanks count as a text that ended at
  // offset 3.
  constexpr int Unreadable = LETRADO_CAUSE_UNREADABLE_WORDS;
  constexpr int Wrong = LETRADO_CAUSE_WRONG_CURRENCY;
  const Refusal refusals[] = {
      {"veinte y", "", 0, Unreadable, 8},
      {"ciento cien pesos", "MXN", 0, Unreadable, 7},
      {"veinte y pesos", "MXN", 0, Unreadable, 9},
      {"un millón quinientos mil de pesos", "MXN", 0, Unreadable, 26},
      {"dos tres pesos", "MXN", 0, Unreadable, 4},
      {"mil mil pesos", "MXN", 0, Unreadable, 4},
      {"ciento mil pesos", "MXN", 0, Unreadable, 7},
      {"un millones de pesos", "MXN", 0, Unreadable, 3},
      {"dos millón de pesos", "MXN", 0, Unreadable, 4},
      {"1500 pesos", "MXN", 0, Unreadable, 0},
      {"quinientos pesos cinco", "MXN", 0, Unreadable, 17},
      {"cinco pesos y cinco pesos", "MXN", 0, Unreadable, 14},
      {"cinco pesos y cinco centavos", "MXN", 0, Unreadable, 14},
      {"cinco pesos con cien centavos", "MXN", 0, Unreadable, 16},
      {"un mil mil pesos", "MXN", 0, Unreadable, 7},
      {"diez y uno pesos", "MXN", 0, Unreadable, 7},
      {"veinte y diez pesos", "MXN", 0, Unreadable, 9},
      {"un sextillones de pesos", "MXN", 0, Unreadable, 3},
      {"cinco menos pesos", "MXN", 0, Unreadable, 6},
      {"cinco pesos menos", "MXN", 0, Unreadable, 12},
      {"menos pesos menos cinco", "MXN", 0, Unreadable, 12},
      {"(cinco pesos) M.N.", "MXN", 0, Unreadable, 14},
      {"cinco pesos)) ", "MXN", 0, Unreadable, 12},
      {"cinco pesos 10/100 CTS CTS", "COP", 0, Unreadable, 23},
      {"cinco pesos con 50/100", "CLP", 0, Unreadable, 12},
      {"CIN***CO PESOS", "MXN", 0, Unreadable, 0},
      {"\u0301cinco pesos", "MXN", 0, Unreadable, 0},
      {"un millón un millón de pesos", "MXN", 0, Unreadable, 14},
      {"un millón un billón de pesos", "MXN", 0, Unreadable, 14},
      {"mil de pesos", "MXN", 0, Unreadable, 4},
      {"cinco de pesos", "MXN", 0, Unreadable, 6},
      {"un millón de", "MXN", 0, Unreadable, 13},
      {"un millón de", "", 0, Unreadable, 11},
      {"un septillón de pesos", "MXN", 0, Unreadable, 3},
      {"mil sextillones de pesos", "MXN", 0, LETRADO_CAUSE_TOO_LARGE, -1},
      {"cinco pesos 00/100", "CLP", 0, Unreadable, 12},
      {"cinco pesos con cero centavos", "CLP", 0, Unreadable, 12},
      {"veinte y 5/100 pesos", "CLP", 0, Unreadable, 9},
      {"diez y cinco pesos", "MXN", 0, Unreadable, 7},
      {"cinco pesos 100/100", "MXN", 0, Unreadable, 12},
      {"cinco pesos 050/100", "MXN", 0, Unreadable, 12},
      {"cinco pesos 50/1000", "MXN", 0, Unreadable, 15},
      {"cinco pesos 50", "MXN", 0, Unreadable, 14},
      {"cinco pesos 50/100/100", "MXN", 0, Unreadable, 18},
      {"cinco pesos con cincuenta", "MXN", 0, Unreadable, 25},
      {"cinco pesos con ciento un centavos", "MXN", 0, Unreadable, 16},
      {"cinco con cincuenta centavos pesos", "MXN", 0, Unreadable, 29},
      {"cinco pesos 50/100 exactos", "MXN", 0, Unreadable, 19},
      {"cinco pesos CTS", "MXN", 0, Unreadable, 12},
      {"cinco pesos con cincuenta centavos CTS", "MXN", 0, Unreadable, 35},
      {"cinco pesos 00/100 M.N. M.E.", "MXN", 0, Unreadable, 24},
      {"cinco pesos exactos exactos", "MXN", 0, Unreadable, 20},
      {"cinco pesos M.N", "MXN", 0, Unreadable, 12},
      {"cinco 50/100", "MXN", 0, Unreadable, 12},
      {"cinco", "MXN", 0, Unreadable, 5},
      {"pesos", "MXN", 0, Unreadable, 5},
      {"menos menos cinco pesos", "MXN", 0, Unreadable, 6},
      {"pesos cinco pesos", "MXN", 0, Unreadable, 12},
      {"cinco pesos) pesos", "MXN", 0, Unreadable, 13},
      {"((cinco pesos", "MXN", 0, Unreadable, 1},
      {"cinco, pesos", "MXN", 0, Unreadable, 0},
      {"cinco pesos.", "MXN", 0, Unreadable, 6},
      {"un millón ciento de pesos", "MXN", 0, Unreadable, 18},
      {"cien uno pesos", "MXN", 0, Unreadable, 5},
      {"veintiuno uno pesos", "MXN", 0, Unreadable, 10},
      {"cinco seises", "MXN", 0, Unreadable, 6},
      {"cinco\vpesos", "MXN", 0, Unreadable, 0},
      {"cinco pesos", "", 0, Wrong, 6},
      {"cinco dólares", "MXN", 0, Wrong, 6},
      {"dólares cinco", "MXN", 0, Wrong, 0},
      {"cinco euros con diez centavos", "EUR", 0, Wrong, 21},
      {"cinco pesos con diez centésimos", "MXN", 0, Wrong, 21},
      {"cinco pesos con diez pesos", "MXN", 0, Unreadable, 21},
      {"cinco pesos con veintiún centavos", "UYU", 0, Wrong, 26},
      {"güera", "", 0, Unreadable, 0},
      {"   ", "MXN", 0, Unreadable, 3},
      {"***", "MXN", 0, Unreadable, 3},
      {"", "MXN", 0, LETRADO_CAUSE_MALFORMED_AMOUNT, -1},
      {"cinco pesos", "mxn", 0, LETRADO_CAUSE_UNKNOWN_CURRENCY, -1},
      {"cinco pesos", "XXX", 0, LETRADO_CAUSE_UNKNOWN_CURRENCY, -1},
      {"cinco pesos", "MXN", LETRADO_MONEY_UPPER, LETRADO_CAUSE_UNDEFINED_OPTION, -1},
      {"cinco pesos", "MXN", 8192, LETRADO_CAUSE_UNDEFINED_OPTION, -1},
      {"cinco", "MXN", Core, LETRADO_CAUSE_CONFLICTING_OPTIONS, -1},
      // The core form, read apart.
      {"un trillón de pesos", "", Core, Unreadable, 12},
      {"un mil", "", Core, Unreadable, 3},
      {"un mil millones", "", Core, Unreadable, 3},
      {"mil un millones", "", Core, Unreadable, 7},
      {"un millón mil millones", "", Core, Unreadable, 15},
      {"mil billones", "", Core, Unreadable, 4},
      {"cinco 5 / 100", "", Core, Unreadable, 10},
      {"cinco 05 / 10", "", Core, Unreadable, 11},
      {"cinco 05 /", "", Core, Unreadable, 10},
      {"cinco 123456789012345678901 / 1000000000000000000000", "", Core, Unreadable, 6},
      {"cinco pesos", "", Core, Unreadable, 6},
      {"son cinco", "", Core, Unreadable, 0},
      {"un millones", "", Core, Unreadable, 3},
      {"dos millón", "", Core, Unreadable, 4},
  };
  for (const Refusal& refusal : refusals) {
    // The options are part of the label because the same words recur with different ones, as
    // "cinco pesos" does.
    const std::string row = std::string("\"") + refusal.text + "\" \"" + refusal.currency + "\" " +
                            std::to_string(refusal.options);
    // Read once, in UTF-8, since the expected offsets count UTF-8 bytes and would differ in
    // Windows-1252 after an accented letter.
    const Reading read = Read(refusal.text, refusal.currency, refusal.options | Utf8);
    EXPECT_EQ(read.result, -refusal.cause) << row << " gave " << read.amount;
    EXPECT_EQ(read.where, refusal.where) << row;
    // Read put "unwritten" in the buffer, so an empty amount shows that the refusal cleared it.
    EXPECT_EQ(read.amount, "") << row;
    // "5" is a plain amount, so the cause has to come from the words, the currency or the options,
    // as it did in the reading.
    EXPECT_EQ(LetradoCheckMoney("5", refusal.currency, refusal.text, refusal.options | Utf8),
              refusal.cause)
        << row;
  }
}

// Offsets are of the text as given: in Windows-1252 an accented letter is
// one byte, in UTF-8 two.
TEST(ReadMoney, WhereCountsTheTextsOwnBytes) {
  // The word refused is "de". Before it stand "un ", "millón ", "quinientos " and "mil ", which
  // are 3 + 8 + 11 + 4 = 26 bytes in UTF-8 and 25 in Windows-1252, where the ó takes one byte.
  const std::string text = "un millón quinientos mil de pesos";
  EXPECT_EQ(Read(text, "MXN", Utf8).where, 26);
  EXPECT_EQ(Read(Cp1252(text), "MXN", 0).where, 25);
  // The two bytes of ó are read as two characters of Windows-1252, so the word is no longer
  // "millón" and the refusal moves forward to its start, at 3.
  EXPECT_EQ(Read(text, "MXN", 0).where, 3) << "UTF-8 bytes read as Windows-1252";
  // The other way round, the single byte F3 followed by "n" is no valid UTF-8 sequence, and the
  // offset is again the start of the word.
  EXPECT_EQ(Read(Cp1252(text), "MXN", Utf8).where, 3) << "Windows-1252 bytes read as UTF-8";
  // A null `where` is allowed.
  char amount[32];
  EXPECT_EQ(LetradoReadMoney(amount, sizeof amount, "veinte y", "", 0, nullptr),
            -LETRADO_CAUSE_UNREADABLE_WORDS);
}

// Here the scales differ from those of the money lines: "un trillón" is 10^15 and "un decillón"
// 10^36. The zeros below the bar set the places, so "5 / 10" gives .5 and "05/100" gives .05, and
// the longest fraction here has 20 places. Without a fraction the amount has no point. As with
// currencies, the minus stays on -0.40 and is dropped from 0.00.
TEST(ReadMoney, TheCoreForm) {
  const Line lines[] = {
      {"ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100", "", "123456.78"},
      {"cero", "", "0"},
      {"cero 00 / 100", "", "0.00"},
      {"menos cero 40 / 100", "", "-0.40"},
      {"menos cero 00 / 100", "", "0.00"},
      {"menos un", "", "-1"},
      {"un 5 / 10", "", "1.5"},
      {"veintiuno", "", "21"},
      {"veintiun mil", "", "21000"},
      {"mil un", "", "1001"},
      {"mil millones un millón", "", "1001000000"},
      {"cinco mil millones", "", "5000000000"},
      {"un trillón", "", "1000000000000000"},
      {"un billón mil millones", "", "1001000000000"},
      {"un decillón", "", "1000000000000000000000000000000000000"},
      {"novecientos noventa y nueve decillones", "", "999000000000000000000000000000000000000"},
      {"dos 00000000000000000001 / 100000000000000000000", "", "2.00000000000000000001"},
      {"DOS 05/100", "", "2.05"},
  };
  // The core option goes to the checker too, which is what makes it accept the words at these
  // scales.
  for (const Line& line : lines) ExpectReads(line, Core);
}

TEST(ReadMoney, TheBuffer) {
  // Filled with other characters, so that the empty string expected after a failure must have been
  // written by the call.
  char amount[8] = "xxxxxxx";
  EXPECT_EQ(LetradoReadMoney(amount, 8, "un peso", "MXN", 0, nullptr), 4);
  EXPECT_STREQ(amount, "1.00");
  // "1.00" has four characters and needs a fifth byte for its NUL, so 5 is the smallest size that
  // works and 4 is refused.
  EXPECT_EQ(LetradoReadMoney(amount, 5, "un peso", "MXN", 0, nullptr), 4);
  EXPECT_EQ(LetradoReadMoney(amount, 4, "un peso", "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  // On a buffer too small the text is emptied, not cut short: a host that ignores the result does
  // not find part of an amount.
  EXPECT_STREQ(amount, "");
  // With no room at all there is nowhere to write even a NUL, and the call must report the size
  // without touching the null pointer.
  EXPECT_EQ(LetradoReadMoney(nullptr, 0, "un peso", "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  // A null text has the same cause as an empty one.
  EXPECT_EQ(LetradoReadMoney(amount, 8, nullptr, "MXN", 0, nullptr),
            -LETRADO_CAUSE_MALFORMED_AMOUNT);
  // A null currency is refused as unknown, unlike the empty string, which asks for a number
  // without a noun.
  EXPECT_EQ(LetradoReadMoney(amount, 8, "un peso", nullptr, 0, nullptr),
            -LETRADO_CAUSE_UNKNOWN_CURRENCY);
  // The widest reading fits the amount's own room.
  char widest[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  const std::string core =
      "menos novecientos decillones 99999999999999999999 / 100000000000000000000";
  // One minus sign, the 39 digits of 900 times 10^36, the point and 20 places make 61.
  EXPECT_EQ(LetradoReadMoney(widest, sizeof widest, core.c_str(), "", Core, nullptr), 61);
}

// Figures and words to compare, with the cause expected; 0 means that they agree.
struct Check {
  const char* amount;
  const char* currency;
  const char* text;  // UTF-8
  // The loop adds the UTF-8 option, so rows give just what else they need.
  unsigned options;
  int cause;
};

// With a currency the figures are rounded to its places, halves away from zero, and then compared:
// 1.005 matches 01/100, 1.0049 does not, and 1500.5 in CLP matches 1501. The rounding works on the
// decimal text; as a double, 1.005 lies just below the half and would give 1.00. A value that
// rounds to zero matches with or without "menos". In the core form the words set the places, so
// 5.5 matches "seis" and 5.494, which becomes 5.49, does not match "50 / 100".
TEST(CheckMoney, FiguresAgainstWords) {
  constexpr int Differ = LETRADO_CAUSE_WORDS_DIFFER;
  const Check checks[] = {
      {"1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", 0, 0},
      {"1234.5", "MXN", "mil doscientos treinta y cuatro pesos 50/100 M.N.", 0, 0},
      {"1234.565", "MXN", "mil doscientos treinta y cuatro pesos 57/100 M.N.", 0, 0},
      {"1.005", "MXN", "un peso 01/100 M.N.", 0, 0},
      {"-1.005", "MXN", "menos un peso 01/100 M.N.", 0, 0},
      {"1.0049", "MXN", "un peso 01/100 M.N.", 0, Differ},
      {"1234.564", "MXN", "mil doscientos treinta y cuatro pesos 57/100 M.N.", 0, Differ},
      {"1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.", 0, Differ},
      {"-1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", 0, Differ},
      {"-1234.56", "MXN", "menos mil doscientos treinta y cuatro pesos 56/100", 0, 0},
      {"-0.004", "MXN", "cero pesos", 0, 0},
      {"-0.004", "MXN", "menos cero pesos", 0, 0},
      {"0001000000", "MXN", "un millón de pesos", 0, 0},
      {"999.995", "MXN", "mil pesos", 0, 0},
      {"1500.5", "CLP", "mil quinientos un pesos", 0, 0},
      {"1500.4", "CLP", "mil quinientos pesos", 0, 0},
      {"1500.5", "PYG", "mil quinientos un guaraníes", 0, 0},
      {"1000000000000000000", "", "un trillón", 0, 0},
      {"21", "", "veintiuno", 0, 0},
      {"21.5", "", "veintiuno", 0, LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY},
      {"1e3", "MXN", "mil pesos", 0, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"", "MXN", "mil pesos", 0, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1", "MXN", "", 0, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1000000000000000000000000000000000000000", "MXN", "mil pesos", 0, LETRADO_CAUSE_TOO_LARGE},
      {"999999999999999999999999999999999999999.995", "MXN", "mil pesos", 0,
       LETRADO_CAUSE_TOO_LARGE},
      {"1", "PEN", "un peso", 0, LETRADO_CAUSE_WRONG_CURRENCY},
      {"1", "MXN", "un pesos pesos", 0, LETRADO_CAUSE_UNREADABLE_WORDS},
      {"1", "MXN", "un peso", 2, LETRADO_CAUSE_UNDEFINED_OPTION},
      // The core form compares at the text's own places.
      {"5.5", "", "cinco 50 / 100", Core, 0},
      {"5.499", "", "cinco 50 / 100", Core, 0},
      {"5.494", "", "cinco 50 / 100", Core, Differ},
      {"5.5", "", "cinco 5 / 10", Core, 0},
      {"5.5", "", "seis", Core, 0},
      {"5.4", "", "seis", Core, Differ},
      {"9.9999", "", "diez 000 / 1000", Core, 0},
      {"-0.001", "", "cero 00 / 100", Core, 0},
      {"-0.001", "", "menos cero 00 / 100", Core, 0},
      {"-0.4", "", "cero", Core, 0},
      {"999999999999999999999999999999999999999.5", "", "novecientos decillones", Core,
       LETRADO_CAUSE_TOO_LARGE},
      {"1001000000", "", "mil millones un millón", Core, 0},
      {"1000000000000000", "", "un trillón", Core, 0},
      {"1001000000", "", "mil un millones", Core, LETRADO_CAUSE_UNREADABLE_WORDS},
  };
  // Rounding can carry into a new digit: 999.995 becomes 1000.00 and matches "mil pesos", but 39
  // nines followed by .995 would need 40 digits and is too large, whatever the words say.
  for (const Check& check : checks) {
    EXPECT_EQ(LetradoCheckMoney(check.amount, check.currency, check.text, check.options | Utf8),
              check.cause)
        << check.amount << " \"" << check.currency << "\" \"" << check.text << "\"";
  }
  // A null pointer for the figures and one for the words give the same cause, so the result does
  // not tell a host which of the two was missing.
  EXPECT_EQ(LetradoCheckMoney(nullptr, "MXN", "un peso", 0), LETRADO_CAUSE_MALFORMED_AMOUNT);
  EXPECT_EQ(LetradoCheckMoney("1", "MXN", nullptr, 0), LETRADO_CAUSE_MALFORMED_AMOUNT);
  // Length has a cause of its own: 101 digits are refused as too long, whereas the 40-digit figure
  // in the table is refused as too large. The temporary string lives until the call has returned,
  // so its c_str() stays valid.
  EXPECT_EQ(LetradoCheckMoney(std::string(101, '1').c_str(), "MXN", "un peso", 0),
            LETRADO_CAUSE_AMOUNT_TOO_LONG);
}

}  // namespace
