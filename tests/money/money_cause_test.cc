// Every cause called on purpose: a row an input, its code and name, the
// same from the cause call, the global block (NULL), and the buffer call
// (minus the code, an empty buffer). The cause texts are the library's
// one place for them: every code has a name and a message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>

#include "letrado.h"
#include "letrado_money.h"
#include "money_result.h"

namespace {

// Negating a NaN changes only its sign bit, so -Nan in the double table is still a NaN and must
// get the same cause.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// One set of arguments that goes unchanged to the cause, block and buffer calls. A null amount or
// currency is itself an input under test, while a null form means a call with no form. The
// pointers are borrowed: some rows point into strings local to the test, which must outlive the
// table.
struct CauseRow {
  const char* amount;
  const char* currency;
  unsigned options;
  const char* form;
  int cause;
  const char* name;
};

TEST(MoneyCauses, EveryCauseOfTheMoneyCalls) {
  // One byte past the limit and digits only, so the length is all that is wrong with it.
  const std::string tooLong(LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1, '1');
  // Exactly the longest text allowed. Being all zeros, it also shows that leading zeros do not
  // count toward the limit on integral digits.
  const std::string longest = "0" + std::string(LETRADO_MONEY_MAX_AMOUNT_LENGTH - 1, '0');
  // The field takes 7 bytes, so with MAX - 6 spaces the form is MAX + 1 bytes long: valid but for
  // its last byte.
  const std::string longForm = "{words}" + std::string(LETRADO_MONEY_MAX_FORM_LENGTH - 6, ' ');
  // A one followed by MAX_INTEGRAL_DIGITS zeros is the smallest whole number with one digit too
  // many.
  const std::string large = "1" + std::string(LETRADO_MONEY_MAX_INTEGRAL_DIGITS, '0');
  // The EUR row becomes too large by rounding: .995 to cents carries through all the nines to the
  // next power of ten. {words} must be present and outside brackets, so a form without it and a
  // form with it inside brackets both give form-words, while an unmatched bracket gives
  // form-brackets. The byte E7 is refused here because the ASCII option is set.
  const CauseRow rows[] = {
      {"1", "MXN", 0, nullptr, LETRADO_CAUSE_NONE, "none"},
      {longest.c_str(), "MXN", 0, nullptr, LETRADO_CAUSE_NONE, "none"},
      {nullptr, "MXN", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount"},
      {"", "MXN", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount"},
      {"1,000.50", "MXN", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount"},
      {"12.", "MXN", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount"},
      {"1e3", "MXN", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount"},
      {tooLong.c_str(), "MXN", 0, nullptr, LETRADO_CAUSE_AMOUNT_TOO_LONG, "amount-too-long"},
      {large.c_str(), "MXN", 0, nullptr, LETRADO_CAUSE_TOO_LARGE, "too-large"},
      {"999999999999999999999999999999999999999.995", "EUR", 0, nullptr, LETRADO_CAUSE_TOO_LARGE,
       "too-large"},
      {"1", "mxn", 0, nullptr, LETRADO_CAUSE_UNKNOWN_CURRENCY, "unknown-currency"},
      {"1", nullptr, 0, nullptr, LETRADO_CAUSE_UNKNOWN_CURRENCY, "unknown-currency"},
      {"1", "MXN", 32, nullptr, LETRADO_CAUSE_UNDEFINED_OPTION, "undefined-option"},
      {"0.5", "", 0, nullptr, LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY, "fraction-without-currency"},
      {"1", "MXN", 0, longForm.c_str(), LETRADO_CAUSE_FORM_TOO_LONG, "form-too-long"},
      {"1", "MXN", 0, "{words}\t", LETRADO_CAUSE_FORM_ENCODING, "form-encoding"},
      {"1", "MXN", LETRADO_MONEY_ASCII, "{words} \xE7", LETRADO_CAUSE_FORM_ENCODING,
       "form-encoding"},
      {"1", "MXN", 0, "{word}", LETRADO_CAUSE_FORM_UNKNOWN_FIELD, "form-unknown-field"},
      {"1", "MXN", 0, "{words}{cents}{cents}", LETRADO_CAUSE_FORM_REPEATED_FIELD,
       "form-repeated-field"},
      {"1", "MXN", 0, "{noun}", LETRADO_CAUSE_FORM_WORDS, "form-words"},
      {"1", "MXN", 0, "[{words}]", LETRADO_CAUSE_FORM_WORDS, "form-words"},
      {"1", "MXN", 0, "{words}]", LETRADO_CAUSE_FORM_BRACKETS, "form-brackets"},
      {"1", "", 0, "{words} {noun}", LETRADO_CAUSE_FORM_CURRENCY, "form-currency"},
      {"1", "CLP", 0, LETRADO_FORM_MX, LETRADO_CAUSE_FORM_CURRENCY, "form-currency"},
      {"1", "MXN", LETRADO_MONEY_CENTS_WORDS, LETRADO_FORM_MX, LETRADO_CAUSE_FORM_CENTS_WORDS,
       "form-cents-words"},
  };
  for (const CauseRow& row : rows) {
    // The label cuts long amounts to 20 bytes and writes NULL for null pointers, because building
    // a std::string from a null pointer is undefined.
    const std::string where =
        std::string(row.amount == nullptr ? "NULL" : row.amount).substr(0, 20) + " " +
        (row.currency == nullptr ? "NULL" : row.currency) + " " + std::to_string(row.options) +
        " " + (row.form == nullptr ? "NULL" : row.form);
    EXPECT_EQ(LetradoMoneyCause(row.amount, row.currency, row.options, row.form), row.cause)
        << where;
    EXPECT_STREQ(LetradoCauseName(row.cause), row.name) << where;
    std::string text;
    EXPECT_EQ(
        ReadMoneyResult(SpellMoneyForm(row.amount, row.currency, row.options, row.form), &text),
        row.cause == LETRADO_CAUSE_NONE)
        << where;
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    // Filled first, so that the NUL expected after a refusal must have been written by the call
    // and not found there by chance.
    std::memset(buffer, 'x', sizeof buffer);
    const int written = LetradoSpellMoneyInto(buffer, sizeof buffer, row.amount, row.currency,
                                              row.options, row.form);
    // On success the return value is the length without the NUL, and the bytes match the block's
    // text. On refusal it is the negated cause, so one int carries both results.
    if (row.cause == LETRADO_CAUSE_NONE) {
      EXPECT_EQ(written, static_cast<int>(text.size())) << where;
      EXPECT_EQ(std::string(buffer), text) << where;
    } else {
      EXPECT_EQ(written, -row.cause) << where;
      EXPECT_EQ(buffer[0], '\0') << where;
    }
  }
}

// The rows carry no options and no form: the calls below pass 0 and a null form each time.
struct DoubleCauseRow {
  double amount;
  const char* currency;
  int cause;
};

TEST(MoneyCauses, EveryCauseOfTheDoubleCalls) {
  // The two values near 10^39 mark the limit from both sides. The double 1e39 is too large for the
  // money calls, yet the core table below accepts the same double, so the two limits cannot be
  // treated as one.
  const DoubleCauseRow rows[] = {
      {1.5, "MXN", LETRADO_CAUSE_NONE},
      {Nan, "MXN", LETRADO_CAUSE_NOT_A_NUMBER},
      {-Nan, "", LETRADO_CAUSE_NOT_A_NUMBER},
      {Infinity, "MXN", LETRADO_CAUSE_INFINITE},
      {-Infinity, "MXN", LETRADO_CAUSE_INFINITE},
      {1e39, "MXN", LETRADO_CAUSE_TOO_LARGE},
      {9.99999999999999e38, "MXN", LETRADO_CAUSE_NONE},
      {1.5, "", LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY},
      {1.5, "XXX", LETRADO_CAUSE_UNKNOWN_CURRENCY},
  };
  for (const DoubleCauseRow& row : rows) {
    EXPECT_EQ(LetradoMoneyDoubleCause(row.amount, row.currency, 0, nullptr), row.cause)
        << row.amount << " " << row.currency;
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    const int written =
        LetradoSpellMoneyDoubleInto(buffer, sizeof buffer, row.amount, row.currency, 0, nullptr);
    std::string text;
    const bool spelled = ReadMoneyResult(SpellMoneyDouble(row.amount, row.currency, 0), &text);
    EXPECT_EQ(spelled, row.cause == LETRADO_CAUSE_NONE) << row.amount;
    // The buffer call must agree with the block call, whichever way that went: the same length, or
    // the cause negated.
    EXPECT_EQ(written, spelled ? static_cast<int>(text.size()) : -row.cause) << row.amount;
    if (spelled) {
      EXPECT_EQ(std::string(buffer), text) << row.amount;
    }
  }
  // The amount and currency are valid, so the form's own cause comes through. A brace left open
  // counts as an unknown field, not as a bracket error.
  EXPECT_EQ(LetradoMoneyDoubleCause(1.0, "MXN", 0, "{words"), LETRADO_CAUSE_FORM_UNKNOWN_FIELD);
}

// Places the core's export clamps, and its buffer call refuses.
bool PlacesOutOfRange(int places) { return places < 0 || places > LETRADO_MAX_PLACES; }

// The core form: the cause exactly when TranslateNumberToWords gives NULL,
// and LetradoSpellInto's bytes exactly its text, or places-range for
// places the export clamps.
TEST(MoneyCauses, TheCoreFormsCausesAndText) {
  // The cause is the one for the places after clamping, as the cause call and the export see them.
  // The buffer call does not clamp, so it can refuse a row whose cause here is none.
  struct CoreRow {
    double amount;
    int places;
    int cause;
  };
  // Scaled overflow means that the amount times 10^places leaves the range of a double, whose
  // maximum is about 1.8e308. With 99 clamped to 20, 1e290 becomes 1e310 and overflows, as does
  // 1e300 at 10 places. At 0 places 1e300 stays finite and is merely too large, and -5 is clamped
  // to 0 with the same outcome. An amount of -0.4 at 0 places rounds to zero and is still spelled.
  const CoreRow rows[] = {
      {123456.78, 2, LETRADO_CAUSE_NONE},
      {-0.4, 0, LETRADO_CAUSE_NONE},
      {-0.4, 2, LETRADO_CAUSE_NONE},
      {1e39, 0, LETRADO_CAUSE_NONE},  // the double just below 10^39
      {1e290, 99, LETRADO_CAUSE_SCALED_OVERFLOW},
      {1e300, 10, LETRADO_CAUSE_SCALED_OVERFLOW},
      {1.0000000000000001e39 * 1.0001, 0, LETRADO_CAUSE_TOO_LARGE},
      {1e300, 0, LETRADO_CAUSE_TOO_LARGE},
      {-1e300, -5, LETRADO_CAUSE_TOO_LARGE},
      {Nan, 2, LETRADO_CAUSE_NOT_A_NUMBER},
      {Infinity, 2, LETRADO_CAUSE_INFINITE},
      {-Infinity, 0, LETRADO_CAUSE_INFINITE},
      {std::numeric_limits<double>::max(), 0, LETRADO_CAUSE_TOO_LARGE},
      {0.5, 25, LETRADO_CAUSE_NONE},
  };
  for (const CoreRow& row : rows) {
    EXPECT_EQ(LetradoCoreCause(row.amount, row.places), row.cause)
        << row.amount << " at " << row.places;
    std::string text;
    const bool spelled = ReadMoneyResult(TranslateNumberToWords(row.amount, row.places), &text);
    EXPECT_EQ(spelled, row.cause == LETRADO_CAUSE_NONE) << row.amount << " at " << row.places;
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    const int written = LetradoSpellInto(buffer, sizeof buffer, row.amount, row.places);
    // This must come before the comparison with the row's cause: 0.5 at 25 places has the cause
    // none, yet the buffer call returns places-range.
    if (PlacesOutOfRange(row.places)) {
      EXPECT_EQ(written, -LETRADO_CAUSE_PLACES_RANGE) << row.amount << " at " << row.places;
      EXPECT_STREQ(buffer, "") << row.amount;
      continue;
    }
    EXPECT_EQ(written, spelled ? static_cast<int>(text.size()) : -row.cause) << row.amount;
    if (spelled) {
      EXPECT_EQ(std::string(buffer), text) << row.amount;
    }
  }
}

// The same over random amounts of every kind (any bit pattern, cheque
// cents, any magnitude up to past 10^39, negative ones) at random places
// (some out of 0..20, which the buffer call refuses): the cause is the
// export's NULL, and the buffer's bytes are its text, also in a buffer of
// just the text's size, where the room the core asks for does not fit.
TEST(MoneyCauses, TheCoreBufferCallIsTheExportOverRandomAmounts) {
  // The fixed seed makes a failure repeatable with the same standard library. The engine's output
  // is set by the C++ standard but the distributions' algorithms are not, so another library may
  // draw other amounts.
  std::mt19937_64 random(20261225);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Of the 27 values drawn, 21 are in range; -2, -1 and 21 to 24 are the ones the buffer call
  // refuses.
  std::uniform_int_distribution<int> places(-2, 24);
  for (int i = 0; i < 100000; ++i) {
    double amount;
    switch (i % 4) {
      case 0: {
        // Any 64 bits make a double, so this branch can also give NaNs, infinities and subnormal
        // values. The copy through memcpy avoids reading an integer object as a double.
        const std::uint64_t bits = random();
        std::memcpy(&amount, &bits, sizeof amount);
        break;
      }
      case 1:
        // A whole number of cents from 10^2 up to 10^10, divided by 100: a draw of 0.25 gives 10^4
        // cents, or 100.00.
        amount = std::floor(std::pow(10.0, 2 + 8 * unit(random))) / 100;
        break;
      default:
        // The exponent runs from -4 to 42, so some amounts pass 10^39 and reach the too-large
        // cause. Half of the rounds come here.
        amount = unit(random) * std::pow(10.0, -4 + 46 * unit(random));
        break;
    }
    // Three and four share no factor, so every kind of amount gets its share of negative values.
    if (i % 3 == 0) amount = -amount;
    const int p = places(random);
    std::string text;
    const bool spelled = ReadMoneyResult(TranslateNumberToWords(amount, p), &text);
    const int cause = LetradoCoreCause(amount, p);
    // An assertion ends the test at the first mismatch, where an expectation could print up to
    // 100000 of them.
    ASSERT_EQ(cause == LETRADO_CAUSE_NONE, spelled) << amount << " at " << p;
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    const int length = static_cast<int>(text.size());
    if (PlacesOutOfRange(p)) {
      // The range of the places is reported ahead of any fault in the amount, so even a NaN gets
      // places-range here.
      ASSERT_EQ(LetradoSpellInto(buffer, sizeof buffer, amount, p), -LETRADO_CAUSE_PLACES_RANGE)
          << amount << " at " << p;
      ASSERT_STREQ(buffer, "") << amount << " at " << p;
      continue;
    }
    ASSERT_EQ(LetradoSpellInto(buffer, sizeof buffer, amount, p), spelled ? length : -cause)
        << amount << " at " << p;
    // This holds for refused amounts too: text is declared anew in each round, so the buffer must
    // then be empty.
    ASSERT_EQ(std::string(buffer), text) << amount << " at " << p;
    if (spelled) {
      ASSERT_EQ(LetradoSpellInto(buffer, length + 1, amount, p), length) << amount << " at " << p;
      ASSERT_EQ(std::string(buffer), text) << amount << " at " << p;
    }
  }
}

// The buffer calls write the whole text or nothing: a buffer one byte short
// of the text and its NUL gets the cause and an empty string.
TEST(MoneyCauses, ABufferTooSmallGetsNoPartOfTheText) {
  char buffer[64];
  const int length = LetradoSpellMoneyInto(buffer, sizeof buffer, "21", "MXN", 0, nullptr);
  // The accented letter is one byte by default, which makes the text 26 bytes long. A size of 27
  // therefore succeeds below and 26 fails for want of the NUL.
  ASSERT_EQ(length, static_cast<int>(std::strlen("veinti\xFAn pesos 00/100 M.N.")));
  EXPECT_EQ(LetradoSpellMoneyInto(buffer, length + 1, "21", "MXN", 0, nullptr), length);
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(LetradoSpellMoneyInto(buffer, length, "21", "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(buffer[0], '\0');
  // The second byte is untouched, which shows that no part of the text was written and then cut
  // off by the NUL.
  EXPECT_EQ(buffer[1], 'x');
  // A null buffer is refused whatever size is claimed for it.
  EXPECT_EQ(LetradoSpellMoneyInto(nullptr, 100, "21", "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(LetradoSpellMoneyInto(buffer, 0, "21", "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(LetradoSpellMoneyDoubleInto(buffer, 5, 21.0, "MXN", 0, nullptr),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  const int core = LetradoSpellInto(buffer, sizeof buffer, 21.0, 2);
  ASSERT_EQ(core, static_cast<int>(std::strlen("veintiuno 00 / 100")));
  // The successful call above left a letter here, so the marker is put back before the next
  // refusal is checked. That text is 18 bytes, and a buffer of 18 has no room for its NUL.
  buffer[1] = 'x';
  EXPECT_EQ(LetradoSpellInto(buffer, core, 21.0, 2), -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');
  // The longest texts fit LETRADO_MONEY_MAX_TEXT_SIZE with room: 39 digits
  // of long words in UTF-8 capitals, the cents in words and a form of 200
  // bytes.
  const std::string form =
      "{words} {noun} {cents words}" + std::string(LETRADO_MONEY_MAX_FORM_LENGTH - 28, 'x');
  char large[LETRADO_MONEY_MAX_TEXT_SIZE];
  // Each group 474 reads "cuatrocientos setenta y cuatro", 30 characters, and there are 13 groups,
  // so the digits alone give 390 before the scale words and the form's padding. A refusal would be
  // negative and fail the comparison as well.
  EXPECT_GT(LetradoSpellMoneyInto(large, sizeof large, "474474474474474474474474474474474474474.77",
                                  "GBP", LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8, form.c_str()),
            600);
  // The cause of the call comes before the buffer's.
  EXPECT_EQ(LetradoSpellMoneyInto(buffer, 0, "x", "MXN", 0, nullptr),
            -LETRADO_CAUSE_MALFORMED_AMOUNT);
}

TEST(MoneyCauses, EveryCodeHasANameAndAMessage) {
  std::set<std::string> names;
  // The codes run from 0 to COUNT - 1 without gaps, so a code added without a name or message
  // fails here.
  for (int code = 0; code < LETRADO_CAUSE_COUNT; ++code) {
    const char* name = LetradoCauseName(code);
    const char* text = LetradoCauseText(code);
    // This has to stop the test, since the lines below read through the pointer.
    ASSERT_NE(name, nullptr) << code;
    ASSERT_NE(text, nullptr) << code;
    // The insertion reports false when the name is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(names.insert(name).second) << "two codes are named " << name;
    EXPECT_GT(std::strlen(text), 10u) << name;
    for (const char* c = name; *c != '\0'; ++c) {
      EXPECT_TRUE((*c >= 'a' && *c <= 'z') || *c == '-') << name;
    }
  }
  EXPECT_EQ(LetradoCauseName(-1), nullptr);
  // COUNT is the first value past the codes, so this checks the upper edge of the lookup.
  EXPECT_EQ(LetradoCauseName(LETRADO_CAUSE_COUNT), nullptr);
  EXPECT_EQ(LetradoCauseText(LETRADO_CAUSE_COUNT), nullptr);
  // The loop above would still pass if two names changed places; these fixed pairs tie a code to
  // its name.
  EXPECT_STREQ(LetradoCauseName(LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES), "cheque-too-many-lines");
  EXPECT_STREQ(LetradoCauseName(LETRADO_CAUSE_OUT_OF_MEMORY), "out-of-memory");
}

// The messages that name a limit name the header's: a changed macro
// changes its message.
TEST(MoneyCauses, TheMessagesNameTheHeadersLimits) {
  // The characters around most limits keep a number from matching inside a longer one, as 100
  // would within 1000.
  const struct {
    int cause;
    std::string limit;
  } rows[] = {
      {LETRADO_CAUSE_AMOUNT_TOO_LONG, " " + std::to_string(LETRADO_MONEY_MAX_AMOUNT_LENGTH) + " "},
      {LETRADO_CAUSE_TOO_LARGE, "10^" + std::to_string(LETRADO_MONEY_MAX_INTEGRAL_DIGITS) + " "},
      {LETRADO_CAUSE_FORM_TOO_LONG, " " + std::to_string(LETRADO_MONEY_MAX_FORM_LENGTH) + " "},
      {LETRADO_CAUSE_CHEQUE_LAYOUT, "1.." + std::to_string(LETRADO_CHEQUE_MAX_WIDTH) + ","},
      {LETRADO_CAUSE_CHEQUE_LAYOUT, "1.." + std::to_string(LETRADO_CHEQUE_MAX_LINES) + ","},
      {LETRADO_CAUSE_PLACES_RANGE, "0.." + std::to_string(LETRADO_MAX_PLACES)},
      {LETRADO_CAUSE_ORDINAL_RANGE, "1.." + std::to_string(LETRADO_ORDINAL_MAX)},
  };
  for (const auto& row : rows) {
    const std::string text = LetradoCauseText(row.cause);
    EXPECT_NE(text.find(row.limit), std::string::npos) << text << " lacks \"" << row.limit << "\"";
  }
}

// The currency list: every code is known, and the codes known are in it
// (tried against every three upper-case letters).
TEST(MoneyCauses, TheCurrencyListIsTheKnownCodes) {
  const std::string list = LetradoMoneyCurrencies();
  std::set<std::string> listed;
  // Each entry is three letters and a space, except the last, which has no space after it. In "MXN
  // USD", 7 bytes long, the step at 0 checks byte 3 for a space, and the step at 4 finds 7 < 7
  // false and checks nothing.
  for (std::size_t at = 0; at < list.size(); at += 4) {
    listed.insert(list.substr(at, 3));
    if (at + 3 < list.size()) {
      EXPECT_EQ(list[at + 3], ' ') << list;
    }
  }
  EXPECT_EQ(list.substr(0, 12), "MXN USD EUR ");
  EXPECT_EQ(list.substr(list.size() - 7), "PAB VED");
  // Zero-initialised, so the fourth byte stays NUL and the array is a proper string in every
  // round.
  char code[4] = {};
  for (code[0] = 'A'; code[0] <= 'Z'; ++code[0]) {
    for (code[1] = 'A'; code[1] <= 'Z'; ++code[1]) {
      for (code[2] = 'A'; code[2] <= 'Z'; ++code[2]) {
        // The whole amount 1 with no options and no form leaves the currency as the one thing that
        // can be refused.
        const bool known = LetradoMoneyCause("1", code, 0, nullptr) == LETRADO_CAUSE_NONE;
        // The equality checks both directions over all 17576 codes: a listed code that is unknown
        // fails, and so does a known code that is not listed.
        EXPECT_EQ(known, listed.count(code) == 1) << code;
      }
    }
  }
}

}  // namespace
