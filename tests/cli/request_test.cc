// Reading AMOUNT and PLACES fields: the accepted forms, correct rounding of
// hard decimal cases, exact hexadecimal bits, and the errors with reasons.
//
// The cause of a null result named with the library's own cause.
//
// Batch answering: one output line per input line, in order, with messages
// for the lines that cannot be read. The speller here is a stand-in that
// echoes what it was asked, so these rows check the routing, not the words.

#include "request.h"

#include "letrado_money.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace letrado_cli {
namespace {

// Follows an amount from typed text to batch output. ParseAmount and ParsePlaces are tested on
// single fields, ReadAmountField with DecimalText on the decimal text made from a field, and
// ParseRequest on whole lines, which become either such a text or a double. RunOn then drives
// RunBatch with input from a string, a sink of limited room and a temporary file for messages,
// while EchoSpeller answers with what it was handed. Doubles are compared through Bits, the copied
// bytes of the value, because == takes -0.0 and 0.0 as equal.
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Many rows sit on or beside a rounding boundary. 9007199254740993 is 2^53 + 1, halfway between
// two doubles, and goes to the even one, 2^53; 9007199254740995 is halfway again and goes up to
// 2^53 + 4.
struct AmountCase {
  const char* text;
  double expected;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Expected values are written as hexadecimal literals, which the compiler
// reads exactly, so each row states the one correct double.
const AmountCase ValidAmounts[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"+1", 1.0},
    {"-1234.56", -0x1.34a3d70a3d70ap+10},
    {"123456.78", 0x1.e240c7ae147aep+16},
    {"1e6", 1000000.0},
    {"1E+06", 1000000.0},
    {"25e-2", 0.25},
    {".5", 0.5},
    {"7.", 7.0},
    {"000012.50", 12.5},
    {"0.1", 0x1.999999999999ap-4},
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"2.2250738585072012e-308", 0x1p-1022},
    {"9007199254740993", 0x1p53},
    {"9007199254740995", 0x1.0000000000002p+53},
    {"1e23", 0x1.52d02c7e14af6p+76},
    // Short decimals that a product in x87 extended precision rounds wrongly.
    {"4074726203.18628e20", 0x1.49275ce839043p+98},
    {"682282046e22", 0x1.5876e33ad21c1p+102},
    {"8.98846567431158e307", 0x1p1023},
    {"8.988465674311579e307", 0x1.fffffffffffffp+1022},
    {"1.7976931348623157e308", DBL_MAX},
    {"1.7976931348623158e308", DBL_MAX},
    {"4.9e-324", 0x1p-1074},
    {"2.4703282292062328e-324", 0x1p-1074},
    {"2.4703282292062327e-324", 0.0},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e-99999999999999999999999", 0.0},
    {"0e99999999999999999999999", 0.0},
    {"0.000000000000000000000000000000000000001e39", 1.0},
    {"0x1.8p+3", 12.0},
    {"-0x0p+0", -0.0},
    {"0X1P-1074", 0x1p-1074},
    {"0x1p-1075", 0.0},
    {"0x1.0000000000001p-1074", 0x1p-1074},
    {"0x1.00000000000008p0", 1.0},
    {"0x1.00000000000018p0", 0x1.0000000000002p0},
    {"0x1.fffffffffffffp+1023", DBL_MAX},
    {"0x10", 16.0},
    {"0x.8", 0.5},
    {"inf", Infinity},
    {"-INF", -Infinity},
    {"Infinity", Infinity},
    {"+infinity", Infinity},
};

TEST(ParseAmount, GivesTheNearestDouble) {
  for (const AmountCase& row : ValidAmounts) {
    std::string error;
    double amount = 0.0;
    // A refused row ends the test, as there would be no amount to compare.
    ASSERT_TRUE(ParseAmount(row.text, &amount, &error)) << "row \"" << row.text << "\": " << error;
    // Equal bits are asked for, not closeness: an error in the last place or a lost minus sign on
    // zero fails the row.
    EXPECT_EQ(Bits(amount), Bits(row.expected))
        << "row \"" << row.text << "\": got " << std::hexfloat << amount << ", want "
        << row.expected;
  }
}

