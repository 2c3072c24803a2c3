// The built `letrado` command in its money form, --currency CODE [--upper]
// [--cents words], run as a user runs it: the money forms' examples as
// arguments, every kind of refusal with its cause, batch lines, and many
// random amounts through a batch compared with the library's own answer
// for the same text.

#include <gtest/gtest.h>

#include "hardening/run_program.h"
#include "letrado_money.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

ProgramRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::vector<std::string> argv = {LETRADO_COMMAND};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ProgramRun run = RunProgram(argv, Stdin::Bytes(input), std::chrono::seconds(60));
  EXPECT_TRUE(run.exited) << Joined(arguments) << ": " << run.Describe();
  return run;
}

long Count(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// The money forms' examples, byte for byte, and the options' spellings.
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
  const std::string hundredAndOne = std::string(98, '0') + "1.5";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  } rows[] = {
      {{"--currency", "MXN", "1,000.50"},
       1,
       "letrado: bad amount \"1,000.50\": thousands separators are not accepted (write "
       "1000.50)\n"},
      {{"--currency", "MXN", "1234,50"},
       1,
       "letrado: bad amount \"1234,50\": use \".\" as the decimal point, not \",\"\n"},
      {{"--currency", "MXN", "0x1.8p+3"},
       1,
       "letrado: bad amount \"0x1.8p+3\": a hexadecimal amount is not taken with --currency "
       "(write it in decimal)\n"},
      {{"--currency", "MXN", "--", "-0X10"}, 1, "letrado: bad amount \"-0X10\": a hexadecimal"},
      {{"--currency", "MXN", hundredAndOne},
       1,
       "bad amount \"" + hundredAndOne.substr(0, 60) +
           "... (101 bytes)\": more than 100 characters (the sign and leading zeros count)\n"},
      {{"--currency", "", "12.5"},
       1,
       "letrado: \"12.5\": cannot be spelled: the bare number (--currency \"\") has no words "
       "for a fraction\n"},
      {{"--currency", "", "-0.01"}, 1, "has no words for a fraction\n"},
      {{"--currency", "EUR", "1" + std::string(39, '0')},
       1,
       "letrado: \"1" + std::string(39, '0') +
           "\": cannot be spelled: too large to spell (10^39 or more)\n"},
      {{"--currency", "EUR", std::string(39, '9') + ".995"},
       1,
       "cannot be spelled: too large to spell (10^39 or more once rounded to the currency's "
       "places)\n"},
      {{"--currency", "CLP", std::string(39, '9') + ".5"}, 1, "once rounded"},
      {{"--currency", "", std::string(39, '9') + ".0"}, 0, ""},
      {{"--currency", "MXN", "+5"}, 1, "bad amount \"+5\": no \"+\" sign with --currency"},
      {{"--currency", "MXN", "1e6"}, 1, "bad amount \"1e6\": no exponent with --currency"},
      {{"--currency", "MXN", ".5"}, 1, "bad amount \".5\": no digit before the \".\" (write 0.5)"},
      {{"--currency", "MXN", "--", "-.5"}, 1, "no digit before the \".\" (write -0.5)"},
      {{"--currency", "MXN", "7."}, 1, "bad amount \"7.\": no digit after the \".\" (write 7)"},
      {{"--currency", "MXN", "inf"}, 1, "bad amount \"inf\": not an amount of money"},
      {{"--currency", "MXN", "nan"}, 1, "bad amount \"nan\": not an amount of money"},
      {{"--currency", "MXN", " 5"}, 1, "bad amount \" 5\""},
      {{"--currency", "MXN", ""}, 1, "bad amount \"\": empty amount"},
      {{"--currency", "MXN", "1.2.3"}, 1, "bad amount \"1.2.3\": more than one \".\""},
      // Usage errors.
      {{"--currency", "mxn", "1"},
       2,
       "letrado: unknown currency \"mxn\" (codes are upper case: \"MXN\"); try \"letrado "
       "--help\"\n"},
      {{"--currency", "XYZ", "1"}, 2, "letrado: unknown currency \"XYZ\"; try"},
      {{"--currency", "MX\x1B", "1"}, 2, "unknown currency \"MX\\x1B\""},
      {{"--currency"}, 2, "option --currency needs a value"},
      {{"--currency", "MXN", "--cents", "digits", "1"}, 2, "bad --cents \"digits\": use words"},
      {{"--currency", "MXN", "--cents"}, 2, "option --cents needs a value"},
      {{"--currency", "MXN", "--upper=yes", "1"}, 2, "option --upper takes no value"},
      {{"--upper", "1"}, 2, "--upper needs --currency CODE"},
      {{"--cents", "words", "1"}, 2, "--cents needs --currency CODE"},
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
       "letrado: option --currency given twice with different values; try"},
      {{"--currency", "MXN", "--encoding", "utf-8", "--encoding", "cp1252", "1"},
       2,
       "option --encoding given twice with different values"},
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

std::string Utf16Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes += std::string(1, c) + '\0';
  return bytes;
}

