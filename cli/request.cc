#include "request.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>
#include <system_error>
#include <vector>

#include "letrado.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// Far beyond the exponent of any double, yet small enough that adding a
// digit count (or four times one) to it cannot overflow a long long.
constexpr long long ExponentCap = 1'000'000'000'000LL;

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits of a number as written: integral digits, fraction digits and
// the exponent (decimal or binary), before any rounding.
struct Numeral {
  std::string_view integral;
  std::string_view fraction;
  long long exponent = 0;
};

bool Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return false;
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
  const auto isDigit = hex ? IsHexDigit : IsDecimalDigit;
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

std::optional<double> ParseAmount(std::string_view text, std::string* error) {
  if (text.empty()) {
    Fail(error, "empty amount");
    return std::nullopt;
  }
  std::string_view body = text;
  const bool negative = body.front() == '-';
  if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
  const double sign = negative ? -1.0 : 1.0;

  if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity")) {
    return sign * std::numeric_limits<double>::infinity();
  }
  if (EqualsIgnoringCase(body, "nan")) {
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
  }

  const bool hex = body.size() >= 2 && body[0] == '0' && LowerAscii(body[1]) == 'x';
  if (hex) body.remove_prefix(2);
  Numeral numeral;
  if (!ScanNumeral(text, body, hex, &numeral, error)) return std::nullopt;

  const std::string digits = hex ? std::string(body) : ExactPathNumeral(numeral);
  double magnitude = 0.0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, status] = std::from_chars(
      digits.data(), end, magnitude, hex ? std::chars_format::hex : std::chars_format::general);
  if (status == std::errc::result_out_of_range) {
    if (LeadingOrder(numeral, hex) >= 0) {
      Fail(error, "too large for a double (write inf to mean infinity)");
      return std::nullopt;
    }
    return sign * 0.0;
  }
  if (status != std::errc() || stop != end) {
    Fail(error, "not a number");
    return std::nullopt;
  }
  return sign * magnitude;
}

std::optional<int> ParsePlaces(std::string_view text, std::string* error) {
  if (text.empty()) {
    Fail(error, "empty places");
    return std::nullopt;
  }
  const std::string range =
      "places must be a whole number from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES);
  const bool hasSign = text.front() == '+' || text.front() == '-';
  const std::string_view digits = hasSign ? text.substr(1) : text;
  const bool allDigits =
      !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDecimalDigit);
  if (!allDigits) {
    Fail(error, range + ", such as 2");
    return std::nullopt;
  }
  if (hasSign) {
    Fail(error, range + ", written without a sign");
    return std::nullopt;
  }
  if (digits.size() > 1 && digits.front() == '0') {
    Fail(error, range + ", written without leading zeros");
    return std::nullopt;
  }
  // Three digits are already beyond the largest places, and stop the value
  // from growing with the length of the field.
  int places = 0;
  for (const char digit : digits.substr(0, 3)) places = places * 10 + (digit - '0');
  if (places > LETRADO_MAX_PLACES) {
    Fail(error, "places must be from 0 to " LETRADO_CLI_TEXT(LETRADO_MAX_PLACES));
    return std::nullopt;
  }
  return places;
}

namespace {

// 10^places; every power up to 10^22 is exact in a double.
double ScaleOf(int places) {
  double power = 1.0;
  for (int i = 0; i < places; ++i) power *= 10.0;
  return power;
}

// The double nearest 10^39 (the first integral part with more digits than
// the library words) lies below it and is still spelled in full; any
// integral part above it is 10^39 or more.
constexpr double LargestSpellable = LETRADO_CLI_POWER_OF_TEN(LETRADO_MAX_INTEGRAL_DIGITS);

}  // namespace

const char* NullResultCause(double amount, int places) {
  if (std::isnan(amount)) return "not a number";
  if (std::isinf(amount)) return "infinite";
  const double scale = ScaleOf(std::clamp(places, 0, LETRADO_MAX_PLACES));
  const double scaled = std::fabs(amount) * scale;
  if (!std::isfinite(scaled)) return "the amount times 10^places overflows";
  const double integral = std::floor(std::floor(scaled + 0.5) / scale);
  if (integral > LargestSpellable)
    return "too large to spell (10^" LETRADO_CLI_TEXT(LETRADO_MAX_INTEGRAL_DIGITS) " or more)";
  return "out of memory";
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > begin) fields.push_back(line.substr(begin, at - begin));
  }
  return fields;
}

