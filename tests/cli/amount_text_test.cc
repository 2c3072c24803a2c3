// Reading AMOUNT and PLACES fields: the accepted forms, correct rounding of
// hard decimal cases, exact hexadecimal bits, and the errors with reasons.

#include "amount_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace letrado_cli {
namespace {

// Results are compared by bit pattern because == calls 0.0 and -0.0 equal, so a lost sign would go
// unseen. memcpy reads the representation without breaking the aliasing rules, as a pointer cast
// would.
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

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

// The hard rows sit on or next to a tie between two doubles. 9007199254740993 is 2^53+1, halfway
// between 2^53 and 2^53+2, and goes to 2^53, whose last bit is even. 9007199254740995 is 2^53+3
// and goes up to 2^53+4, again the even neighbour.
TEST(ParseAmount, GivesTheNearestDouble) {
  for (const AmountCase& row : ValidAmounts) {
    std::string error;
    const std::optional<double> amount = ParseAmount(row.text, &error);
    // The ASSERT leaves the test on a refused row, since the next line dereferences the optional.
    ASSERT_TRUE(amount.has_value()) << "row \"" << row.text << "\": " << error;
    // Comparing bits makes "-0" and "-1e-400" check the sign of their zero as well as the value.
    EXPECT_EQ(Bits(*amount), Bits(row.expected))
        << "row \"" << row.text << "\": got " << std::hexfloat << *amount << ", want " << row.expected;
  }
}

// NaN needs its own test: it compares unequal even to itself, and its payload bits are not part of
// what is promised here, so neither == nor Bits would do.
TEST(ParseAmount, ReadsNanInAnyCaseWithItsSign) {
  const struct {
    const char* text;
    bool negative;
  } rows[] = {{"nan", false}, {"NaN", false}, {"+NAN", false}, {"-nan", true}};
  for (const auto& row : rows) {
    std::string error;
    const std::optional<double> amount = ParseAmount(row.text, &error);
    ASSERT_TRUE(amount.has_value()) << "row \"" << row.text << "\": " << error;
    EXPECT_TRUE(std::isnan(*amount)) << "row \"" << row.text << "\"";
    // signbit reads the sign of a NaN, where a comparison such as *amount < 0 is false for both
    // signs.
    EXPECT_EQ(std::signbit(*amount), row.negative) << "row \"" << row.text << "\"";
  }
}

// The text is a std::string so that a row can hold a NUL: std::string("1\0", 2) keeps both bytes,
// while a plain C string would end after the "1". The reason is a fragment to look for, not the
// whole message.
struct BadCase {
  std::string text;
  const char* reasonPart;
};

// A comma before a later point must be a separator, so "1,000.50" gets the advice to write
// 1000.50. "1,000" alone could mean one or a thousand, and its reason has to cover both readings.
// At the top of the range, 0x1.fffffffffffff8p+1023 lies exactly halfway between DBL_MAX and
// 2^1024; the tie goes to the even side, which no finite double can hold, so it is too large.
const BadCase InvalidAmounts[] = {
    {"", "empty"},
    {"12,50", "\".\" as the decimal point"},
    {",5", "\".\" as the decimal point"},
    {"1,000.50", "thousands separators are not accepted (write 1000.50)"},
    {"-1,000,000", "thousands separators are not accepted (write -1000000)"},
    {"1,000,000.5e3", "unexpected characters"},
    {"1.000,50", "thousands separators are not accepted, and use \".\" as the decimal point, not \",\" (write 1000.50)"},
    {"1.000.000,50", "thousands separators are not accepted, and use"},
    {"1,000", "use \".\" as the decimal point, not \",\"; thousands separators are not accepted either"},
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
    const std::optional<double> amount = ParseAmount(row.text, &error);
    EXPECT_FALSE(amount.has_value()) << "row \"" << row.text << "\" gave " << amount.value_or(0.0);
    // Searching for a fragment leaves the wording around it free to change; a row breaks when its
    // own fragment changes.
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.text << "\": reason \"" << error << "\" lacks \"" << row.reasonPart << "\"";
  }
}

// std::to_string writes neither a sign nor leading zeros, which is the one spelling ParsePlaces
// takes. Both ends of the range, 0 and 20, are included.
TEST(ParsePlaces, ReadsZeroToTwenty) {
  for (int places = 0; places <= 20; ++places) {
    std::string error;
    const std::optional<int> parsed = ParsePlaces(std::to_string(places), &error);
    ASSERT_TRUE(parsed.has_value()) << "places " << places << ": " << error;
    EXPECT_EQ(*parsed, places);
  }
}

// The library would clamp every one of these into 0..20; the command
// refuses them, so that a thousand written "1 000" is not the amount 1.
TEST(ParsePlaces, RejectsWithAReason) {
  // The long numbers pass the limits of 32-bit and then 64-bit integers, and must still get the
  // range reason instead of wrapping to something in 0..20. "-0", "00" and "000" have a value in
  // range and are refused for their spelling alone, so the spelling has to be judged on the text
  // and not on the parsed number.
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
    const std::optional<int> places = ParsePlaces(row.text, &error);
    EXPECT_FALSE(places.has_value()) << "row \"" << row.text << "\" gave " << places.value_or(0);
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.text << "\": reason \"" << error << "\" lacks \"" << row.reasonPart << "\"";
  }
}

}  // namespace
}  // namespace letrado_cli