// One output line a line of input, in order; a refused line gets an empty
// line and one message naming its number.
TEST(MoneyCommand, AnswersEachInputLine) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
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
       {"letrado: line 1: \"1,000.50\": bad amount \"1,000.50\": thousands separators",
        "letrado: line 3: \"1234,50\": bad amount \"1234,50\": use \".\" as the decimal point",
        "letrado: line 4: \"0x10\": bad amount \"0x10\": a hexadecimal amount",
        "letrado: line 5: \"1 2\": a places field \"2\" is not taken with --currency",
        "letrado: line 6: \"1 000\": a places field \"000\" is not taken with --currency (the "
        "currency sets the places); were thousands written with a blank?",
        "letrado: line 7: \"12 345 678\": more than one field (expected AMOUNT alone with "
        "--currency); were thousands written with a blank?",
        "letrado: line 8: \"\": empty line (expected AMOUNT)",
        "letrado: line 9: \"+5\": bad amount \"+5\": no \"+\" sign",
        "letrado: line 10: \"1e39\": bad amount \"1e39\": no exponent", "letrado: line 11: \"1000",
        "cannot be spelled: too large to spell (10^39 or more)\n", "letrado: line 12: \"9999",
        "(10^39 or more once rounded to the currency's places)\n", "letrado: line 13: \"1111",
        "more than 100 characters"}},
      {"the bare number",
       {"--currency", ""},
       "-21\n12.00\n12.5\n1001000000\n",
       "menos veintiuno\ndoce\n\nmil un millones\n",
       {"letrado: line 3: \"12.5\": cannot be spelled: the bare number (--currency \"\") has no "
        "words for a fraction\n"}},
      {"cp1252 bytes",
       {"--currency", "USD", "--encoding", "cp1252"},
       "2500000000\n1\n",
       "dos mil quinientos millones de d\xF3lares 00/100\nun d\xF3lar 00/100\n",
       {}},
      {"utf-16le from a Windows editor",
       {"--currency", "MXN"},
       Utf16Le("1000000\r\n12,50\r\n21000\r\n"),
       "un millón de pesos 00/100 M.N.\n\nveintiún mil pesos 00/100 M.N.\n",
       {"letrado: line 2: \"12,50\": bad amount"}},
      {"a line too long",
       {"--currency", "MXN"},
       std::string(5000, '1') + "\n1\n",
       "\nun peso 00/100 M.N.\n",
       {"letrado: line 1: \"1111", "(5000 bytes)\": line too long (more than 4096 bytes)"}},
      {"empty input", {"--currency", "MXN"}, "", "", {}},
  };
  for (const auto& row : rows) {
    const ProgramRun run = RunCommand(row.arguments, row.input);
    EXPECT_EQ(run.output, row.output) << "row \"" << row.name << "\"";
    EXPECT_EQ(run.status, row.messages.empty() ? 0 : 1) << "row \"" << row.name << "\"";
    long refused = 0;
    for (std::size_t at = 0; at < row.output.size(); ++at) {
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

// What SpellMoney gives for one text, currency and options: its bytes, or
// "" for NULL.
std::string LibraryText(const std::string& amount, const char* currency, unsigned options) {
  const HGLOBAL block = SpellMoney(amount.c_str(), currency, options);
  if (block == nullptr) return "";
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
  std::mt19937_64 random(18);
  std::string input;
  std::vector<std::string> amounts;
  for (int i = 0; i < 3000; ++i) {
    std::string amount = random() % 5 == 0 ? "-" : "";
    if (random() % 10 == 0) amount += "00";
    const int integralDigits = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 39 : 10));
    for (int d = 0; d < integralDigits; ++d) amount += static_cast<char>('0' + random() % 10);
    const int fractionDigits = static_cast<int>(random() % 5);
    if (fractionDigits > 0) amount += '.';
    for (int d = 0; d < fractionDigits; ++d) amount += static_cast<char>('0' + random() % 10);
    amounts.push_back(amount);
    input += amount + (i % 7 == 0 ? "\r\n" : "\n");
  }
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
      const unsigned bits = setting.bits | (cp1252 ? 0u : LETRADO_MONEY_UTF8);
      std::string expected;
      long refused = 0;
      for (const std::string& amount : amounts) {
        const std::string text = LibraryText(amount, setting.currency, bits);
        refused += text.empty();
        expected += text + "\n";
      }
      const ProgramRun run = RunCommand(arguments, input);
      const std::string name = "settings \"" + Joined(arguments) + "\"";
      EXPECT_EQ(run.status, refused > 0 ? 1 : 0) << name;
      EXPECT_EQ(Count(run.errors, '\n'), refused) << name;
      if (run.output == expected) continue;
      // The first line that differs.
      std::size_t line = 0, at = 0;
      while (at < expected.size() && at < run.output.size() && expected[at] == run.output[at]) {
        line += expected[at] == '\n';
        ++at;
      }
      ADD_FAILURE() << name << ": line " << line + 1 << " (\"" << amounts[line]
                    << "\") differs from the library's answer";
    }
  }
}

}  // namespace
