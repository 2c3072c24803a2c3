#include "request.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <system_error>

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

namespace {

// An AMOUNT field taken apart: its sign, and either its decimal numeral or
// the double it names exactly (a hexadecimal literal, an infinity, NaN).
struct AmountField {
  bool negative = false;
  bool decimal = false;
  Numeral numeral;
  double value = 0.0;  // with its sign; for a decimal, not yet known
};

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

// The double nearest a decimal numeral's magnitude, or nothing when it
// rounds past the largest double.
std::optional<double> NearestDouble(const Numeral& numeral) {
  const std::string digits = ExactPathNumeral(numeral);
  double magnitude = 0.0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, status] = std::from_chars(digits.data(), end, magnitude);
  if (status == std::errc::result_out_of_range) {
    if (LeadingOrder(numeral, false) >= 0) return std::nullopt;
    return 0.0;
  }
  return magnitude;
}

}  // namespace

std::optional<double> ParseAmount(std::string_view text, std::string* error) {
  AmountField field;
  if (!ReadAmountField(text, &field, error)) return std::nullopt;
  if (!field.decimal) return field.value;
  const std::optional<double> magnitude = NearestDouble(field.numeral);
  if (!magnitude) {
    Fail(error, "too large for a double (write inf to mean infinity)");
    return std::nullopt;
  }
  return field.negative ? -*magnitude : *magnitude;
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

// 10^places for every place count; every power up to 10^22 is exact in a
// double, so the products below are too.
constexpr auto Scales = [] {
  std::array<double, LETRADO_MAX_PLACES + 1> scales{};
  double power = 1.0;
  for (double& scale : scales) {
    scale = power;
    power *= 10.0;
  }
  return scales;
}();

double ScaleOf(int places) { return Scales[static_cast<std::size_t>(places)]; }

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

// Below this many units the nearest double is always named exactly (see
// ChooseAmount in request.h).
constexpr std::uint64_t ExactBelow = 1'000'000'000'000'000;  // 10^15

// The digits of a numeral read as one run, the integral digits then the
// fraction digits: "12.50" is the run "1250".
struct DigitRun {
  std::string_view integral;
  std::string_view fraction;

  long long Size() const { return static_cast<long long>(integral.size() + fraction.size()); }
  char At(long long i) const {
    const auto integralSize = static_cast<long long>(integral.size());
    return i < integralSize ? integral[static_cast<std::size_t>(i)]
                            : fraction[static_cast<std::size_t>(i - integralSize)];
  }
};

// How many leading digits of the run lie at or above the last place: with
// the exponent capped far below a long long's range, the sum cannot
// overflow. "12.345" at 2 places keeps 4 ("1234"), and "5" is the digit
// that rounds it half up to 1235.
long long KeptDigits(const Numeral& numeral, int places) {
  return static_cast<long long>(numeral.integral.size()) + numeral.exponent + places;
}

// N, the typed amount rounded half up to whole units of 10^-places, when
// it is below 10^15; nothing when it is not.
std::optional<std::uint64_t> SmallUnits(const Numeral& numeral, int places) {
  const DigitRun run{numeral.integral, numeral.fraction};
  const long long size = run.Size();
  const long long keep = KeptDigits(numeral, places);
  std::uint64_t units = 0;
  for (long long i = 0; i < std::min(keep, size); ++i) {
    units = units * 10 + static_cast<std::uint64_t>(run.At(i) - '0');
    if (units >= ExactBelow) return std::nullopt;
  }
  for (long long zeros = keep - size; zeros > 0 && units != 0; --zeros) {
    units *= 10;
    if (units >= ExactBelow) return std::nullopt;
  }
  if (keep >= 0 && keep < size && run.At(keep) >= '5') ++units;
  if (units >= ExactBelow) return std::nullopt;
  return units;
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// N as decimal digits without leading zeros ("0" for none), when its
// integral part has at most LETRADO_MAX_INTEGRAL_DIGITS digits; nothing
// when it has more.
std::optional<std::string> LargeUnits(const Numeral& numeral, int places) {
  const DigitRun run{numeral.integral, numeral.fraction};
  const long long size = run.Size();
  const long long keep = KeptDigits(numeral, places);
  long long first = 0;
  while (first < std::min(keep, size) && run.At(first) == '0') ++first;
  // The kept digits from the first non-zero one, before any carry.
  const long long length = std::max(0LL, keep - first);
  if (length - places > LETRADO_MAX_INTEGRAL_DIGITS) return std::nullopt;
  std::string units;
  for (long long i = first; i < std::min(keep, size); ++i) units += run.At(i);
  units.append(static_cast<std::size_t>(std::max(0LL, keep - std::max(first, size))), '0');
  if (keep >= 0 && keep < size && run.At(keep) >= '5') {
    std::size_t at = units.size();
    while (at > 0 && units[at - 1] == '9') units[--at] = '0';
    if (at == 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[at - 1];
    }
  }
  if (units.empty()) units = "0";
  if (static_cast<long long>(units.size()) - places > LETRADO_MAX_INTEGRAL_DIGITS) {
    return std::nullopt;
  }
  return units;
}

// The exact decimal digits of a whole double, as printf("%.0f") writes them.
std::string WholeDigits(double whole) {
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
  return std::string(digits, result.ptr);
}

// Whether the library's steps, each rounded to double, take `magnitude` at
// `places` to exactly `units` (decimal digits without leading zeros): the
// integral part's digits followed by the fraction's, padded to the places,
// must be those digits.
bool StepsGive(double magnitude, int places, const std::string& units) {
  const double scale = ScaleOf(places);
  const double scaled = magnitude * scale;
  const double halfUp = scaled + 0.5;
  const double rounded = std::floor(halfUp);
  const double integral = std::floor(rounded / scale);
  const double fraction = std::fmod(rounded, scale);
  std::string named = WholeDigits(integral);
  if (places > 0) {
    const std::string fractionDigits = WholeDigits(fraction);
    const auto width = static_cast<std::size_t>(places);
    if (fractionDigits.size() > width) return false;
    named.append(width - fractionDigits.size(), '0').append(fractionDigits);
  }
  const std::size_t first = named.find_first_not_of('0');
  return first == std::string::npos ? units == "0"
                                    : named.compare(first, std::string::npos, units) == 0;
}

// A double whose steps give `units` at `places`: the nearest to
// units / 10^places, or one of the two on either side of it.
std::optional<double> DoubleGiving(const std::string& units, int places) {
  Numeral scaled;
  scaled.integral = units;
  scaled.exponent = -places;
  std::optional<double> nearest = NearestDouble(scaled);
  if (!nearest) return std::nullopt;
  double below = *nearest;
  double above = *nearest;
  if (StepsGive(*nearest, places, units)) return nearest;
  for (int step = 0; step < 2; ++step) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    if (StepsGive(below, places, units)) return below;
    if (std::isfinite(above) && StepsGive(above, places, units)) return above;
  }
  return std::nullopt;
}

bool ChooseDecimal(const AmountField& field, int places, Request* request, std::string* error) {
  const double sign = field.negative ? -1.0 : 1.0;
  request->exactness = Exactness::Exact;
  if (const std::optional<std::uint64_t> units = SmallUnits(field.numeral, places)) {
    if (*units != 0) {
      request->amount = sign * (static_cast<double>(*units) / ScaleOf(places));
    } else if (AllZeros(field.numeral.integral) && AllZeros(field.numeral.fraction)) {
      request->amount = sign * 0.0;
    } else {
      request->amount = sign * (0.25 / ScaleOf(places));
    }
    return true;
  }
  const std::optional<std::string> units = LargeUnits(field.numeral, places);
  if (units) {
    if (const std::optional<double> exact = DoubleGiving(*units, places)) {
      request->amount = sign * *exact;
      return true;
    }
  }
  const std::optional<double> nearest = NearestDouble(field.numeral);
  if (!nearest) return Fail(error, "too large for a double (write inf to mean infinity)");
  request->amount = sign * *nearest;
  request->exactness = units ? Exactness::TooManyDigits : Exactness::TooLarge;
  return true;
}

}  // namespace