// A NaN is unequal even to itself, so it is recognised with isnan and its sign is read with
// signbit, which a comparison with zero could not show.
TEST(ParseAmount, ReadsNanInAnyCaseWithItsSign) {
  const struct {
    const char* text;
    bool negative;
  } rows[] = {{"nan", false}, {"NaN", false}, {"+NAN", false}, {"-nan", true}};
  for (const auto& row : rows) {
    std::string error;
    double amount = 0.0;
    ASSERT_TRUE(ParseAmount(row.text, &amount, &error)) << "row \"" << row.text << "\": " << error;
    EXPECT_TRUE(std::isnan(amount)) << "row \"" << row.text << "\"";
    EXPECT_EQ(std::signbit(amount), row.negative) << "row \"" << row.text << "\"";
  }
}

struct BadCase {
  // A std::string, not a char pointer, so that a row can hold a NUL with its length given.
  std::string text;
  // A part of the reason that must occur in it; the rest of the wording is free to change.
  const char* reasonPart;
};

// The advice depends on how clear the typing is. "1,000.50" can only be grouped thousands, so the
// reason offers 1000.50; "1,000" could be one or a thousand, so it explains both and offers no
// number. Too large means that rounding would pass DBL_MAX: 1.7976931348623159e308 is refused,
// while the same number ending in 8 is a valid row above.
const BadCase InvalidAmounts[] = {
    {"", "empty"},
    {"12,50", "\".\" as the decimal point"},
    {",5", "\".\" as the decimal point"},
    {"1,000.50", "thousands separators are not accepted (write 1000.50)"},
    {"-1,000,000", "thousands separators are not accepted (write -1000000)"},
    {"1,000,000.5e3", "unexpected characters"},
    {"1.000,50",
     "thousands separators are not accepted, and use \".\" as the "
     "decimal point, not \",\" (write 1000.50)"},
    {"1.000.000,50", "thousands separators are not accepted, and use"},
    {"1,000",
     "use \".\" as the decimal point, not \",\"; thousands separators "
     "are not accepted either"},
    {"1,5x", "unexpected characters \",5x\""},
    {"1.2.3", "more than one \".\""},
    {"abc", "not a number"},
    {"12x", "unexpected characters \"x\""},
    {"1 ", "unexpected characters"},
    {" 1", "not a number"},
    {"1e5.5", "unexpected characters \".5\""},
    {"1e", "exponent has no digits"},
    {"1e+", "exponent has no digits"},
    {"0x1.8p", "exponent has no digits"},
    {"-", "not a number"},
    {"+", "not a number"},
    {".", "not a number"},
    {"--1", "not a number"},
    {"+-1", "not a number"},
    {"0x", "no hexadecimal digits"},
    {"0xg", "no hexadecimal digits"},
    {"infinit", "not a number"},
    {"inf5", "not a number"},
    {"nana", "not a number"},
    {std::string("1\0", 2), "unexpected characters \"\\x00\""},
    {"1\r", "unexpected characters \"\\r\""},
    {"1e400", "write inf"},
    {"-1e400", "write inf"},
    {"1.7976931348623159e308", "too large"},
    {"1" + std::string(400, '0'), "too large"},
    {"0x1p1024", "too large"},
    {"0x1.fffffffffffff8p+1023", "too large"},
    {"1e99999999999999999999999", "too large"},
};

TEST(ParseAmount, RejectsWithAReason) {
  for (const BadCase& row : InvalidAmounts) {
    std::string error;
    double amount = 0.0;
    EXPECT_FALSE(ParseAmount(row.text, &amount, &error))
        << "row \"" << row.text << "\" gave " << amount;
    // Being refused is not enough: the reason has to be the one that fits the typing.
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.text << "\": reason \"" << error << "\" lacks \"" << row.reasonPart
        << "\"";
  }
}

// Both ends of the range are included.
TEST(ParsePlaces, ReadsZeroToTwenty) {
  for (int places = 0; places <= 20; ++places) {
    std::string error;
    // Starts outside the range, so that a call that succeeds without storing a value is noticed at
    // every row, 0 included.
    int parsed = -1;
    ASSERT_TRUE(ParsePlaces(std::to_string(places), &parsed, &error))
        << "places " << places << ": " << error;
    EXPECT_EQ(parsed, places);
  }
}

