#include "money_request.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "letrado.h"
#include "letrado_money.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// -?[0-9]+(\.[0-9]+)?, the one form SpellMoney reads.
bool IsMoneyNumeral(std::string_view text) {
  std::size_t at = 0;
  const std::size_t end = text.size();
  if (at < end && text[at] == '-') ++at;
  const std::size_t integral = at;
  while (at < end && IsDecimalDigit(text[at])) ++at;
  if (at == integral) return false;
  if (at == end) return true;
  if (text[at] != '.') return false;
  const std::size_t fraction = ++at;
  while (at < end && IsDecimalDigit(text[at])) ++at;
  return at > fraction && at == end;
}

// What the money form wants instead of a text that the core form reads but
// SpellMoney does not: a "+", an exponent, a lone "." at either end, an
// infinity or NaN.
std::string MoneyFormReason(std::string_view text) {
  const std::string_view body = text.substr(text.front() == '+' || text.front() == '-' ? 1 : 0);
  if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity") ||
      EqualsIgnoringCase(body, "nan")) {
    return "not an amount of money (write digits, as 1234.56)";
  }
  if (text.front() == '+') return "no \"+\" sign with --currency (write the amount without it)";
  if (body.find_first_of("eE") != std::string_view::npos) {
    return "no exponent with --currency (write all the digits)";
  }
  const std::string sign = text.front() == '-' ? "-" : "";
  if (body.front() == '.') {
    return "no digit before the \".\" (write " + sign + "0" + PrintableText(body, 40) + ")";
  }
  if (body.back() == '.') {
    return "no digit after the \".\" (write " + PrintableText(text.substr(0, text.size() - 1), 40) +
           ")";
  }
  return "not an amount of money (write digits, as 1234.56)";
}

bool IsHexadecimal(std::string_view text) {
  const std::string_view body = text.substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
  return body.size() >= 2 && body[0] == '0' && LowerAscii(body[1]) == 'x';
}

constexpr const char TooLongReason[] = "more than " LETRADO_CLI_TEXT(
    LETRADO_MONEY_MAX_AMOUNT_TEXT) " characters (the sign and leading zeros count)";

bool BadAmount(std::string_view text, const std::string& reason, std::string* error) {
  *error = "bad amount \"" + PrintableText(text) + "\": " + reason;
  return false;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::string PlacesFieldReason(std::string_view places) {
  std::string reason = "a places field \"" + PrintableText(places) +
                       "\" is not taken with --currency (the currency sets the places)";
  if (LooksLikeThousandsGroup(places)) reason += ThousandsQuestion;
  return reason;
}

bool CheckCurrency(const MoneySettings& settings, const MoneySpeller& speller, std::string* error) {
  std::string words;
  if (speller("0", settings.currency.c_str(), settings.options, &words)) return true;
  // The bare number is always known: when even it has no words, the
  // library could not allocate its text.
  if (!speller("0", "", 0, &words)) throw std::bad_alloc();
  *error = "unknown currency \"" + PrintableText(settings.currency) + "\"";
  const std::string upper = UpperAscii(settings.currency);
  if (upper != settings.currency && speller("0", upper.c_str(), settings.options, &words)) {
    *error += " (codes are upper case: \"" + upper + "\")";
  }
  return false;
}

bool ReadMoneyAmount(std::string_view text, std::string* error) {
  if (IsMoneyNumeral(text)) {
    if (text.size() <= LETRADO_MONEY_MAX_AMOUNT_TEXT) return true;
    return BadAmount(text, TooLongReason, error);
  }
  if (IsHexadecimal(text)) {
    return BadAmount(
        text, "a hexadecimal amount is not taken with --currency (write it in decimal)", error);
  }
  std::string reason;
  double amount = 0.0;
  if (!ParseAmount(text, &amount, &reason)) return BadAmount(text, reason, error);
  return BadAmount(text, MoneyFormReason(text), error);
}

bool ParseMoneyOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                        std::string* error) {
  if (!ReadMoneyAmount(amountText, error)) return false;
  if (placesText) {
    *error = PlacesFieldReason(*placesText);
    return false;
  }
  return true;
}

std::string MoneyNullCause(std::string_view text, const MoneySettings& settings,
                           const MoneySpeller& speller) {
  const std::string_view magnitude = text.substr(text.front() == '-' ? 1 : 0);
  const std::size_t point = magnitude.find('.');
  std::string_view integral = magnitude.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : magnitude.substr(point + 1);
  const bool fractional = fraction.find_first_not_of('0') != std::string_view::npos;
  if (settings.currency.empty() && fractional) {
    return "the bare number (--currency \"\") has no words for a fraction";
  }
  integral.remove_prefix(std::min(integral.find_first_not_of('0'), integral.size()));
  const std::string tooLarge =
      "too large to spell (10^" LETRADO_CLI_TEXT(LETRADO_MAX_INTEGRAL_DIGITS) " or more)";
  if (integral.size() > LETRADO_MAX_INTEGRAL_DIGITS) return tooLarge;
  if (integral.size() == LETRADO_MAX_INTEGRAL_DIGITS && fractional &&
      integral.find_first_not_of('9') == std::string_view::npos) {
    // Only the rounding to the currency's places can carry 39 nines to
    // 10^39; the nines alone are spelled when memory is there.
    const std::string nines(LETRADO_MAX_INTEGRAL_DIGITS, '9');
    std::string words;
    if (speller(nines.c_str(), settings.currency.c_str(), settings.options, &words)) {
      return "too large to spell (10^" LETRADO_CLI_TEXT(
          LETRADO_MAX_INTEGRAL_DIGITS) " or more once rounded to the currency's places)";
    }
  }
  return "out of memory";
}

bool SpellMoneyRequest(std::string_view text, const MoneySettings& settings,
                       const MoneySpeller& speller, std::string* words, std::string* error) {
  // The text is at most LETRADO_MONEY_MAX_AMOUNT_TEXT bytes (ReadMoneyAmount).
  char amount[LETRADO_MONEY_MAX_AMOUNT_TEXT + 1];
  const std::size_t size = std::min(text.size(), sizeof amount - 1);
  std::memcpy(amount, text.data(), size);
  amount[size] = '\0';
  if (speller(amount, settings.currency.c_str(), settings.options, words)) return true;
  *error = "cannot be spelled: " + MoneyNullCause(text, settings, speller);
  return false;
}

bool AnswerMoneyLine(std::string_view line, const MoneySettings& settings,
                     const MoneySpeller& speller, std::string* words, std::string* error) {
  // AMOUNT and a PLACES field: refused, a bad amount named first.
  Operands operands;
  return SplitOperands(line,
                       {"empty line (expected AMOUNT)",
                        "more than one field (expected AMOUNT alone with --currency)"},
                       &operands, error) &&
         ParseMoneyOperands(operands.amount, operands.second, error) &&
         SpellMoneyRequest(operands.amount, settings, speller, words, error);
}

BatchOutcome RunMoneyBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const MoneySettings& settings,
                           const MoneySpeller& speller) {
  return AnswerLines(
      lines, output, errors, encoding,
      [&settings, &speller](std::string_view line, std::string* words, std::string* error) {
        return AnswerMoneyLine(line, settings, speller, words, error);
      });
}

}  // namespace letrado_cli