bool ChooseAmount(std::string_view text, int places, Request* request, std::string* error) {
  AmountField field;
  if (!ReadAmountField(text, &field, error)) return false;
  request->places = places;
  if (field.decimal) return ChooseDecimal(field, places, request, error);
  request->amount = field.value;
  request->exactness = Exactness::Exact;
  return true;
}

Fields SplitFields(std::string_view line) {
  Fields fields;
  std::size_t at = 0;
  while (at < line.size() && fields.count < 3) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > begin) fields.field[fields.count++] = line.substr(begin, at - begin);
  }
  return fields;
}

bool LooksLikeThousandsGroup(std::string_view field) {
  if (field.size() < 3 || !IsDecimalDigit(field[0]) || !IsDecimalDigit(field[1]) ||
      !IsDecimalDigit(field[2])) {
    return false;
  }
  return field.size() == 3 || field[3] == '.' || field[3] == ',';
}

const char ThousandsQuestion[] = "; were thousands written with a blank? write 1000, not 1 000";

namespace {

// The common line, a plain decimal and perhaps places of one or two digits
// ("1234.56", "-0.25 3", blanks and tabs around), read in one pass into the
// amount's numeral and the places. Gives false for any other line, so that
// exponents, hexadecimal, inf and nan, and every error take the general
// way; what it accepts the general way reads the same.
bool ReadPlainLine(std::string_view line, AmountField* field, int* places) {
  std::size_t at = 0;
  const std::size_t end = line.size();
  const auto skipBlanks = [&] {
    while (at < end && IsBlank(line[at])) ++at;
  };
  const auto digitsFrom = [&](std::size_t begin) {
    while (at < end && IsDecimalDigit(line[at])) ++at;
    return line.substr(begin, at - begin);
  };
  skipBlanks();
  if (at < end && (line[at] == '-' || line[at] == '+')) field->negative = line[at++] == '-';
  field->numeral.integral = digitsFrom(at);
  if (at < end && line[at] == '.') field->numeral.fraction = digitsFrom(++at);
  if (field->numeral.integral.empty() && field->numeral.fraction.empty()) return false;
  if (at < end && !IsBlank(line[at])) return false;
  skipBlanks();
  if (at == end) {
    field->decimal = true;
    return true;
  }
  const std::string_view digits = digitsFrom(at);
  skipBlanks();
  if (at != end || digits.empty() || digits.size() > 2 ||
      (digits.size() == 2 && digits[0] == '0')) {
    return false;
  }
  const int given =
      digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
  if (given > LETRADO_MAX_PLACES) return false;
  *places = given;
  field->decimal = true;
  return true;
}

// Places of one digit, the common case, without the general reader.
std::optional<int> ReadPlaces(std::string_view text, std::string* error) {
  if (text.size() == 1 && IsDecimalDigit(text[0])) return text[0] - '0';
  return ParsePlaces(text, error);
}

}  // namespace

