/*
 * Spells a text through the library call its caller supplies, once or for each line of a batch. A
 * batch line goes through AnswerTextLine, which admits a single field, to SpellTextRequest, which
 * turns a refusal into the error message.
 */
#include "text_request.h"

#include <string>

#include "cause.h"
#include "letrado_money.h"

namespace letrado_cli {

bool SpellTextRequest(std::string_view text, const TextLibrary& library, unsigned options,
                      std::string* words, std::string* error) {
  std::string asked(text);
  // c_str() ends at the first NUL, so "12\0x" would be asked as "12"; \x01 keeps the whole text in
  // view, at its full length.
  for (char& c : asked) {
    if (c == '\0') c = '\x01';
  }
  const int cause = library.spell(asked.c_str(), options, words);
  if (cause == LETRADO_CAUSE_NONE) return true;
  *error = std::string("cannot be spelled as ") + library.what + ": " + CauseReason(cause);
  return false;
}

bool AnswerTextLine(std::string_view line, const TextLibrary& library, unsigned options,
                    std::string* words, std::string* error) {
  Operands operands;
  if (!SplitOperands(line,
                     {"empty line (expected TEXT)", "more than one field (expected TEXT alone)"},
                     &operands, error)) {
    return false;
  }
  // SplitOperands lets two fields through, as AMOUNT PLACES needs, so the second is refused here;
  // "1 000" also gets the thousands question.
  if (operands.second) {
    *error = "more than one field (expected TEXT alone)";
    if (LooksLikeThousandsGroup(*operands.second)) *error += ThousandsQuestion;
    return false;
  }
  return SpellTextRequest(operands.amount, library, options, words, error);
}

WordsEncoding TextWordsEncoding(unsigned options) {
  // Must see the same options as library.spell, or the words would be decoded in the wrong
  // encoding.
  return (options & LETRADO_MONEY_UTF8) != 0 ? WordsEncoding::Utf8 : WordsEncoding::Windows1252;
}

BatchOutcome RunTextBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                          OutputEncoding encoding, unsigned options, const TextLibrary& library,
                          const Layout& layout) {
  return AnswerLines(
      lines, output, errors, encoding, TextWordsEncoding(options), layout,
      [&library, options](std::string_view line, std::string* words, std::string* error) {
        return AnswerTextLine(line, library, options, words, error);
      });
}

}  // namespace letrado_cli
