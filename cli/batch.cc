/*
 * Cuts an input line into fields, turns them into operands or a refusal, and applies the layout to
 * finished words. Fields and operands are views into the caller's line, so they hold only while
 * its text stays unchanged.
 */
#include "batch.h"

namespace letrado_cli {

Fields SplitFields(std::string_view line) {
  Fields fields;
  std::size_t at = 0;
  // Stopping at three is enough to tell "too many" from two, and leaves the rest of a long line
  // unread.
  while (at < line.size() && fields.count < 3) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    // After trailing blanks begin equals at, so no empty field is counted.
    if (at > begin) fields.field[fields.count++] = line.substr(begin, at - begin);
  }
  return fields;
}

bool SplitOperands(std::string_view line, const FieldMessages& messages, Operands* operands,
                   std::string* error) {
  const Fields fields = SplitFields(line);
  if (fields.count == 0) {
    *error = messages.empty;
    return false;
  }
  if (fields.count > 2) {
    *error = messages.tooMany;
    if (LooksLikeThousandsGroup(fields.field[1])) *error += ThousandsQuestion;
    return false;
  }
  operands->amount = fields.field[0];
  operands->second =
      fields.count == 2 ? std::optional<std::string_view>(fields.field[1]) : std::nullopt;
  return true;
}

bool LooksLikeThousandsGroup(std::string_view field) {
  if (field.size() < 3 || !IsDecimalDigit(field[0]) || !IsDecimalDigit(field[1]) ||
      !IsDecimalDigit(field[2])) {
    return false;
  }
  return field.size() == 3 || field[3] == '.' || field[3] == ',';
}

bool LayOutWords(const Layout& layout, std::string* words, std::string* error) {
  if (!layout.layOut) return true;
  std::string laidOut;
  if (!layout.layOut(*words, &laidOut, error)) return false;
  // Swapped only on success, so refused words stay as they were.
  words->swap(laidOut);
  return true;
}

void WriteRefusal(OutputWriter& output, const Layout& layout) {
  for (int line = 0; line < layout.lines; ++line) output.Write("\n");
}

const char ThousandsQuestion[] = "; were thousands written with a blank? write 1000, not 1 000";

}  // namespace letrado_cli
