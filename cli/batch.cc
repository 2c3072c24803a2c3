#include "batch.h"

#include <vector>

#include "amount_text.h"
#include "printable.h"

namespace letrado_cli {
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

}  // namespace

std::optional<Request> ParseRequest(std::string_view line, int defaultPlaces, std::string* error) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.empty()) {
    *error = "empty line (expected AMOUNT [PLACES])";
    return std::nullopt;
  }
  if (fields.size() > 2) {
    *error = "more than two fields (expected AMOUNT [PLACES])";
    return std::nullopt;
  }
  std::string reason;
  const std::optional<double> amount = ParseAmount(fields[0], &reason);
  if (!amount) {
    *error = "bad amount \"" + PrintableText(fields[0]) + "\": " + reason;
    return std::nullopt;
  }
  Request request{*amount, defaultPlaces};
  if (fields.size() == 2) {
    const std::optional<int> places = ParsePlaces(fields[1], &reason);
    if (!places) {
      *error = "bad places \"" + PrintableText(fields[1]) + "\": " + reason;
      return std::nullopt;
    }
    request.places = *places;
  }
  return request;
}

BatchOutcome RunBatch(LineReader& lines, std::FILE* output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller) {
  BatchOutcome outcome;
  std::string line;
  std::string error;
  while (lines.Next(&line)) {
    ++outcome.lines;
    std::optional<std::string> words;
    if (const std::optional<Request> request = ParseRequest(line, settings.places, &error)) {
      words = speller(request->amount, request->places);
      if (!words) error = "the library gave no result text";
    }
    if (words) {
      const std::string text = EncodeText(*words, settings.encoding);
      std::fwrite(text.data(), 1, text.size(), output);
    } else {
      ++outcome.badLines;
      std::fprintf(errors, "letrado: line %lld: \"%s\": %s\n", outcome.lines,
                   PrintableText(line).c_str(), error.c_str());
    }
    std::fputc('\n', output);
  }
  return outcome;
}

}  // namespace letrado_cli