bool ParseOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                   int defaultPlaces, Request* request, std::string* error) {
  std::string reason;
  int places = defaultPlaces;
  if (placesText) {
    const std::optional<int> given = ReadPlaces(*placesText, &reason);
    if (!given) {
      // A bad amount is named first, as it is when the places are good.
      if (!ParseAmount(amountText, &reason)) {
        *error = "bad amount \"" + PrintableText(amountText) + "\": " + reason;
        return false;
      }
      *error = "bad places \"" + PrintableText(*placesText) + "\": " + reason;
      if (LooksLikeThousandsGroup(*placesText)) *error += ThousandsQuestion;
      return false;
    }
    places = *given;
  }
  if (!ChooseAmount(amountText, places, request, &reason)) {
    *error = "bad amount \"" + PrintableText(amountText) + "\": " + reason;
    return false;
  }
  return true;
}

bool ParseRequest(std::string_view line, int defaultPlaces, Request* request, std::string* error) {
  AmountField plain;
  int plainPlaces = defaultPlaces;
  if (ReadPlainLine(line, &plain, &plainPlaces) &&
      ChooseDecimal(plain, plainPlaces, request, nullptr)) {
    request->places = plainPlaces;
    return true;
  }
  const Fields fields = SplitFields(line);
  if (fields.count == 0) {
    *error = "empty line (expected AMOUNT [PLACES])";
    return false;
  }
  if (fields.count > 2) {
    *error = "more than two fields (expected AMOUNT [PLACES])";
    if (LooksLikeThousandsGroup(fields.field[1])) *error += ThousandsQuestion;
    return false;
  }
  const std::optional<std::string_view> places =
      fields.count == 2 ? std::optional<std::string_view>(fields.field[1]) : std::nullopt;
  return ParseOperands(fields.field[0], places, defaultPlaces, request, error);
}

bool SpellRequest(const Request& request, const Speller& speller, std::string* words,
                  std::string* error) {
  if (!speller(request.amount, request.places, words)) {
    *error = std::string("cannot be spelled: ") + NullResultCause(request.amount, request.places);
    return false;
  }
  if (request.exactness == Exactness::Exact) return true;
  if (request.exactness == Exactness::TooManyDigits) {
    *error = "has more digits than a double holds at " + std::to_string(request.places) +
             (request.places == 1 ? " place" : " places");
  } else {
    *error = "too large to spell (10^" LETRADO_CLI_TEXT(LETRADO_MAX_INTEGRAL_DIGITS) " or more)";
  }
  *error += "; the nearest double would be spelled \"" + Cp1252ToUtf8(*words) + "\"";
  words->clear();
  return false;
}

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller) {
  const int places = settings.places;
  return AnswerLines(
      lines, output, errors, settings.encoding,
      [places, &speller](std::string_view line, std::string* words, std::string* error) {
        Request request;
        return ParseRequest(line, places, &request, error) &&
               SpellRequest(request, speller, words, error);
      });
}

}  // namespace letrado_cli