// The library would clamp every one of these into 0..20; the command
// refuses them, so that a thousand written "1 000" is not the amount 1.
TEST(ParsePlaces, RejectsWithAReason) {
  // The order of the complaints shows here: numbers too long for an int still get the range as
  // their reason, "-0" is refused for its sign although its value would be allowed, and "00" for
  // its leading zero.
  const BadCase rows[] = {
      {"", "empty"},
      {"21", "from 0 to 20"},
      {"99", "from 0 to 20"},
      {"345", "from 0 to 20"},
      {"2147483647", "from 0 to 20"},
      {"99999999999", "from 0 to 20"},
      {"123456789012345678901234567890", "from 0 to 20"},
      {"-1", "without a sign"},
      {"-0", "without a sign"},
      {"+2", "without a sign"},
      {"-2147483648", "without a sign"},
      {"00", "without leading zeros"},
      {"02", "without leading zeros"},
      {"000", "without leading zeros"},
      {"2.0", "whole number from 0 to 20"},
      {"abc", "whole number"},
      {"1e3", "whole number"},
      {"+", "whole number"},
      {"-", "whole number"},
      {"+-1", "whole number"},
      {" 2", "whole number"},
      {"\xD9\xA2", "whole number"},  // ARABIC-INDIC DIGIT TWO
  };
  for (const BadCase& row : rows) {
    std::string error;
    int places = -1;
    EXPECT_FALSE(ParsePlaces(row.text, &places, &error))
        << "row \"" << row.text << "\" gave " << places;
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.text << "\": reason \"" << error << "\" lacks \"" << row.reasonPart
        << "\"";
  }
}

// Gives no text for 13 (as the library does when an allocation fails) and
// for what the library cannot spell; runs out of memory on 666. A decimal
// is echoed as the text handed over, a double in hexadecimal; the cause of
// a NULL is the library's own.
int EchoDecimal(const char* text, int places, std::string* words) {
  const std::string amount = text;
  // Matching includes the point, so 13 is caught at whatever places it is asked for (at 2 places
  // it arrives as "13.000") but 130 is not.
  if (amount.rfind("13.", 0) == 0) return LETRADO_CAUSE_OUT_OF_MEMORY;
  // An exception, unlike the returned cause above, tests that the batch itself survives a failed
  // allocation.
  if (amount.rfind("666.", 0) == 0) throw std::bad_alloc();
  // Answers in Latin-1 with an accented letter, so that the two output encodings give different
  // bytes.
  if (amount.rfind("1000000.", 0) == 0) {
    *words = "un mill\xF3n";
    return LETRADO_CAUSE_NONE;
  }
  *words = amount + "|" + std::to_string(places);
  return LETRADO_CAUSE_NONE;
}

// Takes the amounts that are not handed over as decimal text, such as nan, inf and hexadecimal
// ones.
int EchoDouble(double amount, int places, std::string* words) {
  // Amounts the library refuses are passed to its own LetradoCoreCause, so the batch tests see
  // real causes for them.
  if (!std::isfinite(amount) || std::fabs(amount) >= 1e39) return LetradoCoreCause(amount, places);
  char text[64];
  // %a writes the double exactly, so the echo shows every bit that was handed over.
  std::snprintf(text, sizeof text, "%a|%d", amount, places);
  *words = text;
  return LETRADO_CAUSE_NONE;
}

// The function for decimal text comes first, the one for doubles second.
const CoreLibrary EchoSpeller{EchoDecimal, EchoDouble};

std::string ReadBack(std::FILE* file) {
  // The batch leaves the file positioned after its last message; going back to the start is also
  // what C requires between writing a stream and reading it.
  std::rewind(file);
  std::string bytes;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, got);
  // Bytes are appended by count, so a NUL in a message would be kept.
  return bytes;
}

struct BatchRun {
  // What the sink accepted; a piece it refused is not in here.
  std::string output;
  std::string errors;
  BatchOutcome outcome;
  std::size_t inputLeft = 0;  // bytes never read
};

// Runs a batch over `input`; the output fails with `failure` once more
// than `outputRoom` bytes were handed to it.
BatchRun RunOn(const std::string& input, BatchSettings settings = {},
               std::size_t outputRoom = std::string::npos, WriteResult failure = {}) {
  // Shared by the reader below and the count of unread input at the end.
  std::size_t offset = 0;
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    // At most 4096 bytes are given at a time, so a batch that stops early leaves the rest of a
    // long input unread. At the end of the input the count is 0.
    const std::size_t count = std::min({size, input.size() - offset, std::size_t{4096}});
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  BatchRun run;
  OutputWriter output(
      [&](const char* bytes, std::size_t size) {
        // A piece is taken whole or refused whole. With the default room, the largest size_t, this
        // comparison cannot be true.
        if (run.output.size() + size > outputRoom) return failure;
        run.output.append(bytes, size);
        return WriteResult{};
      },
      256);
  // The temporary file is closed, and with that removed, when the pointer goes out of scope.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
  run.outcome = RunBatch(lines, output, errors.get(), settings, EchoSpeller);
  // Up to 256 bytes may still wait in the writer's buffer; they have to reach run.output before it
  // is returned.
  output.Flush();
  run.errors = ReadBack(errors.get());
  run.inputLeft = input.size() - offset;
  return run;
}

