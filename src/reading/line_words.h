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
//     letters folded as their Windows-1252 bytes are;
//   - after the last word, End at the text's length (again on every call).
// `at` and `length` give the piece's bytes (a Word's inner part, without
// its fill and brackets).
// Example: "(UN MIL PESOS*** 00/100)" -> Open 0, Word "un" 1, Word "mil" 4,
//          Word "pesos" 8, Digits "00" 17, Slash 19, Digits "100" 20,
//          Close 23, End 24.
#ifndef LETRADO_READING_LINE_WORDS_H
#define LETRADO_READING_LINE_WORDS_H

#include <cstddef>

#include "reading/word_key.h"

enum class Piece : unsigned char { End, Word, Digits, Slash, Open, Close };

struct LinePiece {
  Piece piece;
  int offset;
  const char* at;
  int length;
  WordKey key;  // a Word's; empty for the other pieces
};

class LineWords {
 public:
  LineWords(const char* text, bool utf8);

  LinePiece Next();

 private:
  bool StartWord();
  WordKey FoldWord(const char* from, const char* to) const;

  const char* const text_;
  const bool utf8_;
  const char* next_;        // where the next word is looked for
  const char* cursor_;      // the next byte of the current word to give
  const char* innerStart_;  // the current word without its brackets
  const char* innerEnd_;
  const char* coreEnd_;  // the current word without its fill
  bool figures_ = false;
};

#endif
