// The built `letrado` command in its money form, --currency CODE [--upper]
// [--cents words], run as a user runs it: the money forms' examples as
// arguments, every kind of refusal with its cause, batch lines, and many
// random amounts through a batch compared with the library's own answer
// for the same text.

#include <gtest/gtest.h>

#include "cli/command_run.h"
#include "letrado_money.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

// Stops right after the cause, with no newline, so that a row can append the hint it expects, such
// as "; no exponent". It does not fit the empty currency code, for which the command says "as the
// bare number" in place of "in CODE"; those rows write their text out.
std::string MalformedIn(const std::string& currency) {
  return "cannot be spelled in " + currency + ": " + Cause(LETRADO_CAUSE_MALFORMED_AMOUNT);
}

// The cast gives the same type as the refused counters in the tests below, whatever width the
// standard library's difference type has on the platform.
long Count(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// The money forms' examples, byte for byte, the forms', and the options'
// spellings.
TEST(MoneyCommand, SpellsTheExamples) {
  const struct {
    std::vector<std::string> arguments;
    const char* output;
  } rows[] = {
      {{"--currency", "MXN", "123456.78"},
       "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."},
      {{"--currency", "MXN", "--upper", "123456.78"},
       "CIENTO VEINTITRÉS MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS 78/100 M.N."},
      {{"--currency", "MXN", "1"}, "un peso 00/100 M.N."},
      {{"--currency", "MXN", "21000"}, "veintiún mil pesos 00/100 M.N."},
      {{"--currency", "MXN", "1000000"}, "un millón de pesos 00/100 M.N."},
      {{"--currency", "MXN", "1000100"}, "un millón cien pesos 00/100 M.N."},
      {{"--currency", "USD", "2500000000"}, "dos mil quinientos millones de dólares 00/100"},
      {{"--currency", "EUR", "1001000000"}, "mil un millones de euros 00/100"},
      {{"--currency", "EUR", "1000000000000000"}, "mil billones de euros 00/100"},
      {{"--currency", "MXN", "0.285"}, "cero pesos 29/100 M.N."},
      {{"--currency", "MXN", "999.995"}, "mil pesos 00/100 M.N."},
      {{"--currency", "MXN", "-0.004"}, "cero pesos 00/100 M.N."},
      {{"--currency", "EUR", "--cents", "words", "-12.5"},
       "menos doce euros con cincuenta céntimos"},
      {{"--currency", "EUR", "--cents", "words", "21.01"}, "veintiún euros con un céntimo"},
      {{"--currency", "PEN", "--upper", "--cents", "words", "100"}, "CIEN SOLES"},
      {{"--currency", "CLP", "1500.5"}, "mil quinientos un pesos"},
      {{"--currency", "GBP", "--cents", "words", "31.21"},
       "treinta y una libras con veintiún peniques"},
      {{"--currency", "GBP", "201000"}, "doscientas una mil libras 00/100"},
      {{"--currency", "GBP", "1000000001"}, "mil millones una libras 00/100"},
      {{"--currency", "", "-21"}, "menos veintiuno"},
      {{"--currency", "", "12.00"}, "doce"},
      {{"--currency", "", "21"}, "veintiuno"},
      {{"--currency", "", "21000"}, "veintiún mil"},
      {{"--currency", "", "1001000000"}, "mil un millones"},
      // The named forms, templates and the options --un-mil and --ascii: the
      // examples of the forms, byte for byte in meaning.
      {{"--currency", "PEN", "--upper", "--form", "sunat", "118.50"},
       "CIENTO DIECIOCHO CON 50/100 SOLES"},
      {{"--currency", "PEN", "--upper", "--form", "SON {words} CON {cents}/100 {noun}", "1"},
       "SON UNO CON 00/100 SOLES"},
      {{"--currency", "PEN", "--upper", "--form=sunat", "21000"}, "VEINTIÚN MIL CON 00/100 SOLES"},
      {{"--currency", "VES", "--upper", "--form", "con", "116"},
       "CIENTO DIECISÉIS BOLÍVARES CON 00/100"},
      {{"--currency", "COP", "--upper", "--form", "m-cte", "2000000"},
       "DOS MILLONES DE PESOS M/CTE"},
      {{"--currency", "COP", "--form", "m-cte", "2000000.50"},
       "dos millones de pesos con 50/100 M/CTE"},
      {{"--currency", "MXN", "--upper", "--un-mil", "--form", "({words} {noun} {cents}/100 M.N.)",
        "1500"},
       "(UN MIL QUINIENTOS PESOS 00/100 M.N.)"},
      {{"--currency", "MXN", "--un-mil", "1001000000"}, "un mil un millones de pesos 00/100 M.N."},
      {{"--currency", "CRC", "--form", "{words} {noun} con {cents words}", "12"},
       "doce colones con cero céntimos"},
      {{"--currency", "EUR", "--form", "cents-words", "12"}, "doce euros"},
      {{"--currency", "GBP", "--form", "sunat", "31.21"}, "treinta y una con 21/100 libras"},
      {{"--currency", "", "--form", "SON {words}", "21"}, "SON veintiuno"},
      // No form at all is SpellMoney's own line.
      {{"--currency", "MXN", "--form", "", "21000"}, "veintiún mil pesos 00/100 M.N."},
      {{"--currency", "MXN", "--form=", "--upper", "1"}, "UN PESO 00/100 M.N."},
      {{"--currency", "EUR", "--form", "con", "--", "-12.5"}, "menos doce euros con 50/100"},
      {{"--currency", "GBP", "--un-mil", "--form", "sunat", "1000"}, "un mil con 00/100 libras"},
      {{"--currency", "MXN", "--form", "{{{words}}} [[{noun}]]", "5"}, "{cinco} [pesos]"},
      {{"--currency", "PEN", "--upper", "--ascii", "--form", "sunat", "21000"},
       "VEINTIUN MIL CON 00/100 SOLES"},
      {{"--currency", "MXN", "--ascii", "21000"}, "veintiun mil pesos 00/100 M.N."},
      // A named form's name in any case, as the library reads it.
      {{"--currency", "PEN", "--upper", "--form", "SUNAT", "118.50"},
       "CIENTO DIECIOCHO CON 50/100 SOLES"},
      {{"--currency", "COP", "--form", "M-Cte", "2000000"}, "dos millones de pesos M/CTE"},
      // The letter cases of the text.
      {{"--currency", "MXN", "--capitalize", "21000"}, "Veintiún mil pesos 00/100 M.N."},
      // Fields in capitals, and the named form of Bolivia's invoices.
      {{"--currency", "BOB", "--form", "Son: {Words} {cents}/100 {Noun}", "309.51"},
       "Son: Trescientos nueve 51/100 Bolivianos"},
      {{"--currency", "BOB", "--form", "bo", "309.51"}, "Son: Trescientos nueve 51/100 Bolivianos"},
      {{"--currency", "ARS", "--title", "--form", "Son {Noun} {Words} Con {cents}/100",
        "230125.12"},
       "Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100"},
      {{"--currency", "MXN", "--form", "{WORDS} {noun}", "1000000"}, "UN MILLÓN de pesos"},
      {{"--currency", "MXN", "--form", "me", "--encoding", "cp1252", "1000000"},
       "un mill\xF3n de pesos 00/100 M.E."},
      // A form's own text goes to the library in the output's encoding and
      // comes back unchanged but for --upper: in UTF-8 € and š (Windows-1252
      // 0x80 and 0x9A, which Latin-1 would read as control characters), and
      // ÿ, whose capital Ÿ is 0x9F in Windows-1252; under cp1252 the same
      // characters as their Windows-1252 bytes.
      {{"--currency", "MXN", "--upper", "--form", "{words} {noun} € š ÿ", "5"},
       "CINCO PESOS € Š Ÿ"},
      {{"--currency", "EUR", "--form", "{words} {noun} € œ", "21"}, "veintiún euros € œ"},
      {{"--currency", "MXN", "--upper", "--encoding", "cp1252", "--form",
        "{words} {noun} \x80 \x9A \xFF", "5"},
       "CINCO PESOS \x80 \x8A \x9F"},
      // The options' other spellings and places.
      {{"--currency=EUR", "--cents=words", "21.01"}, "veintiún euros con un céntimo"},
      {{"--currency=", "21"}, "veintiuno"},
      {{"21.01", "--cents", "words", "--currency", "EUR"}, "veintiún euros con un céntimo"},
      {{"--currency", "MXN", "--", "-1"}, "menos un peso 00/100 M.N."},
      {{"--currency", "MXN", "--encoding", "cp1252", "1000000"},
       "un mill\xF3n de pesos 00/100 M.N."},
      {{"--currency", "MXN", "--upper", "--encoding=cp1252", "123456.78"},
       "CIENTO VEINTITR\xC9S MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS 78/100 M.N."},
      // Leading zeros count towards the 100 characters, and are allowed.
      {{"--currency", "MXN", "-" + std::string(96, '0') + "1.5"}, "menos un peso 50/100 M.N."},
      {{"--currency", "MXN", "999999999999999999999999999999999999999.004"},
       "novecientos noventa y nueve sextillones novecientos noventa y nueve mil novecientos "
       "noventa y nueve quintillones novecientos noventa y nueve mil novecientos noventa y nueve "
       "cuatrillones novecientos noventa y nueve mil novecientos noventa y nueve trillones "
       "novecientos noventa y nueve mil novecientos noventa y nueve billones novecientos noventa "
       "y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil "
       "novecientos noventa y nueve pesos 00/100 M.N."},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    EXPECT_EQ(run.output, std::string(row.output) + "\n")
        << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.errors, "") << "row \"" << Joined(row.arguments) << "\"";
    EXPECT_EQ(run.status, 0) << "row \"" << Joined(row.arguments) << "\"";
  }
}