// The decimal handed to SpellDecimal for a typed amount: the same amount
// once rounded at the places, however it was written.
TEST(DecimalText, NamesTheTypedAmountAtItsPlaces) {
  // The text has one digit more than the places, the one that decides the rounding, and a final
  // "1" if something non-zero was cut off. 1.23456 at 2 places keeps "1.23", adds the deciding 4
  // and stands for the remaining 56 with 1: "1.2341".
  const struct {
    const char* text;
    int places;
    const char* decimal;  // nullptr: too large for any rounding
  } rows[] = {
      {"0.285", 2, "0.285"},
      {"1.005", 2, "1.005"},
      {"-2.675", 2, "-2.675"},
      {"123456.78", 2, "123456.780"},
      {"0.5", 0, "0.5"},
      {"21", 0, "21.0"},
      {"+007", 0, "7.0"},
      {"7.", 0, "7.0"},
      {".5", 2, "0.500"},
      {"28.5e-2", 2, "0.285"},
      {"0.0000285e4", 2, "0.285"},
      {"1e6", 0, "1000000.0"},
      {"1E+06", 2, "1000000.000"},
      {"0.000000000000000000000000000000000000001e39", 0, "1.0"},
      // The digit after the last place decides; a later non-zero digit
      // is kept as a "1", so that a negative amount stays negative.
      {"1.23456", 2, "1.2341"},
      {"1.2350001", 2, "1.2351"},
      {"-0.001", 2, "-0.001"},
      {"-0.0000001", 2, "-0.0001"},
      {"-1e-400", 2, "-0.0001"},
      {"0.1", 20, "0.100000000000000000000"},
      // Every digit zero is zero, without its sign.
      {"-0", 2, "0"},
      {"-0.000", 2, "0"},
      {"0e99999999999999999999999", 2, "0"},
      {"9007199254740993", 0, "9007199254740993.0"},
      {"999999999999999999999999999999999999999.5", 0, "999999999999999999999999999999999999999.5"},
      {"9999999999999999999999999999999999999999", 0, "9999999999999999999999999999999999999999.0"},
      {"1e39", 0, "1000000000000000000000000000000000000000.0"},
      {"1e40", 0, nullptr},
      {"1e400", 2, nullptr},
      {"1e999999999999999999", 2, nullptr},
  };
  for (const auto& row : rows) {
    AmountField field;
    std::string error;
    ASSERT_TRUE(ReadAmountField(row.text, &field, &error)) << row.text << ": " << error;
    // Filled beforehand so that a stale value cannot pass for an answer.
    std::string decimal = "unchanged";
    EXPECT_EQ(DecimalText(field, row.places, &decimal), row.decimal != nullptr)
        << "row \"" << row.text << "\": " << decimal;
    if (row.decimal != nullptr) {
      EXPECT_EQ(decimal, row.decimal) << "row \"" << row.text << "\"";
    }
    // The length stays bounded however large the exponent or long the typing.
    EXPECT_LE(decimal.size(), 65u) << "row \"" << row.text << "\"";
  }
  // Leading zeros, however many, are not handed over.
  const std::string zeros = std::string(4092, '0') + "21";
  AmountField field;
  // No error string is given, as this field is expected to be read.
  ASSERT_TRUE(ReadAmountField(zeros, &field, nullptr));
  std::string decimal;
  ASSERT_TRUE(DecimalText(field, 0, &decimal));
  EXPECT_EQ(decimal, "21.0");
}