// A field that reads as the thousands group of an amount written with
// blanks: "000" in "1 000", "345.50" in "12 345.50".
bool LooksLikeThousandsGroup(std::string_view field) {
  if (field.size() < 3 || !IsDecimalDigit(field[0]) || !IsDecimalDigit(field[1]) ||
      !IsDecimalDigit(field[2])) {
    return false;
  }
  return field.size() == 3 || field[3] == '.' || field[3] == ',';
}

constexpr const char ThousandsQuestion[] =
    "; were thousands written with a blank? write 1000, not 1 000";

}  // namespace

std::optional<Request> ParseOperands(std::string_view amountText,
                                     std::optional<std::string_view> placesText, int defaultPlaces,
                                     std::string* error) {
  std::string reason;
  const std::optional<double> amount = ParseAmount(amountText, &reason);
  if (!amount) {
    *error = "bad amount \"" + PrintableText(amountText) + "\": " + reason;
    return std::nullopt;
  }
  Request request{*amount, defaultPlaces};
  if (placesText) {
    const std::optional<int> places = ParsePlaces(*placesText, &reason);
    if (!places) {
      *error = "bad places \"" + PrintableText(*placesText) + "\": " + reason;
      if (LooksLikeThousandsGroup(*placesText)) *error += ThousandsQuestion;
      return std::nullopt;
    }
    request.places = *places;
  }
  return request;
}

std::optional<Request> ParseRequest(std::string_view line, int defaultPlaces, std::string* error) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.empty()) {
    *error = "empty line (expected AMOUNT [PLACES])";
    return std::nullopt;
  }
  if (fields.size() > 2) {
    *error = "more than two fields (expected AMOUNT [PLACES])";
    if (LooksLikeThousandsGroup(fields[1])) *error += ThousandsQuestion;
    return std::nullopt;
  }
  const std::optional<std::string_view> places =
      fields.size() == 2 ? std::optional<std::string_view>(fields[1]) : std::nullopt;
  return ParseOperands(fields[0], places, defaultPlaces, error);
}

std::optional<std::string> SpellRequest(const Request& request, const Speller& speller,
                                        std::string* error) {
  std::optional<std::string> words = speller(request.amount, request.places);
  if (!words) {
    *error = std::string("cannot be spelled: ") + NullResultCause(request.amount, request.places);
  }
  return words;
}

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller) {
  BatchOutcome outcome;
  std::string line;
  std::string error;
  for (;;) {
    LineReader::Status status = LineReader::Status::End;
    try {
      status = lines.Next(&line);
    } catch (const std::bad_alloc&) {
      // The reader keeps one line of a fixed size; only its first use can
      // ask for memory, and without it no line can be read at all.
      std::fprintf(errors, "letrado: line %lld: out of memory\n", outcome.lines + 1);
      ++outcome.badLines;
      break;
    }
    if (status == LineReader::Status::End) break;
    ++outcome.lines;
    try {
      std::optional<std::string> words;
      if (status == LineReader::Status::TooLong) {
        error = "line too long (more than " + std::to_string(lines.MaxLine()) + " bytes)";
      } else if (const std::optional<Request> request =
                     ParseRequest(line, settings.places, &error)) {
        words = SpellRequest(*request, speller, &error);
      }
      if (words) {
        output.Write(EncodeText(*words, settings.encoding));
      } else {
        ++outcome.badLines;
        const unsigned long long fullSize =
            status == LineReader::Status::TooLong ? lines.LastLength() : line.size();
        std::fprintf(errors, "letrado: line %lld: \"%s\": %s\n", outcome.lines,
                     PrintableText(line, MessageTextLimit, fullSize).c_str(), error.c_str());
      }
    } catch (const std::bad_alloc&) {
      ++outcome.badLines;
      std::fprintf(errors, "letrado: line %lld: out of memory\n", outcome.lines);
    }
    output.Write("\n");
    if (output.Stopped()) break;
  }
  return outcome;
}

}  // namespace letrado_cli
