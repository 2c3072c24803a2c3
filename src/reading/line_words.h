// line_words.h - a written amount line cut into the pieces its grammar
// reads, one at a time, each with the byte offset where it starts in the
// text as given.
//
// LineWords(text, utf8) walks the NUL-terminated text (Windows-1252, or
// UTF-8 with `utf8`) and never reads past its NUL. Blanks are runs of
// space, TAB, CR, LF and the no-break space (\xA0, or C2 A0 in UTF-8);
// what lies between two is a word, and Next() gives its pieces:
//   - a cheque's fill (a run of * - = # ~) at either end of the word is
//     left off, and a word that is fill alone gives no piece at all;
//   - each '(' at its start is an Open and each ')' at its end a Close;
//   - what is left, when made only of digits and '/', is Digits for each
//     run of digits and Slash for each '/' ("50/100" gives Digits, Slash,
//     Digits, as "50 / 100" does);
//   - otherwise it is one Word with its key (word_key.h), UTF-8's two-byte
//     letters folded as their Windows-1252 bytes are, and a combining
//     acute accent or diaeresis (U+0301, U+0308) after a letter left off;
//   - after the last word, End at the text's length (again on every call).
// `at` and `length` give the piece's bytes (a Word's inner part, without
// its fill and brackets).
// Example: "(UN MIL PESOS*** 00/100)" -> Open 0, Word "un" 1, Word "mil" 4,
//          Word "pesos" 8, Digits "00" 17, Slash 19, Digits "100" 20,
//          Close 23, End 24.
#ifndef LETRADO_READING_LINE_WORDS_H
#define LETRADO_READING_LINE_WORDS_H

#include <cstddef>
#include <cstdint>

#include "reading/word_key.h"

enum class Piece : unsigned char { End, Word, Digits, Slash, Open, Close };

struct LinePiece {
  Piece piece;
  int offset;
  int length;
  const char* at;
  WordKey key;  // a Word's; empty for the other pieces
};

class LineWords {
 public:
  LineWords(const char* text, bool utf8);

  // The next piece into `piece`.
  void Next(LinePiece* piece) {
    if (cursor_ == coreEnd_) {
      if (!NextPlainWord(piece)) NextPiece(piece);
    } else if (plainFigures_) {
      NextFigure(piece);
    } else {
      NextPiece(piece);
    }
  }

  // The plain word's table (line_words.cc): each byte of a word of letters
  // alone folded, or one of these two codes.
  static constexpr unsigned char EndsWord = 0;  // the NUL, a blank, or C2 in UTF-8
  static constexpr unsigned char NotPlain = 1;  // a byte that takes the general way

 private:
  bool NextPlainWord(LinePiece* piece);
  bool NextAccentedWord(const char* start, const char* at, WordKey key, LinePiece* piece);
  bool StartPlainFigures(LinePiece* piece);
  void NextFigure(LinePiece* piece);
  void NextPiece(LinePiece* piece);
  bool StartWord();
  WordKey FoldWord(const char* from, const char* to) const;

  const char* const text_;
  const bool utf8_;
  const char* const plain_;  // the plain word's table for the encoding
  const char* next_;         // where the next word is looked for
  const char* cursor_;       // the next byte of the current word to give
  const char* innerStart_;   // the current word without its brackets
  const char* innerEnd_;
  const char* coreEnd_;  // the current word without its fill
  bool figures_ = false;
  bool plainFigures_ = false;  // the current word is figures alone, without brackets or fill
};

// Most words are letters alone between single blanks: they are folded as
// they are scanned, in one pass (in UTF-8 too when their letters above
// ASCII are U+00C0..U+00FF, C3 and a byte); figures alone between single blanks
// ("50/100") are cut into their pieces at once; any other word, or a word
// after another blank, takes the general way (NextPiece), from its start.
inline bool LineWords::NextPlainWord(LinePiece* piece) {
  const char* at = next_;
  while (*at == ' ') ++at;
  const char* const start = at;
  if (*at == '\0') {
    next_ = cursor_ = coreEnd_ = at;
    *piece = {Piece::End, static_cast<int>(at - text_), 0, at, {}};
    return true;
  }
  WordKey key;
  unsigned folded = static_cast<unsigned char>(plain_[static_cast<unsigned char>(*at)]);
  // Unrolled, each byte's shift is a constant and no count is kept.
#pragma GCC unroll 8
  for (unsigned shift = 0; shift < 64; shift += 8) {
    if (folded <= NotPlain) break;
    key.low |= std::uint64_t{folded} << shift;
    folded = static_cast<unsigned char>(plain_[static_cast<unsigned char>(*++at)]);
  }
#pragma GCC unroll 8
  for (unsigned shift = 0; shift < 64; shift += 8) {
    if (folded <= NotPlain) break;
    key.high |= std::uint64_t{folded} << shift;
    folded = static_cast<unsigned char>(plain_[static_cast<unsigned char>(*++at)]);
  }
  if (utf8_ && static_cast<unsigned char>(*at) == 0xC3)
    return NextAccentedWord(start, at, key, piece);
  next_ = start;
  if (at == start) return StartPlainFigures(piece);
  if (*at != ' ' && *at != '\0') return false;
  next_ = cursor_ = coreEnd_ = at;
  piece->piece = Piece::Word;
  piece->offset = static_cast<int>(start - text_);
  piece->length = static_cast<int>(at - start);
  piece->at = start;
  piece->key = key;
  return true;
}

// Digits and '/' alone up to a single blank or the NUL: the word's first
// piece, the rest given by NextPiece from the word as StartWord would have
// found it; false for any other word.
inline bool LineWords::StartPlainFigures(LinePiece* piece) {
  const char* const start = next_;
  const char* end = start;
  while ((*end >= '0' && *end <= '9') || *end == '/') ++end;
  if (end == start || (*end != ' ' && *end != '\0')) return false;
  next_ = coreEnd_ = innerEnd_ = end;
  cursor_ = innerStart_ = start;
  figures_ = plainFigures_ = true;
  NextFigure(piece);
  return true;
}

// The next piece of figures alone (StartPlainFigures): a Slash, or the
// Digits up to the next '/' or the word's end.
inline void LineWords::NextFigure(LinePiece* piece) {
  const char* const at = cursor_;
  const char* end = at + 1;
  if (*at != '/') {
    while (end != coreEnd_ && *end != '/') ++end;
  }
  cursor_ = end;
  piece->piece = *at == '/' ? Piece::Slash : Piece::Digits;
  piece->offset = static_cast<int>(at - text_);
  piece->length = static_cast<int>(end - at);
  piece->at = at;
  piece->key = WordKey{};
}

#endif
