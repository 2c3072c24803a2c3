#include "batch.h"

#include <new>
#include <vector>

#include "amount_text.h"
#include "failure_cause.h"
#include "printable.h"

namespace letrado_cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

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
