/*
 * batch.h - standard input answered line by line, in either form: the
 * fields of a line, the question about thousands written with blanks, and
 * the loop that gives exactly one output line for each input line.
 *
 * SplitFields(line)
 *   The first three fields of a line, split at blanks and tabs, and how
 *   many there are (up to three): "  1\t000 x y" gives "1", "000", "x", 3.
 *   Both forms read their lines' fields with it.
 *
 * SplitOperands(line, messages, operands, error)
 *   The fields of a line as a request's operands, AMOUNT and perhaps a
 *   second field, for either form. Gives false for an empty line
 *   (messages.empty) and for more than two fields (messages.tooMany, and
 *   ThousandsQuestion when the second reads as a thousands group):
 *     "  1\t2 "   -> "1" and "2"
 *     "1 000 000" -> messages.tooMany + ThousandsQuestion
 *
 * LooksLikeThousandsGroup(field)
 *   Whether a field reads as the thousands group of an amount written with
 *   blanks: "000" in "1 000", "345.50" in "12 345.50". A message about such
 *   a field ends with ThousandsQuestion ("; were thousands written with a
 *   blank? write 1000, not 1 000").
 *
 * Layout
 *   How each answer is laid out: as the words are, on one line (no
 *   layOut), or as layOut(words, laidOut, error) gives them, on `lines`
 *   lines (the cheque lines of cheque_layout.h). layOut may refuse the
 *   words, as a line's answer may.
 *
 * LayOutWords(layout, words, error)
 *   Applies the layout to *words in place; false with the reason when it
 *   refuses them.
 *
 * WriteRefusal(output, layout)
 *   What a refused answer leaves in the output: as many empty lines as an
 *   answer has, so that the output stays in step with the input.
 *
 * AnswerLines(lines, output, errors, encoding, wordsEncoding, layout, answer)
 *   Reads every line of `lines` and writes to `output`, for each, the
 *   words that answer(line, words, error) gives in `wordsEncoding`, laid
 *   out as `layout` says and written as `encoding` asks (WriteText), then
 *   "\n". A line that
 *   cannot be answered (too long, or answer or the layout gives false, or
 *   out of memory while it was answered) gets the empty lines of
 *   WriteRefusal and one message on `errors`, naming its number, the
 *   line as PrintableText shows it, and the reason answer gave:
 *     letrado: line 3: "12,50": bad amount "12,50": use "." ...
 *     letrado: line 4: "xxxxx... (1048576 bytes)": line too long (more
 *       than 4096 bytes)
 *     letrado: line 5: out of memory
 *   Stops at the first line whose output could not be written
 *   (output.Stopped()). Gives how many lines were read and how many of
 *   them were bad; read errors of `lines` (LineReader::Failed) and write
 *   errors of `output` are left to the caller. Between lines it keeps its
 *   buffers, so a line of words costs no allocation.
 *   Out of memory is the one failure that does not come back as false: the
 *   strings of a line throw std::bad_alloc when they cannot grow, and the
 *   loop answers that line as out of memory and goes on with the next.
 */
#ifndef LETRADO_CLI_BATCH_H
#define LETRADO_CLI_BATCH_H

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"
#include "output.h"
#include "printable.h"

namespace letrado_cli {

// The fields of a line: at most three, and how many there are.
struct Fields {
  std::string_view field[3];
  int count = 0;
};

Fields SplitFields(std::string_view line);

// What each form calls a line with no field or with too many.
struct FieldMessages {
  const char* empty;
  const char* tooMany;
};

struct Operands {
  std::string_view amount;
  std::optional<std::string_view> second;
};

bool SplitOperands(std::string_view line, const FieldMessages& messages, Operands* operands,
                   std::string* error);
bool LooksLikeThousandsGroup(std::string_view field);
extern const char ThousandsQuestion[];

struct Layout {
  int lines = 1;
  std::function<bool(const std::string& words, std::string* laidOut, std::string* error)> layOut;
};

bool LayOutWords(const Layout& layout, std::string* words, std::string* error);
void WriteRefusal(OutputWriter& output, const Layout& layout);

struct BatchOutcome {
  long long lines = 0;
  long long badLines = 0;
};

// `answer` is called as answer(line, words, error) for each line read:
// bool(std::string_view, std::string*, std::string*). A template, so that
// each form's answer is compiled into its loop.
template <typename LineAnswer>
BatchOutcome AnswerLines(LineReader& lines, OutputWriter& output, std::FILE* errors,
                         OutputEncoding encoding, WordsEncoding wordsEncoding, const Layout& layout,
                         const LineAnswer& answer) {
  BatchOutcome outcome;
  std::string line;
  std::string words;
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
    bool spelled = false;
    try {
      if (status == LineReader::Status::TooLong) {
        error = "line too long (more than " + std::to_string(lines.MaxLine()) + " bytes)";
      } else {
        spelled = answer(line, &words, &error) && LayOutWords(layout, &words, &error);
      }
      if (spelled) {
        output.WriteText(words, encoding, wordsEncoding);
        output.Write("\n");
      } else {
        ++outcome.badLines;
        const unsigned long long fullSize =
            status == LineReader::Status::TooLong ? lines.LastLength() : line.size();
        std::fprintf(errors, "letrado: line %lld: \"%s\": %s\n", outcome.lines,
                     PrintableText(line, MessageTextLimit, fullSize).c_str(), error.c_str());
      }
    } catch (const std::bad_alloc&) {
      ++outcome.badLines;
      spelled = false;
      std::fprintf(errors, "letrado: line %lld: out of memory\n", outcome.lines);
    }
    if (!spelled) WriteRefusal(output, layout);
    if (output.Stopped()) break;
  }
  return outcome;
}

}  // namespace letrado_cli

#endif
