// The causes' names and messages, and the currency list: the one place a
// host reads them from (the command, the bindings and the page ask these
// calls, or check their copies against them).
#include "letrado.h"
#include "letrado_money.h"
#include "money/currencies.h"
#include "money/named_forms.h"

// A limit macro's number as text, so that a message says what the header
// says.
#define LETRADO_NUMBER_TEXT_(number) #number
// Two steps are needed because # turns its operand into text unexpanded. Here the argument is
// expanded first, so the inner macro receives the number. With a macro N defined as 20,
// LETRADO_NUMBER_TEXT(N) gives "20", while LETRADO_NUMBER_TEXT_(N) gives "N". A limit defined as
// an expression would appear in the message as that expression.
#define LETRADO_NUMBER_TEXT(number) LETRADO_NUMBER_TEXT_(number)

namespace {

// The messages that name a limit, from the header's macro for it.
constexpr char AmountTooLongText[] = "the amount is longer than " LETRADO_NUMBER_TEXT(
    LETRADO_MONEY_MAX_AMOUNT_LENGTH) " bytes, sign and leading zeros included";
// The digit limit serves as the exponent: a whole number of n digits is below 10^n, so 10^n is the
// first one past the limit.
constexpr char TooLargeText[] = "the rounded integral part is 10^" LETRADO_NUMBER_TEXT(
    LETRADO_MONEY_MAX_INTEGRAL_DIGITS) " or more, beyond the last scale word";
constexpr char FormTooLongText[] =
    "the form is longer than " LETRADO_NUMBER_TEXT(LETRADO_MONEY_MAX_FORM_LENGTH) " bytes";
// These two are macros rather than constants because only string literals written side by side are
// joined into one by the compiler.
#define LETRADO_CHEQUE_WIDTHS "1.." LETRADO_NUMBER_TEXT(LETRADO_CHEQUE_MAX_WIDTH)
#define LETRADO_CHEQUE_LINES "1.." LETRADO_NUMBER_TEXT(LETRADO_CHEQUE_MAX_LINES)
constexpr char ChequeLayoutText[] =
    "a cheque width outside " LETRADO_CHEQUE_WIDTHS ", lines outside " LETRADO_CHEQUE_LINES
    ", or a fill that is neither 0 nor printable ASCII";
constexpr char PlacesRangeText[] =
    "the places are outside 0.." LETRADO_NUMBER_TEXT(LETRADO_MAX_PLACES);
constexpr char OrdinalRangeText[] =
    "the ordinal is outside 1.." LETRADO_NUMBER_TEXT(LETRADO_ORDINAL_MAX);

// The message of unknown-form-name, with the names from their table.
constexpr char UnknownFormNameLead[] = "a form with no '{' must be the name of a named form: ";

// The lead's sizeof counts its NUL, which is not copied, so that byte leaves room for the
// message's own NUL even if FormNamesSize counts the names alone.
struct UnknownFormNameMessage {
  char text[sizeof UnknownFormNameLead + FormNamesSize];
};

// Built during compilation, so a write past the array stops the build instead of corrupting
// memory. Neither loop writes a NUL: the message ends because message{} starts as all zeros.
constexpr UnknownFormNameMessage UnknownFormNameText = [] {
  UnknownFormNameMessage message{};
  std::size_t at = 0;
  // Stops one short of the lead's size to leave out its NUL, which would end the message before
  // the first name.
  for (std::size_t i = 0; i + 1 < sizeof UnknownFormNameLead; ++i) {
    message.text[at++] = UnknownFormNameLead[i];
  }
  for (std::size_t i = 0; FormNames.text[i] != '\0'; ++i) message.text[at++] = FormNames.text[i];
  return message;
}();

// Both pointers lead to constants that last as long as the library is loaded, which lets the
// lookups hand them out without a copy. The code repeats the row's index so that InCodeOrder can
// check it.
struct Cause {
  int code;
  const char* name;
  const char* text;
};

// A row's position is its code, since the lookups index by it. A new cause needs its row at that
// position and LETRADO_CAUSE_COUNT raised to match.
constexpr Cause Causes[] = {
    {LETRADO_CAUSE_NONE, "none", "no failure: the call gives a text"},
    {LETRADO_CAUSE_MALFORMED_AMOUNT, "malformed-amount",
     "not a decimal amount: digits with an optional minus sign and an optional point and digits"},
    {LETRADO_CAUSE_AMOUNT_TOO_LONG, "amount-too-long", AmountTooLongText},
    {LETRADO_CAUSE_NOT_A_NUMBER, "not-a-number", "the amount is not a number (NaN)"},
    {LETRADO_CAUSE_INFINITE, "infinite", "the amount is infinite"},
    {LETRADO_CAUSE_TOO_LARGE, "too-large", TooLargeText},
    {LETRADO_CAUSE_SCALED_OVERFLOW, "scaled-overflow",
     "the amount times 10^places overflows a double"},
    {LETRADO_CAUSE_UNKNOWN_CURRENCY, "unknown-currency",
     "not one of the currency codes (upper case ISO 4217), nor \"\" for the bare number"},
    {LETRADO_CAUSE_UNDEFINED_OPTION, "undefined-option", "an option bit that is not defined"},
    {LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY, "fraction-without-currency",
     "the bare number has no places: the amount must be whole"},
    {LETRADO_CAUSE_FORM_TOO_LONG, "form-too-long", FormTooLongText},
    {LETRADO_CAUSE_FORM_ENCODING, "form-encoding",
     "the form has a control byte, a byte not valid in its encoding, or with the ASCII option "
     "a character that is neither ASCII nor an accented letter it drops the accent from"},
    {LETRADO_CAUSE_FORM_UNKNOWN_FIELD, "form-unknown-field",
     "the form has a field other than {words}, {noun}, {cents} and {cents words} (or those "
     "but {cents} capitalized or in capitals: {Words}, {WORDS}), or a '{' not closed"},
    {LETRADO_CAUSE_FORM_REPEATED_FIELD, "form-repeated-field", "the form has a field twice"},
    {LETRADO_CAUSE_FORM_WORDS, "form-words",
     "the form must have {words} exactly once, outside brackets"},
    {LETRADO_CAUSE_FORM_BRACKETS, "form-brackets",
     "the form has a stray or nested bracket, or a stray '}' (write a literal one doubled)"},
    {LETRADO_CAUSE_FORM_CURRENCY, "form-currency",
     "the form has {noun} or a cents field for the bare number, or a cents field for a "
     "currency without cents"},
    {LETRADO_CAUSE_FORM_CENTS_WORDS, "form-cents-words",
     "the cents-words option with a form: the form says where the cents go"},
    {LETRADO_CAUSE_CHEQUE_TEXT, "cheque-text",
     "the cheque text is empty, has a leading, trailing or double blank, a line break, or "
     "bytes not valid in its encoding"},
    {LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG, "cheque-word-too-long",
     "a word is longer than the cheque line it falls on"},
    {LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES, "cheque-too-many-lines",
     "the words need more cheque lines than given"},
    {LETRADO_CAUSE_CHEQUE_LAYOUT, "cheque-layout", ChequeLayoutText},
    {LETRADO_CAUSE_BUFFER_TOO_SMALL, "buffer-too-small",
     "the buffer cannot hold the text and its NUL"},
    {LETRADO_CAUSE_OUT_OF_MEMORY, "out-of-memory", "memory for the text ran out"},
    {LETRADO_CAUSE_UNKNOWN_FORM_NAME, "unknown-form-name", UnknownFormNameText.text},
    {LETRADO_CAUSE_PLACES_RANGE, "places-range", PlacesRangeText},
    {LETRADO_CAUSE_CONFLICTING_OPTIONS, "conflicting-options",
     "two options that exclude each other: more than one of upper, capitalize and title, or "
     "day-first with notarial, or the core form read back (read-core) with a currency"},
    {LETRADO_CAUSE_TOO_MANY_DECIMALS, "too-many-decimals",
     "the number has more digits after the point than have words"},
    {LETRADO_CAUSE_ORDINAL_RANGE, "ordinal-range", OrdinalRangeText},
    {LETRADO_CAUSE_MALFORMED_DATE, "malformed-date",
     "not a day of the Gregorian calendar written YYYY-MM-DD, years 0001..9999"},
    {LETRADO_CAUSE_UNREADABLE_WORDS, "unreadable-words",
     "the words cannot be read as an amount from the place given on"},
    {LETRADO_CAUSE_WRONG_CURRENCY, "wrong-currency",
     "the words name a currency or cents noun that is not this currency's"},
    {LETRADO_CAUSE_WORDS_DIFFER, "words-differ",
     "the words read back to another amount than the figures"},
};

// Counted from the rows and not taken from the header, so the lookups' bound fits the array and
// the comparison with LETRADO_CAUSE_COUNT can fail.
constexpr int CauseCount = static_cast<int>(sizeof Causes / sizeof Causes[0]);

// The loop finds swapped, repeated or skipped codes: with the row of code 3 left out, index 3
// holds code 4 and the result is false.
constexpr bool InCodeOrder() {
  for (int i = 0; i < CauseCount; ++i) {
    if (Causes[i].code != i) return false;
  }
  // A row missing at the very end shifts nothing, so only the count shows it.
  return CauseCount == LETRADO_CAUSE_COUNT;
}
static_assert(InCodeOrder(), "a cause is missing from the table or out of its code's place");

}  // namespace

extern "C" {

// The lower bound matters because the code is signed: -1 is below CauseCount and would read before
// the table. Null means a code with no row, since LETRADO_CAUSE_NONE has a name of its own. The
// caller must not free the result.
LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoCauseName(int cause) {
  return cause >= 0 && cause < CauseCount ? Causes[cause].name : nullptr;
}

// Accepts the same codes as LetradoCauseName, so a code has either both a name and a message or
// neither. A host must test for null before printing what it gets for a code it did not receive
// from the library.
LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoCauseText(int cause) {
  return cause >= 0 && cause < CauseCount ? Causes[cause].text : nullptr;
}

LETRADO_MONEY_API const char* LETRADO_MONEY_CALL LetradoMoneyCurrencies(void) {
  return CurrencyCodes();
}

}  // extern "C"
