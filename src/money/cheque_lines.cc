#include "money/cheque_lines.h"

#include <cstring>

#include "money/text_encoding.h"

namespace {

constexpr unsigned KnownOptions = LETRADO_MONEY_UTF8;

bool IsWidth(int width) { return width >= 1 && width <= LETRADO_CHEQUE_MAX_WIDTH; }

// The bytes of the character at `at` in a NUL-terminated text, 0 for none
// (the NUL, or bytes that code no character).
std::size_t CharacterBytes(const char* at, bool utf8) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(at);
  if (bytes[0] == 0) return 0;
  if (!utf8) return IsUndefinedIn1252(bytes[0]) ? 0 : 1;
  unsigned point;
  return static_cast<std::size_t>(ReadUtf8(bytes, 4, &point));
}

int LineWidth(const ChequeLayout& layout, int index) {
  return index == 0 ? layout.firstWidth : layout.width;
}

// Puts the word text[begin..end) of `characters` characters after those
// already laid out: on the current line after a blank when it fits there,
// else at the start of the next line; or gives the cause it has no place.
int PlaceWord(std::size_t begin, std::size_t end, std::size_t characters, ChequeLayout* layout) {
  if (layout->used == 0) {
    // The first word has the first line, however long it is.
    if (characters > static_cast<std::size_t>(layout->firstWidth)) {
      return LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG;
    }
    layout->line[0] = {begin, end, static_cast<int>(characters)};
    layout->used = 1;
    return LETRADO_CAUSE_NONE;
  }
  ChequeLine& current = layout->line[layout->used - 1];
  const std::size_t room =
      static_cast<std::size_t>(LineWidth(*layout, layout->used - 1) - current.characters);
  if (characters < room) {
    current.end = end;
    current.characters += 1 + static_cast<int>(characters);
    return LETRADO_CAUSE_NONE;
  }
  if (characters > static_cast<std::size_t>(layout->width)) {
    return LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG;
  }
  if (layout->used == layout->lines) return LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES;
  layout->line[layout->used++] = {begin, end, static_cast<int>(characters)};
  return LETRADO_CAUSE_NONE;
}

}  // namespace

int LayOutChequeLines(const char* text, unsigned options, int firstWidth, int width, int lines,
                      int fill, ChequeLayout* layout) {
  if ((options & ~KnownOptions) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  if (!IsWidth(firstWidth) || !IsWidth(width) || lines < 1 || lines > LETRADO_CHEQUE_MAX_LINES ||
      (fill != 0 && (fill < 0x21 || fill > 0x7E))) {
    return LETRADO_CAUSE_CHEQUE_LAYOUT;
  }
  if (text == nullptr || text[0] == '\0') return LETRADO_CAUSE_CHEQUE_TEXT;
  const bool utf8 = (options & LETRADO_MONEY_UTF8) != 0;
  // The lines are written as words reach them: none is read before.
  layout->text = text;
  layout->firstWidth = firstWidth;
  layout->width = width;
  layout->lines = lines;
  layout->fill = static_cast<char>(fill);
  layout->used = 0;

  // Word by word; once a word has no place the rest is only checked.
  int placing = LETRADO_CAUSE_NONE;
  std::size_t at = 0;
  for (;;) {
    const std::size_t begin = at;
    std::size_t characters = 0;
    while (text[at] != '\0' && text[at] != ' ') {
      if (text[at] == '\r' || text[at] == '\n') return LETRADO_CAUSE_CHEQUE_TEXT;
      const std::size_t bytes = CharacterBytes(text + at, utf8);
      if (bytes == 0) return LETRADO_CAUSE_CHEQUE_TEXT;
      at += bytes;
      ++characters;
    }
    // An empty word: a blank at the start, after another, or at the end.
    if (at == begin) return LETRADO_CAUSE_CHEQUE_TEXT;
    if (placing == LETRADO_CAUSE_NONE) placing = PlaceWord(begin, at, characters, layout);
    if (text[at] == '\0') break;
    ++at;  // the blank between two words
  }
  return placing;
}

std::size_t ChequeLayoutLength(const ChequeLayout& layout) {
  const int count = layout.fill != 0 ? layout.lines : layout.used;
  std::size_t length = static_cast<std::size_t>(count - 1);  // the "\n" between lines
  for (int i = 0; i < count; ++i) {
    if (i < layout.used) length += layout.line[i].end - layout.line[i].begin;
    // Filled, every line is its width: the words and as many bytes again
    // as they are short of it (the blank and fill are one byte each).
    if (layout.fill != 0) {
      const int words = i < layout.used ? layout.line[i].characters : 0;
      length += static_cast<std::size_t>(LineWidth(layout, i) - words);
    }
  }
  return length;
}

void WriteChequeLines(const ChequeLayout& layout, char* out) {
  const int count = layout.fill != 0 ? layout.lines : layout.used;
  for (int i = 0; i < count; ++i) {
    if (i > 0) *out++ = '\n';
    int characters = 0;
    if (i < layout.used) {
      const ChequeLine& line = layout.line[i];
      std::memcpy(out, layout.text + line.begin, line.end - line.begin);
      out += line.end - line.begin;
      characters = line.characters;
    }
    if (layout.fill == 0) continue;
    int gap = LineWidth(layout, i) - characters;
    // A blank keeps the fill off the last word, where there is room for
    // both; an unused line is fill alone.
    if (characters > 0 && gap > 1) {
      *out++ = ' ';
      --gap;
    }
    std::memset(out, layout.fill, static_cast<std::size_t>(gap));
    out += gap;
  }
}