// A refused amount gets an empty line, one message naming the cause and
// exit 1; a usage error no line and exit 2.
TEST(MoneyCommand, NamesWhyItRefuses) {
  const std::string Malformed = MalformedIn("MXN");
  const std::string hundredAndOne = std::string(98, '0') + "1.5";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } rows[] = {
      {{"--currency", "MXN", "1,000.50"},
       1,
       "letrado: \"1,000.50\": " + Malformed +
           "; thousands separators are not accepted (write 1000.50)\n"},
      {{"--currency", "MXN", "1234,50"},
       1,
       "letrado: \"1234,50\": " + Malformed + "; use \".\" as the decimal point, not \",\"\n"},
      {{"--currency", "MXN", "0x1.8p+3"},
       1,
       "letrado: \"0x1.8p+3\": " + Malformed +
           "; a hexadecimal amount is not taken with --currency (write it in decimal)\n"},
      {{"--currency", "MXN", "--", "-0X10"},
       1,
       "letrado: \"-0X10\": " + Malformed + "; a hexadecimal"},
      {{"--currency", "MXN", hundredAndOne},
       1,
       "letrado: \"" + hundredAndOne.substr(0, 60) +
           "... (101 bytes)\": cannot be spelled in MXN: " + Cause(LETRADO_CAUSE_AMOUNT_TOO_LONG) +
           "\n"},
      {{"--currency", "", "12.5"},
       1,
       "letrado: \"12.5\": cannot be spelled as the bare number: " +
           Cause(LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY) + "\n"},
      {{"--currency", "", "-0.01"}, 1, Cause(LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY) + "\n"},
      {{"--currency", "EUR", "1" + std::string(39, '0')},
       1,
       "letrado: \"1" + std::string(39, '0') +
           "\": cannot be spelled in EUR: " + Cause(LETRADO_CAUSE_TOO_LARGE) + "\n"},
      {{"--currency", "EUR", std::string(39, '9') + ".995"},
       1,
       "cannot be spelled in EUR: " + Cause(LETRADO_CAUSE_TOO_LARGE) + "\n"},
      {{"--currency", "CLP", std::string(39, '9') + ".5"}, 1, Cause(LETRADO_CAUSE_TOO_LARGE)},
      {{"--currency", "", std::string(39, '9') + ".0"}, 0, ""},
      {{"--currency", "MXN", "+5"}, 1, Malformed + "; no \"+\" sign with --currency"},
      {{"--currency", "MXN", "1e6"}, 1, Malformed + "; no exponent with --currency"},
      {{"--currency", "MXN", ".5"}, 1, Malformed + "; no digit before the \".\" (write 0.5)"},
      {{"--currency", "MXN", "--", "-.5"}, 1, "no digit before the \".\" (write -0.5)"},
      {{"--currency", "MXN", "7."}, 1, Malformed + "; no digit after the \".\" (write 7)"},
      {{"--currency", "MXN", "inf"}, 1, Malformed + "; not an amount of money"},
      {{"--currency", "MXN", "nan"}, 1, Malformed + "; not an amount of money"},
      {{"--currency", "MXN", " 5"}, 1, "letrado: \" 5\": " + Malformed},
      {{"--currency", "MXN", ""}, 1, "letrado: \"\": " + Malformed + "; empty amount"},
      {{"--currency", "MXN", "1.2.3"}, 1, Malformed + "; more than one \".\""},
      // The forms and options the library refuses for the currency.
      {{"--currency", "CLP", "--form", "fraction", "5"},
       2,
       "letrado: --form \"fraction\" does not go with --currency CLP: " +
           Cause(LETRADO_CAUSE_FORM_CURRENCY) + "; try"},
      {{"--currency", "", "--form", "{words} {noun}", "5"},
       2,
       "--form \"{words} {noun}\" does not go with the bare number (--currency \"\"): " +
           Cause(LETRADO_CAUSE_FORM_CURRENCY)},
      {{"--currency", "MXN", "--cents", "words", "--form", "con", "5"},
       2,
       "--cents words does not go with --form (the form says where the cents go): " +
           Cause(LETRADO_CAUSE_FORM_CENTS_WORDS)},
      {{"--currency", "MXN", "--form", "[{words}] {noun}", "5"},
       2,
       Cause(LETRADO_CAUSE_FORM_WORDS)},
      {{"--currency", "MXN", "--form", "{words} {nombre}", "5"},
       2,
       Cause(LETRADO_CAUSE_FORM_UNKNOWN_FIELD)},
      // A form not valid in the output's encoding: bytes that are not UTF-8
      // by default, and under cp1252 one of the five bytes Windows-1252
      // leaves undefined.
      {{"--currency", "MXN", "--form", "{words} \xFF", "5"}, 2, Cause(LETRADO_CAUSE_FORM_ENCODING)},
      {{"--currency", "MXN", "--form", "{words} \xE2\x82", "5"},
       2,
       Cause(LETRADO_CAUSE_FORM_ENCODING)},
      {{"--currency", "MXN", "--encoding", "cp1252", "--form", "{words} \x81", "5"},
       2,
       Cause(LETRADO_CAUSE_FORM_ENCODING)},
      {{"--currency", "MXN", "--form", "peru", "5"},
       2,
       "letrado: --form must be a form's name or a template holding {words} (not \"peru\"): " +
           Cause(LETRADO_CAUSE_UNKNOWN_FORM_NAME) + "; try"},
      {{"--currency", "MXN", "--form", "mx", "--form", "me", "5"},
       2,
       "--form given twice with different values"},
      {{"--form", "mx", "5"}, 2, "--form needs --currency CODE"},
      // An option of the library's calls names the calls that take it, as
      // the library says.
      {{"--un-mil", "5"}, 2, "letrado: --un-mil needs --currency, --number or --date; try"},
      {{"--ascii", "5"}, 2, "--ascii needs --currency, --number, --ordinal or --date"},
      {{"--currency", "MXN", "--feminine", "5"},
       2,
       "--feminine does not go with --currency (it goes with --number or --ordinal)"},
      {{"--currency", "MXN", "--upper", "--title", "5"},
       2,
       "--upper and --title do not go together: " + Cause(LETRADO_CAUSE_CONFLICTING_OPTIONS)},
      {{"--currency", "MXN", "--ascii=1", "5"}, 2, "--ascii takes no value"},
      // Usage errors.
      {{"--currency", "mxn", "1"},
       2,
       "letrado: --currency must be upper case, \"MXN\" (not \"mxn\"): " +
           Cause(LETRADO_CAUSE_UNKNOWN_CURRENCY) + "; try \"letrado --help\"\n"},
      {{"--currency", "XYZ", "1"},
       2,
       "letrado: --currency must be one of " + std::string(LetradoMoneyCurrencies()) +
           ", or \"\" for the bare number (not \"XYZ\"): " + Cause(LETRADO_CAUSE_UNKNOWN_CURRENCY) +
           "; try"},
      {{"--currency", "MX\x1B", "1"}, 2, "(not \"MX\\x1B\")"},
      {{"--currency"}, 2, "--currency needs a value"},
      {{"--currency", "MXN", "--cents", "digits", "1"},
       2,
       "--cents must be words (not \"digits\")"},
      {{"--currency", "MXN", "--cents"}, 2, "--cents needs a value"},
      {{"--currency", "MXN", "--upper=yes", "1"}, 2, "--upper takes no value"},
      {{"--upper", "1"}, 2, "--upper needs --currency, --number, --ordinal or --date"},
      {{"--cents", "words", "1"}, 2, "--cents needs --currency;"},
      {{"--currency", "MXN", "--places", "2", "1"},
       2,
       "--places does not go with --currency (the currency sets the places)"},
      {{"--currency", "MXN", "1", "2", "3"},
       2,
       "too many arguments (expected AMOUNT with --currency, got 3)"},
      // A places field is a usage error, as --places is: the currency sets them.
      {{"--currency", "MXN", "12", "2"},
       2,
       "letrado: a places field \"2\" is not taken with --currency (the currency sets the "
       "places); try \"letrado --help\"\n"},
      {{"--currency", "MXN", "1", "000"},
       2,
       "letrado: a places field \"000\" is not taken with --currency (the currency sets the "
       "places); were thousands written with a blank? write 1000, not 1 000; try"},
      {{"--currency", "MXN", "12,5", "2"}, 2, "a places field \"2\" is not taken"},
      // An option given twice must say the same thing twice.
      {{"--currency", "MXN", "--currency", "USD", "1"},
       2,
       "letrado: --currency given twice with different values; try"},
      {{"--currency", "MXN", "--encoding", "utf-8", "--encoding", "cp1252", "1"},
       2,
       "--encoding given twice with different values"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments);
    const std::string name = "row \"" + Joined(row.arguments).substr(0, 80) + "\"";
    EXPECT_EQ(run.status, row.status) << name << ": " << run.errors;
    if (row.status == 0) {
      EXPECT_GT(run.output.size(), 1u) << name;
    } else {
      EXPECT_EQ(run.output, row.status == 1 ? "\n" : "") << name;
    }
    EXPECT_NE(run.errors.find(row.message), std::string::npos)
        << name << ": stderr \"" << run.errors << "\"";
    EXPECT_EQ(Count(run.errors, '\n'), row.status == 0 ? 0 : 1) << name << ": one line";
    EXPECT_EQ(run.errors.find('\x1B'), std::string::npos) << name;
  }
}

