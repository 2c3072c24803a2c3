#include "numeral.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

#include "letrado.h"
#include "printable.h"

namespace letrado_cli {

bool Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return false;
}

namespace {

// Far beyond the exponent of any double, yet small enough that adding a
// digit count (or four times one) to it cannot overflow a long long.
constexpr long long ExponentCap = 1'000'000'000'000LL;

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a "," in a number means to the person who wrote it: a thousands
// separator ("1,000.50", "1,000,000", "1.000,50") or a decimal comma
// ("12,50"); "1,000" may be either. The reason shows the number as the
// command reads it.
std::string CommaReason(std::string_view body) {
  const std::string decimalComma = "use \".\" as the decimal point, not \",\"";
  const std::size_t comma = body.find(',');
  const std::size_t point = body.find('.');
  const bool severalCommas = body.find(',', comma + 1) != std::string_view::npos;
  std::string plain;
  if (severalCommas || (point != std::string_view::npos && point > comma)) {
    for (const char c : body) {
      if (c != ',') plain += c;
    }
    return "thousands separators are not accepted (write " + PrintableText(plain, 40) + ")";
  }
  if (point != std::string_view::npos) {
    for (const char c : body) {
      if (c != '.') plain += c == ',' ? '.' : c;
    }
    return "thousands separators are not accepted, and " + decimalComma + " (write " +
           PrintableText(plain, 40) + ")";
  }
  const std::string_view after = body.substr(comma + 1);
  if (after.size() == 3 && std::all_of(after.begin(), after.end(), IsDecimalDigit)) {
    return decimalComma + "; thousands separators are not accepted either";
  }
  return decimalComma;
}

// Whether the text from a "," on is made of digits, "," and "." only, as
// a number written with a comma is.
bool OnlyNumberMarks(std::string_view rest) {
  return std::all_of(rest.begin(), rest.end(),
                     [](char c) { return IsDecimalDigit(c) || c == ',' || c == '.'; });
}

// Checks that `body` (the field `written` after its sign and any "0x") is
// exactly digits [. digits] [exponent], and splits it into a Numeral.
bool ScanNumeral(std::string_view written, std::string_view body, bool hex, Numeral* numeral,
                 std::string* error) {
  // Chosen once, not called through a pointer for every digit.
  const auto isDigit = [hex](char c) { return hex ? IsHexDigit(c) : IsDecimalDigit(c); };
  std::size_t at = 0;
  while (at < body.size() && isDigit(body[at])) ++at;
  numeral->integral = body.substr(0, at);
  const bool hasPoint = at < body.size() && body[at] == '.';
  if (hasPoint) {
    const std::size_t fractionBegin = ++at;
    while (at < body.size() && isDigit(body[at])) ++at;
    numeral->fraction = body.substr(fractionBegin, at - fractionBegin);
  }
  if (numeral->integral.empty() && numeral->fraction.empty()) {
    if (at < body.size() && body[at] == ',') return Fail(error, CommaReason(written));
    return Fail(error, hex ? "no hexadecimal digits" : "not a number");
  }
  const char exponentLetter = hex ? 'p' : 'e';
  if (at < body.size() && LowerAscii(body[at]) == exponentLetter) {
    ++at;
    bool negative = false;
    if (at < body.size() && (body[at] == '+' || body[at] == '-')) negative = body[at++] == '-';
    const std::size_t digitsBegin = at;
    long long magnitude = 0;
    for (; at < body.size() && IsDecimalDigit(body[at]); ++at) {
      magnitude = std::min(ExponentCap, magnitude * 10 + (body[at] - '0'));
    }
    if (at == digitsBegin) return Fail(error, "the exponent has no digits");
    numeral->exponent = negative ? -magnitude : magnitude;
  }
  if (at == body.size()) return true;

  const std::string rest = PrintableText(body.substr(at), 12);
  if (body.find(',', at) != std::string_view::npos && OnlyNumberMarks(body.substr(at))) {
    return Fail(error, CommaReason(written));
  }
  if (body[at] == '.' && hasPoint) return Fail(error, "more than one \".\" (at \"" + rest + "\")");
  return Fail(error, "unexpected characters \"" + rest + "\" after the number");
}

// The power of the base (10, or 2 for hex) of the leading non-zero digit.
// Only its sign matters: a numeral out of a double's range is either far
// above 1 (overflow) or far below it (underflow).
long long LeadingOrder(const Numeral& numeral, bool hex) {
  const long long digitWeight = hex ? 4 : 1;
  const auto integralCount = static_cast<long long>(numeral.integral.size());
  const std::size_t firstIntegral = numeral.integral.find_first_not_of('0');
  if (firstIntegral != std::string_view::npos) {
    return digitWeight * (integralCount - 1 - static_cast<long long>(firstIntegral)) +
           numeral.exponent;
  }
  const std::size_t firstFraction = numeral.fraction.find_first_not_of('0');
  return -digitWeight * (static_cast<long long>(firstFraction) + 1) + numeral.exponent;
}

// The decimal numeral again, with twenty zeros more in its fraction. The
// libstdc++ of 32-bit x86 (the i686 Windows build among them) turns a
// decimal of up to 19 digits with a small exponent into one product in x87
// extended precision, rounded twice, which is one ulp off now and then
// ("4074726203.18628e20"). More than 19 digits send every numeral down its
// exact big-integer path instead, on every platform alike.
std::string ExactPathNumeral(const Numeral& numeral) {
  constexpr std::size_t ExtraZeros = 20;
  std::string text;
  text.reserve(numeral.integral.size() + numeral.fraction.size() + ExtraZeros + 16);
  text.append(numeral.integral).append(".").append(numeral.fraction).append(ExtraZeros, '0');
  if (numeral.exponent != 0) text.append("e").append(std::to_string(numeral.exponent));
  return text;
}

}  // namespace