// A line is read the same whichever way the reader takes: the one pass of
// plain "AMOUNT PLACES" lines, or the fields read one by one.
TEST(ParseRequest, ReadsAPlainLineAsItsFields) {
  std::mt19937_64 random(5);
  // Mostly characters that can form numbers, plus both separators, so that many lines are valid
  // and many others only nearly so.
  const char* const pieces[] = {"0", "1", "5", "9", ".", "-", "+", "e", " ", "\t", "2", "0x"};
  int read = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string line;
    // From 0 to 11 pieces, so empty lines occur too.
    const int length = static_cast<int>(random() % 12);
    for (int k = 0; k < length; ++k) line += pieces[random() % (sizeof pieces / sizeof *pieces)];
    std::string error;
    Request byLine;
    const bool readByLine = ParseRequest(line, 2, &byLine, &error);
    // The same fields through ParseOperands, which always reads them one by one.
    std::vector<std::string> fields;
    // The stream splits at any white space, while ParseRequest splits at blanks and tabs; as the
    // pieces hold no other white space, both find the same fields.
    std::istringstream words(line);
    for (std::string word; words >> word;) fields.push_back(word);
    // ParseOperands has no form for no field or for three, so such a line only has to be refused.
    if (fields.empty() || fields.size() > 2) {
      EXPECT_FALSE(readByLine) << "row \"" << line << "\"";
      continue;
    }
    Request byFields;
    const std::optional<std::string_view> places =
        fields.size() == 2 ? std::optional<std::string_view>(fields[1]) : std::nullopt;
    const bool readByFields = ParseOperands(fields[0], places, 2, &byFields, &error);
    // Both ways must agree on refusing as well as on reading; the first disagreement ends the
    // test.
    ASSERT_EQ(readByLine, readByFields) << "row \"" << line << "\"";
    if (!readByLine) continue;
    ++read;
    EXPECT_EQ(byLine.decimal, byFields.decimal) << "row \"" << line << "\"";
    EXPECT_EQ(byLine.text, byFields.text) << "row \"" << line << "\"";
    // Compared by bits so that the sign of a zero counts.
    EXPECT_EQ(Bits(byLine.amount), Bits(byFields.amount)) << "row \"" << line << "\"";
    EXPECT_EQ(byLine.places, byFields.places) << "row \"" << line << "\"";
  }
  // Enough of the lines were requests, not errors, to compare what was read.
  EXPECT_GT(read, 20000);
  std::printf("%d of 200000 random lines were requests\n", read);
}

// The default is 7 places here, so "1.5" alone becomes "1.50000000", seven digits and the deciding
// one, while "1.5 3" uses its own 3 and gives "1.5000". Hexadecimal and infinite amounts stay
// doubles.
TEST(ParseRequest, ReadsOneOrTwoFields) {
  const struct {
    std::string line;
    const char* decimal;  // nullptr: a double
    double amount;
    int places;
  } rows[] = {
      {"1.5", "1.50000000", 0, 7},   {"1.5 3", "1.5000", 0, 3},    {"1.5\t3", "1.5000", 0, 3},
      {"  -2 \t 0  ", "-2.0", 0, 0}, {"0x1p3 20", nullptr, 8, 20}, {"inf 0", nullptr, INFINITY, 0},
  };
  for (const auto& row : rows) {
    std::string error;
    Request request;
    ASSERT_TRUE(ParseRequest(row.line, 7, &request, &error))
        << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(request.decimal, row.decimal != nullptr) << "row \"" << row.line << "\"";
    // Only the member that belongs to the request's kind is compared, so the 0 amounts in the
    // decimal rows are not checked.
    if (row.decimal != nullptr) {
      EXPECT_EQ(request.text, row.decimal) << "row \"" << row.line << "\"";
    } else {
      EXPECT_EQ(request.amount, row.amount) << "row \"" << row.line << "\"";
    }
    EXPECT_EQ(request.places, row.places) << "row \"" << row.line << "\"";
  }
}