// Builds a byte order mark and then two bytes a character, low byte first: "1" becomes 0x31 0x00.
// Putting a zero after the byte is right just for ASCII; any other character would need real
// conversion, so input passed here must stay ASCII.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  // The zero is added as a char. Written as the string literal "\0" it would count as an empty C
  // string and add nothing.
  for (const char c : ascii) bytes += std::string(1, c) + '\0';
  return bytes;
}

// One output line a line of input, in order; a refused line gets an empty
// line and one message naming its number.
TEST(MoneyCommand, AnswersEachInputLine) {
  // These rows give no amount among the arguments, so the command reads its amounts from stdin,
  // one a line. Line numbers in the messages count input lines from 1, refused and empty ones
  // included.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    // A std::string with its own length, since the UTF-16 row holds zero bytes that would end a C
    // string early.
    std::string input;
    std::string output;
    // Pieces to look for in stderr, not one entry a refused line: a long amount is shortened in
    // its message, so its start and its cause are two entries. The list's size is therefore no
    // count of refusals; what matters is whether it is empty, which decides the expected status.
    std::vector<std::string> messages;
  } rows[] = {
      {"good lines, blanks around",
       {"--currency", "MXN"},
       "123456.78\n  1\t\n-0.004\r\n0.285",
       "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.\n"
       "un peso 00/100 M.N.\ncero pesos 00/100 M.N.\ncero pesos 29/100 M.N.\n",
       {}},
      {"cents in words, upper case",
       {"--currency", "GBP", "--upper", "--cents", "words"},
       "31.21\n201000\n",
       "TREINTA Y UNA LIBRAS CON VEINTIÚN PENIQUES\nDOSCIENTAS UNA MIL LIBRAS\n",
       {}},
      {"every refusal among good lines",
       {"--currency", "EUR"},
       "1,000.50\n21.01\n1234,50\n0x10\n1 2\n1 000\n12 345 678\n\n+5\n1e39\n1" +
           std::string(39, '0') + "\n" + std::string(39, '9') + ".995\n" + std::string(101, '1') +
           "\n1001000000\n",
       "\nveintiún euros 01/100\n\n\n\n\n\n\n\n\n\n\n\nmil un millones de euros 00/100\n",
       {"letrado: line 1: \"1,000.50\": " + MalformedIn("EUR") + "; thousands separators",
        "letrado: line 3: \"1234,50\": " + MalformedIn("EUR") + "; use \".\" as the decimal point",
        "letrado: line 4: \"0x10\": " + MalformedIn("EUR") + "; a hexadecimal amount",
        "letrado: line 5: \"1 2\": a places field \"2\" is not taken with --currency",
        "letrado: line 6: \"1 000\": a places field \"000\" is not taken with --currency (the "
        "currency sets the places); were thousands written with a blank?",
        "letrado: line 7: \"12 345 678\": more than one field (expected AMOUNT alone with "
        "--currency); were thousands written with a blank?",
        "letrado: line 8: \"\": empty line (expected AMOUNT)",
        "letrado: line 9: \"+5\": " + MalformedIn("EUR") + "; no \"+\" sign",
        "letrado: line 10: \"1e39\": " + MalformedIn("EUR") + "; no exponent",
        "letrado: line 11: \"1000",
        "cannot be spelled in EUR: " + Cause(LETRADO_CAUSE_TOO_LARGE) + "\n",
        "letrado: line 12: \"9999", "letrado: line 13: \"1111",
        Cause(LETRADO_CAUSE_AMOUNT_TOO_LONG)}},
      {"the bare number",
       {"--currency", ""},
       "-21\n12.00\n12.5\n1001000000\n",
       "menos veintiuno\ndoce\n\nmil un millones\n",
       {"letrado: line 3: \"12.5\": cannot be spelled as the bare number: " +
        Cause(LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY) + "\n"}},
      {"cp1252 bytes",
       {"--currency", "USD", "--encoding", "cp1252"},
       "2500000000\n1\n",
       "dos mil quinientos millones de d\xF3lares 00/100\nun d\xF3lar 00/100\n",
       {}},
      {"utf-16le from a Windows editor",
       {"--currency", "MXN"},
       Utf16Le("1000000\r\n12,50\r\n21000\r\n"),
       "un millón de pesos 00/100 M.N.\n\nveintiún mil pesos 00/100 M.N.\n",
       {"letrado: line 2: \"12,50\": " + MalformedIn("MXN")}},
      {"a line too long",
       {"--currency", "MXN"},
       std::string(5000, '1') + "\n1\n",
       "\nun peso 00/100 M.N.\n",
       {"letrado: line 1: \"1111", "(5000 bytes)\": line too long (more than 4096 bytes)"}},
      {"a form's own text in UTF-8",
       {"--currency", "MXN", "--upper", "--form", "{words} {noun} € š"},
       "1\n2\n",
       "UN PESO € Š\nDOS PESOS € Š\n",
       {}},
      {"a form's own text under cp1252",
       {"--currency", "MXN", "--upper", "--encoding", "cp1252", "--form",
        "{words} {noun} \x80 \x9A"},
       "1\n2\n",
       "UN PESO \x80 \x8A\nDOS PESOS \x80 \x8A\n",
       {}},
      {"empty input", {"--currency", "MXN"}, "", "", {}},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments, row.input);
    EXPECT_EQ(run.output, row.output) << "row \"" << row.name << "\"";
    // One refused line is enough for status 1, however many others were spelled. It must not
    // become 2, which is for a command line that is wrong as a whole.
    EXPECT_EQ(run.status, row.messages.empty() ? 0 : 1) << "row \"" << row.name << "\"";
    long refused = 0;
    for (std::size_t at = 0; at < row.output.size(); ++at) {
      // A newline ends an empty line when it comes first or right after another newline:
      // "doce\n\nmil un millones\n" counts one. The test for position 0 has to stand first, as at
      // - 1 would wrap around there.
      if (row.output[at] == '\n' && (at == 0 || row.output[at - 1] == '\n')) ++refused;
    }
    EXPECT_EQ(Count(run.errors, '\n'), refused) << "row \"" << row.name << "\": one message a "
                                                << "refused line:\n"
                                                << run.errors;
    for (const std::string& message : row.messages) {
      EXPECT_NE(run.errors.find(message), std::string::npos)
          << "row \"" << row.name << "\": stderr \"" << run.errors << "\" lacks \"" << message
          << "\"";
    }
  }
}