bool ReadAmountField(std::string_view text, AmountField* field, std::string* error) {
  if (text.empty()) return Fail(error, "empty amount");
  std::string_view body = text;
  field->negative = body.front() == '-';
  if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
  const double sign = field->negative ? -1.0 : 1.0;

  if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity")) {
    field->value = sign * std::numeric_limits<double>::infinity();
    return true;
  }
  if (EqualsIgnoringCase(body, "nan")) {
    field->value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
    return true;
  }

  const bool hex = body.size() >= 2 && body[0] == '0' && LowerAscii(body[1]) == 'x';
  if (hex) body.remove_prefix(2);
  if (!ScanNumeral(text, body, hex, &field->numeral, error)) return false;
  if (!hex) {
    field->decimal = true;
    return true;
  }
  double magnitude = 0.0;
  const char* const end = body.data() + body.size();
  const auto [stop, status] = std::from_chars(body.data(), end, magnitude, std::chars_format::hex);
  if (status == std::errc::result_out_of_range) {
    if (LeadingOrder(field->numeral, true) >= 0) {
      return Fail(error, "too large for a double (write inf to mean infinity)");
    }
    magnitude = 0.0;
  } else if (status != std::errc() || stop != end) {
    return Fail(error, "not a number");
  }
  field->value = sign * magnitude;
  return true;
}

bool DecimalText(const AmountField& field, int places, std::string* text) {
  const Numeral& numeral = field.numeral;
  const auto integralSize = static_cast<long long>(numeral.integral.size());
  const long long size = integralSize + static_cast<long long>(numeral.fraction.size());
  // The digits as one run, integral then fraction, zeros on either side.
  const auto digit = [&](long long i) {
    if (i < 0 || i >= size) return '0';
    return i < integralSize ? numeral.integral[static_cast<std::size_t>(i)]
                            : numeral.fraction[static_cast<std::size_t>(i - integralSize)];
  };
  long long first = 0;
  while (first < size && digit(first) == '0') ++first;
  if (first == size) {
    *text = "0";
    return true;
  }
  // How many digits of the run come before the point; the exponent is
  // capped far below a long long's range.
  const long long point = integralSize + numeral.exponent;
  if (point - first > LETRADO_MAX_INTEGRAL_DIGITS + 1) return false;
  text->assign(field.negative ? "-" : "");
  if (first >= point) *text += '0';
  for (long long i = first; i < point; ++i) *text += digit(i);
  const long long decisive = point + places + 1;
  *text += '.';
  for (long long i = point; i < decisive; ++i) *text += digit(i);
  for (long long i = std::max(decisive, first); i < size; ++i) {
    if (digit(i) != '0') {
      *text += '1';
      break;
    }
  }
  return true;
}

bool NearestDouble(const Numeral& numeral, double* magnitude) {
  const std::string digits = ExactPathNumeral(numeral);
  const char* const end = digits.data() + digits.size();
  const auto [stop, status] = std::from_chars(digits.data(), end, *magnitude);
  if (status == std::errc::result_out_of_range) {
    if (LeadingOrder(numeral, false) >= 0) return false;
    *magnitude = 0.0;
  }
  return true;
}

bool ParseAmount(std::string_view text, double* amount, std::string* error) {
  AmountField field;
  if (!ReadAmountField(text, &field, error)) return false;
  if (!field.decimal) {
    *amount = field.value;
    return true;
  }
  double magnitude = 0.0;
  if (!NearestDouble(field.numeral, &magnitude)) {
    return Fail(error, "too large for a double (write inf to mean infinity)");
  }
  *amount = field.negative ? -magnitude : magnitude;
  return true;
}

bool ParsePlaces(std::string_view text, int* places, std::string* error) {
  if (text.empty()) return Fail(error, "empty places");
  const std::string range =
      "places must be a whole number from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES);
  const bool hasSign = text.front() == '+' || text.front() == '-';
  const std::string_view digits = hasSign ? text.substr(1) : text;
  const bool allDigits =
      !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDecimalDigit);
  if (!allDigits) return Fail(error, range + ", such as 2");
  if (hasSign) return Fail(error, range + ", written without a sign");
  if (digits.size() > 1 && digits.front() == '0') {
    return Fail(error, range + ", written without leading zeros");
  }
  // Three digits are already beyond the largest places, and stop the value
  // from growing with the length of the field.
  int value = 0;
  for (const char digit : digits.substr(0, 3)) value = value * 10 + (digit - '0');
  if (value > LETRADO_MAX_PLACES) {
    return Fail(error, "places must be from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES));
  }
  *places = value;
  return true;
}

bool PlacesOutOfRange(std::string_view text, int* places) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDecimalDigit)) return false;
  if (digits.size() > 1 && digits.front() == '0') return false;
  long long value = 0;
  for (const char digit : digits) {
    value = std::min<long long>(value * 10 + (digit - '0'), 1LL << 32);
  }
  value = negative ? -value : value;
  if (value >= 0 && value <= LETRADO_MAX_PLACES) return false;
  *places = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
  return true;
}

}  // namespace letrado_cli