// The reason quotes the field at fault, with control characters escaped. A question about
// thousands follows when the places look like a digit group, as in "1 000" or "12 345.50", but the
// line is refused either way.
TEST(ParseRequest, NamesTheFieldAtFault) {
  const struct {
    std::string line;
    const char* reasonPart;
  } rows[] = {
      {"", "empty line"},
      {" \t ", "empty line"},
      {"1 2 3", "more than two fields"},
      {"12,50", "bad amount \"12,50\": use \".\""},
      {"1.2.3 2", "bad amount \"1.2.3\""},
      {"1 99999999999", "bad places \"99999999999\": places must be from 0 to 20"},
      {"1 2.5", "bad places \"2.5\""},
      {"1 -1",
       "bad places \"-1\": places must be a whole number from 0 to 20, "
       "written without a sign"},
      {"1 000",
       "bad places \"000\": places must be a whole number from 0 to "
       "20, written without leading zeros; "
       "were thousands written with a blank? write 1000, not 1 000"},
      {"12 345",
       "bad places \"345\": places must be from 0 to 20; were "
       "thousands written with a blank?"},
      {"12 345.50",
       "bad places \"345.50\": places must be a whole number from "
       "0 to 20, such as 2; were thousands"},
      {"1 000 000",
       "more than two fields (expected AMOUNT [PLACES]); were "
       "thousands written with a blank?"},
      {"1,000.50 2", "bad amount \"1,000.50\": thousands separators are not accepted"},
      {"1\v2", "bad amount \"1\\x0B2\""},
      {std::string("5\0", 2), "bad amount \"5\\x00\""},
  };
  for (const auto& row : rows) {
    std::string error;
    Request request;
    EXPECT_FALSE(ParseRequest(row.line, 2, &request, &error)) << "row \"" << row.line << "\"";
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.line << "\": reason \"" << error << "\" lacks \"" << row.reasonPart
        << "\"";
  }
}

TEST(RunBatch, AnswersEveryLineInOrderAroundABadOne) {
  // The second line ends in CR LF, and the CR appears neither in its message nor as a fault.
  const BatchRun run = RunOn("1\n12,50 2\r\n0.5 4\n");
  EXPECT_EQ(run.output, "1.000|2\n\n0.50000|4\n");
  EXPECT_EQ(run.errors,
            "letrado: line 2: \"12,50 2\": bad amount \"12,50\": "
            "use \".\" as the decimal point, not \",\"\n");
  // Refused lines are counted among all lines, so one of these three is bad.
  EXPECT_EQ(run.outcome.lines, 3);
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, UsesTheDefaultPlacesUnlessTheLineGivesSome) {
  BatchSettings settings;
  settings.places = 5;
  // The last line has no newline and is still answered.
  const BatchRun run = RunOn("3\n3 1", settings);
  EXPECT_EQ(run.output, "3.000000|5\n3.00|1\n");
  EXPECT_EQ(run.outcome.badLines, 0);
}

// Places of three digits are the question about thousands only on a line's
// PLACES field; 100 places on their own are just out of range.
TEST(ParseRequest, AsksAboutThousandsOnlyForAGroupOfThree) {
  for (const char* line : {"1 20", "1 21", "1 1000", "1 0.5", "1 99"}) {
    std::string error;
    Request request;
    // The result is not used because "1 20" is valid and the others are not; in both cases the
    // message must not ask about thousands.
    ParseRequest(line, 2, &request, &error);
    EXPECT_EQ(error.find("thousands"), std::string::npos) << "row \"" << line << "\": " << error;
  }
}

// Takes name and text from the library, so the expected messages follow its wording.
std::string Cause(int cause) {
  return std::string(LetradoCauseName(cause)) + " (" + LetradoCauseText(cause) + ")";
}

TEST(RunBatch, NamesTheCauseOfAMissingResult) {
  const BatchRun run = RunOn("nan\n2\n-inf 0\n13\n1e40 0\n0x1p1000 10\n");
  EXPECT_EQ(run.output, "\n2.000|2\n\n\n\n\n");
  EXPECT_EQ(run.errors, "letrado: line 1: \"nan\": cannot be spelled at 2 places: " +
                            Cause(LETRADO_CAUSE_NOT_A_NUMBER) +
                            "\n"
                            "letrado: line 3: \"-inf 0\": cannot be spelled at 0 places: " +
                            Cause(LETRADO_CAUSE_INFINITE) +
                            "\n"
                            "letrado: line 4: \"13\": cannot be spelled at 2 places: " +
                            Cause(LETRADO_CAUSE_OUT_OF_MEMORY) +
                            "\n"
                            "letrado: line 5: \"1e40 0\": cannot be spelled at 0 places: " +
                            Cause(LETRADO_CAUSE_TOO_LARGE) +
                            "\n"
                            "letrado: line 6: \"0x1p1000 10\": cannot be spelled at 10 places: " +
                            Cause(LETRADO_CAUSE_SCALED_OVERFLOW) + "\n");
  EXPECT_EQ(run.outcome.badLines, 5);
}