// The words laid out on a cheque's lines by ChequeLines, in either form:
// every answer is exactly --lines lines, and a refused amount, or words
// that do not fit, as many empty lines and one message.
TEST(MoneyCommand, LaysTheWordsOutOnChequeLines) {
  const std::string words = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.";
  const std::vector<std::string> mxn = {"--currency", "MXN", "--upper"};
  const auto with = [&mxn](std::vector<std::string> more) {
    std::vector<std::string> arguments = mxn;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
    int status;
    std::string message;
  } rows[] = {
      {with({"--width", "60", "1234.56"}), "", words + " **********\n", 0, ""},
      {with({"--width", "40", "--first-width", "30", "--lines", "2", "1234.56"}), "",
       "MIL DOSCIENTOS TREINTA Y *****\nCUATRO PESOS 56/100 M.N. ***************\n", 0, ""},
      {with({"--width=60", "--lines=2", "--fill=-", "1234.56"}), "",
       words + " ----------\n" + std::string(60, '-') + "\n", 0, ""},
      {with({"--width", "20", "--lines", "2", "1234.56"}), "", "\n\n", 1,
       "letrado: \"1234.56\": cannot be laid out on the cheque lines: the words need 3 lines at "
       "these widths (give --lines 3 or a wider --width); " +
           Cause(LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES) + "\n"},
      {with({"--width", "12", std::string(39, '9')}), "", "\n", 1,
       "cannot be laid out on the cheque lines: the words need more than 20 lines at these "
       "widths; " +
           Cause(LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES) + "\n"},
      {with({"--width", "3", "--lines", "20", "1"}), "", std::string(20, '\n'), 1,
       "cannot be laid out on the cheque lines: " + Cause(LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG)},
      // The widths count characters: «Ú» and «€» are one each, in UTF-8 as
      // under cp1252.
      {with({"--width", "20", "--form", "{words} {noun} €", "21"}), "", "VEINTIÚN PESOS € ***\n", 0,
       ""},
      {with({"--width", "20", "--encoding", "cp1252", "--form", "{words} {noun} \x80", "21"}), "",
       "VEINTI\xDAN PESOS \x80 ***\n", 0, ""},
      {with({"--width", "16", "--lines", "2", "--form", "{words} {noun} €"}), "21\n",
       "VEINTIÚN PESOS €\n" + std::string(16, '*') + "\n", 0, ""},
      // In batch mode each amount is exactly --lines lines.
      {with({"--width", "30", "--lines", "3"}), "1\n12,5\n1000000\n",
       "UN PESO 00/100 M.N. **********\n" + std::string(30, '*') + "\n" + std::string(30, '*') +
           "\n\n\n\nUN MILLÓN DE PESOS 00/100 M.N.\n" + std::string(30, '*') + "\n" +
           std::string(30, '*') + "\n",
       1, "letrado: line 2: \"12,5\": " + MalformedIn("MXN")},
      // The core form too.
      {{"--width", "24", "--lines", "2", "1234.56"},
       "",
       "mil doscientos treinta y\ncuatro 56 / 100 ********\n",
       0,
       ""},
      {{"--width", "12", "--fill", "#", "--places", "0"},
       "21\nabc\n",
       "veintiuno ##\n\n",
       1,
       "letrado: line 2: \"abc\": bad amount"},
      // Usage errors: the library's bounds, and the options that need --width.
      // The option at fault and its range first, the library's cause after.
      {with({"--width", "0", "1"}), "", "", 2,
       "letrado: --width must be 1..1000 (not \"0\"): " + Cause(LETRADO_CAUSE_CHEQUE_LAYOUT) +
           "; try"},
      {with({"--width", "1001", "1"}), "", "", 2, "--width must be 1..1000 (not \"1001\")"},
      {with({"--width", "40", "--first-width", "0", "1"}), "", "", 2,
       "--first-width must be 1..1000 (not \"0\"): " + Cause(LETRADO_CAUSE_CHEQUE_LAYOUT)},
      {with({"--width", "40", "--lines", "99999999999", "1"}), "", "", 2,
       "--lines must be 1..20 (not \"99999999999\"): " + Cause(LETRADO_CAUSE_CHEQUE_LAYOUT)},
      {with({"--width", "40", "--lines", "0", "1"}), "", "", 2,
       "--lines must be 1..20 (not \"0\")"},
      {with({"--width", "40", "--fill", " ", "1"}), "", "", 2,
       "--fill must be one printable ASCII character, not a blank, such as * or - (not \" \"): " +
           Cause(LETRADO_CAUSE_CHEQUE_LAYOUT)},
      {with({"--width", "40", "--fill", "\x01", "1"}), "", "", 2, "(not \"\\x01\"): "},
      {with({"--width", "40", "--fill", "**", "1"}), "", "", 2,
       "--fill must be one printable ASCII character, not a blank, such as * or - (not \"**\")"},
      {with({"--width", "-5", "1"}), "", "", 2, "--width must be 1..1000 (not \"-5\")"},
      {with({"--lines", "2", "1"}), "", "", 2, "--lines needs --width W"},
      {with({"--first-width", "2", "1"}), "", "", 2, "--first-width needs --width W"},
      {{"--fill", "*", "1"}, "", "", 2, "--fill needs --width W"},
      {with({"--width", "40", "--width", "41", "1"}), "", "", 2,
       "--width given twice with different values"},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments, row.input);
    const std::string name = "row \"" + Joined(row.arguments) + "\"";
    EXPECT_EQ(run.output, row.output) << name;
    EXPECT_EQ(run.status, row.status) << name << ": " << run.errors;
    EXPECT_NE(run.errors.find(row.message), std::string::npos)
        << name << ": stderr \"" << run.errors << "\"";
    EXPECT_EQ(Count(run.errors, '\n'), row.status == 0 ? 0 : 1) << name << ": " << run.errors;
  }
}

