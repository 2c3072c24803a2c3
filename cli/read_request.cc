/*
 * Turns an amount written in words back into figures, or checks given figures against the words,
 * through the read and check calls held in a ReadLibrary. ReadRequest and CheckRequest do the work
 * for one text, and both turn a failure's cause into a message that quotes the input through
 * PrintableText. The batch runners hand AnswerLines a callback that sends a line through these
 * same two functions, so a line in a batch is judged just like a single request.
 */
#include "read_request.h"

#include <string>

#include "cause.h"
#include "letrado_money.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// The text as the library takes it: a NUL, which would end it early, as a
// control byte in its place.
std::string AsTaken(std::string_view text) {
  // One byte replaces one byte, so the length is kept and a position the library reports still
  // indexes the caller's original text.
  std::string taken(text);
  for (char& c : taken) {
    if (c == '\0') c = '\x01';
  }
  return taken;
}

// "in MXN", "as the bare number", "as the core form".
std::string ReadAs(const ReadSettings& settings) {
  // The core option is tested first, so it decides the wording even when a currency is set.
  if ((settings.options & LETRADO_READ_CORE) != 0) return "as the core form";
  if (settings.currency.empty()) return "as the bare number";
  return "in " + PrintableText(settings.currency);
}

// The rest of the text from where the reading stopped, for the message.
std::string FromWhere(std::string_view text, int where) {
  // An out-of-range position adds nothing to the message, and the test also keeps substr from
  // throwing. For "MIL X", 4 gives from "X" (byte 4), while 5, the size, gives the "at its end"
  // form.
  if (where < 0 || static_cast<std::size_t>(where) > text.size()) return "";
  if (static_cast<std::size_t>(where) == text.size()) {
    return " at its end (byte " + std::to_string(where) + ")";
  }
  return " from \"" + PrintableText(text.substr(static_cast<std::size_t>(where)), 30) +
         "\" (byte " + std::to_string(where) + ")";
}

}  // namespace

bool ReadRequest(std::string_view text, const ReadSettings& settings, const ReadLibrary& library,
                 std::string* amount, std::string* error) {
  // Starting at -1 means that a position left unset drops out of the message.
  int where = -1;
  const int cause = library.read(AsTaken(text).c_str(), settings, amount, &where);
  if (cause == LETRADO_CAUSE_NONE) return true;
  *error =
      "cannot be read " + ReadAs(settings) + FromWhere(text, where) + ": " + CauseReason(cause);
  return false;
}

bool CheckRequest(std::string_view amountText, std::string_view text, const ReadSettings& settings,
                  const ReadLibrary& library, std::string* amount, std::string* error) {
  const std::string figures = AsTaken(amountText);
  const std::string words = AsTaken(text);
  const int cause = library.check(figures.c_str(), words.c_str(), settings);
  if (cause == LETRADO_CAUSE_NONE) {
    // The check yields only a cause, so the words are read again to get the amount.
    int where = -1;
    return library.read(words.c_str(), settings, amount, &where) == LETRADO_CAUSE_NONE;
  }
  if (cause == LETRADO_CAUSE_WORDS_DIFFER) {
    std::string said;
    int where = -1;
    library.read(words.c_str(), settings, &said, &where);
    *error =
        "the words say " + said + ", not " + PrintableText(amountText) + ": " + CauseReason(cause);
    return false;
  }
  // The text's own cause says where the reading stopped.
  int where = -1;
  std::string ignored;
  // The position is shown only when reading the words alone fails with the same cause; otherwise
  // it would point into text that did not cause the refusal.
  const bool textAtFault = library.read(words.c_str(), settings, &ignored, &where) == cause;
  *error = "cannot be checked " + ReadAs(settings) + (textAtFault ? FromWhere(text, where) : "") +
           ": " + CauseReason(cause);
  return false;
}

bool AnswerReadLine(std::string_view line, const ReadSettings& settings, const ReadLibrary& library,
                    std::string* amount, std::string* error) {
  return ReadRequest(line, settings, library, amount, error);
}

bool AnswerCheckLine(std::string_view line, const ReadSettings& settings,
                     const ReadLibrary& library, std::string* amount, std::string* error) {
  std::size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  // For " 12.50  DOCE PESOS" the figures are bytes 1 to 5 and the text starts at byte 8, its inner
  // blanks kept.
  const std::size_t begin = at;
  while (at < line.size() && !IsBlank(line[at])) ++at;
  if (at == begin) return Fail(error, "empty line (expected AMOUNT TEXT)");
  const std::string_view figures = line.substr(begin, at - begin);
  while (at < line.size() && IsBlank(line[at])) ++at;
  return CheckRequest(figures, line.substr(at), settings, library, amount, error);
}

BatchOutcome RunReadBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                          OutputEncoding encoding, const ReadSettings& settings,
                          const ReadLibrary& library) {
  return AnswerLines(
      lines, output, errors, encoding, WordsEncoding::Utf8, Layout{},
      [&settings, &library](std::string_view line, std::string* amount, std::string* error) {
        return AnswerReadLine(line, settings, library, amount, error);
      });
}

BatchOutcome RunCheckBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const ReadSettings& settings,
                           const ReadLibrary& library) {
  return AnswerLines(
      lines, output, errors, encoding, WordsEncoding::Utf8, Layout{},
      [&settings, &library](std::string_view line, std::string* amount, std::string* error) {
        return AnswerCheckLine(line, settings, library, amount, error);
      });
}

}  // namespace letrado_cli