// Each answer laid out on the lines a layout gives, and a refused one as
// many empty lines, so that the output keeps in step with the input.
TEST(RunBatch, GivesEveryAnswerTheLinesOfItsLayout) {
  // RunOn takes no layout, so this test sets up its own reader and writer.
  Layout layout;
  layout.lines = 2;
  layout.layOut = [](const std::string& words, std::string* laidOut, std::string* error) {
    // At the default 2 places, "1.000|2" has 7 bytes and fits; "1234567.000|2" has 13 and is
    // refused after it was spelled.
    if (words.size() > 8) return Fail(error, "too wide");
    *laidOut = words + "\n--";
    return true;
  };
  std::size_t offset = 0;
  const std::string input = "1\n12,5\n1234567\n2\n";
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    const std::size_t count = std::min(size, input.size() - offset);
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  std::string written;
  OutputWriter output([&](const char* bytes, std::size_t size) {
    written.append(bytes, size);
    return WriteResult{};
  });
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
  const BatchOutcome outcome = RunBatch(lines, output, errors.get(), {}, EchoSpeller, layout);
  output.Flush();
  // Four input lines give eight output lines: the two refused ones in the middle, one for its
  // amount and one for its width, take two empty lines each.
  EXPECT_EQ(written, "1.000|2\n--\n\n\n\n\n2.000|2\n--\n");
  // Input lines are counted, not the empty lines written for them.
  EXPECT_EQ(outcome.badLines, 2);
  const std::string messages = ReadBack(errors.get());
  EXPECT_NE(messages.find("line 3: \"1234567\": too wide\n"), std::string::npos) << messages;
}

TEST(RunBatch, AnswersTheLinesAfterAnAllocationFailure) {
  const BatchRun run = RunOn("1\n666\n2\n");
  EXPECT_EQ(run.output, "1.000|2\n\n2.000|2\n");
  // The message gives only the line number and not the line's text, unlike other refusals.
  EXPECT_EQ(run.errors, "letrado: line 2: out of memory\n");
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, EncodesEachAnswer) {
  BatchSettings settings;
  // The same byte F3 leaves as the two bytes of a UTF-8 "ó" by default and unchanged as Cp1252.
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un millón\n");
  settings.encoding = OutputEncoding::Cp1252;
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un mill\xF3n\n");
}

TEST(RunBatch, RefusesALongLineShortAndEscaped) {
  // With 4093 zeros, "1 2" brings a line to exactly 4096 bytes, which is accepted even with a CR
  // after it; one more zero makes 4097, which is refused.
  const std::string zeros(LineReader::DefaultMaxLine - 3, '0');
  const BatchRun run = RunOn("1\n" + std::string(1 << 20, '\x01') + "\n2\n0" + zeros + "1 2\n" +
                             zeros + "1 2\r\n3\n");
  EXPECT_EQ(run.output, "1.000|2\n\n2.000|2\n\n1.000|2\n3.000|2\n");
  EXPECT_EQ(run.errors.rfind("letrado: line 2: \"\\x01\\x01", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find("... (1048576 bytes)\": line too long (more than 4096 bytes)\n"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("letrado: line 4: \"0000"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("(4097 bytes)\": line too long"), std::string::npos) << run.errors;
  // The line of 1048576 control bytes would take four times its size if escaped in full, so this
  // bound shows that only its start is quoted.
  EXPECT_LT(run.errors.size(), 1000u);
  EXPECT_EQ(run.outcome.badLines, 2);
}

// The output fails after a few lines: the batch stops there instead of
// reading on, and says nothing itself (the caller reports the failure).
TEST(RunBatch, StopsAtTheFirstFailedWrite) {
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "7\n";
  for (const WriteResult& failure :
       {WriteResult{WriteResult::Kind::ReaderGone, ""},
        WriteResult{WriteResult::Kind::Failed, "No space left on device"}}) {
    // Each answer, "7.000|2" and its newline, takes 8 bytes, so a full buffer holds 32. Three
    // buffers, 768 bytes, fit in the room of 1000; the fourth would make 1024 and is refused.
    const BatchRun run = RunOn(input, {}, 1000, failure);
    EXPECT_LE(run.output.size(), 1000u);
    // The fourth buffer is handed on after about 128 answers, so 200 leaves some margin while
    // still far below the 100000 lines of input.
    EXPECT_LT(run.outcome.lines, 200) << "lines read after the output failed";
    EXPECT_GT(run.inputLeft, input.size() / 2);
    EXPECT_EQ(run.errors, "");
  }
}

}  // namespace
}  // namespace letrado_cli