// What SpellMoney gives for one text, currency and options: its bytes, or
// "" for NULL.
std::string LibraryText(const std::string& amount, const char* currency, unsigned options) {
  // The library hands back a global memory block that the caller owns, or NULL when it refuses the
  // amount. The empty string can stand for NULL because a spelled amount is never empty.
  const HGLOBAL block = SpellMoney(amount.c_str(), currency, options);
  if (block == nullptr) return "";
  // The text is copied while the block is locked, since the pointer from GlobalLock is good only
  // until the unlock. The copy ends at the first zero byte. Freeing comes last, and without it
  // each of the many calls below would leak a block.
  std::string text(static_cast<const char*>(GlobalLock(block)));
  GlobalUnlock(block);
  GlobalFree(block);
  return text;
}

// Random amount texts, from cents to 39 digits, with signs, leading zeros
// and fractions of up to four digits, as a batch: every line must be the
// library's own answer for that very text (UTF-8 asked of the library for
// the command's default output, its Windows-1252 bytes for cp1252), or an
// empty line where the library gives none.
TEST(MoneyCommand, GivesTheLibrarysAnswerForTheTypedText) {
  // The fixed seed makes the same build draw the same amounts on every run, so a failure can be
  // repeated.
  std::mt19937_64 random(18);
  std::string input;
  // Kept in step with input: the amount at index i is line i + 1 of the batch. The library is
  // asked with these texts, which carry no line ending.
  std::vector<std::string> amounts;
  for (int i = 0; i < 3000; ++i) {
    std::string amount = random() % 5 == 0 ? "-" : "";
    if (random() % 10 == 0) amount += "00";
    // About one amount in four may have up to 39 digits, the others up to 10, so that short,
    // everyday amounts are not crowded out. Even with a sign, two extra zeros, the point and four
    // decimals the text is at most 47 characters, far from the limit of 100.
    const int integralDigits = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 39 : 10));
    for (int d = 0; d < integralDigits; ++d) amount += static_cast<char>('0' + random() % 10);
    const int fractionDigits = static_cast<int>(random() % 5);
    // The point is written only when digits follow, because "7." is malformed and would be refused
    // for its form instead of testing the words.
    if (fractionDigits > 0) amount += '.';
    for (int d = 0; d < fractionDigits; ++d) amount += static_cast<char>('0' + random() % 10);
    amounts.push_back(amount);
    // Every seventh line, starting with the first, ends in CRLF. The command must drop the CR, or
    // its answer would differ from the library's, which never sees one.
    input += amount + (i % 7 == 0 ? "\r\n" : "\n");
  }
  // Each row says the same thing twice, as the command's options and as the library's bits; the
  // two must be changed together. The empty currency is the row that brings refusals, because the
  // bare number takes no fraction other than zero: 12.00 is spelled, 12.5 is not.
  const struct {
    const char* currency;
    std::vector<std::string> options;
    unsigned bits;
  } settings[] = {
      {"MXN", {}, 0},
      {"EUR", {"--cents", "words"}, LETRADO_MONEY_CENTS_WORDS},
      {"GBP", {"--upper"}, LETRADO_MONEY_UPPER},
      {"CLP", {"--upper", "--cents", "words"}, LETRADO_MONEY_UPPER | LETRADO_MONEY_CENTS_WORDS},
      {"", {}, 0},
  };
  for (const auto& setting : settings) {
    for (const bool cp1252 : {false, true}) {
      std::vector<std::string> arguments = {"--currency", setting.currency};
      arguments.insert(arguments.end(), setting.options.begin(), setting.options.end());
      if (cp1252) arguments.insert(arguments.end(), {"--encoding", "cp1252"});
      // The defaults are opposite: the command writes UTF-8 unless told cp1252, while the library
      // needs a bit to give UTF-8. The bit is therefore set exactly when --encoding is left out.
      const unsigned bits = setting.bits | (cp1252 ? 0u : LETRADO_MONEY_UTF8);
      std::string expected;
      long refused = 0;
      for (const std::string& amount : amounts) {
        const std::string text = LibraryText(amount, setting.currency, bits);
        // Adds 1 for an empty answer and 0 otherwise. Such an amount still adds its newline to
        // expected below, just as the command prints an empty line for it.
        refused += text.empty();
        expected += text + "\n";
      }
      // The whole batch goes through one process, so the test also shows that a refused or very
      // long amount leaves nothing behind that changes the lines after it.
      const ProgramRun run = RunCommand(arguments, input);
      const std::string name = "settings \"" + Joined(arguments) + "\"";
      EXPECT_EQ(run.status, refused > 0 ? 1 : 0) << name;
      EXPECT_EQ(Count(run.errors, '\n'), refused) << name;
      // Compared by hand and not with EXPECT_EQ, which on a mismatch would print thousands of
      // lines. What follows runs on a difference alone and looks for where it starts.
      if (run.output == expected) continue;
      // The first line that differs.
      std::size_t line = 0, at = 0;
      while (at < expected.size() && at < run.output.size() && expected[at] == run.output[at]) {
        // Counts the newlines that matched so far, which is the zero-based number of the current
        // line: after two of them the difference lies in the third line.
        line += expected[at] == '\n';
        ++at;
      }
      ADD_FAILURE() << name << ": line " << line + 1 << " (\"" << amounts[line]
                    << "\") differs from the library's answer";
    }
  }
}

}  // namespace
