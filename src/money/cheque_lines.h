// cheque_lines.h - a text laid out on the ruled lines of a cheque: wrapped
// at its blanks, each line filled to its end so that nothing can be
// written after the words.
//
// LayOutChequeLines(text, options, firstWidth, width, lines, fill, &layout)
//   Takes a NUL-terminated text of words with single blanks (0x20) between
//   them, in Windows-1252 or, with LETRADO_MONEY_UTF8, in UTF-8, and lays
//   it out; it gives LETRADO_CAUSE_NONE and the layout, or the cause that
//   the text cannot be laid out. It allocates nothing.
//   - Characters: a width counts characters: bytes in Windows-1252, code
//     points in UTF-8. Every character but the blank, CR and LF is part of
//     a word, the other control characters and the no-break space too.
//   - Layout: the words go greedily onto at most `lines` lines, the first
//     at most `firstWidth` characters long and the others at most `width`;
//     a word is never broken. The lines are joined by "\n" (none after the
//     last).
//   - Fill: with `fill` a printable ASCII character (0x21..0x7E) each line
//     shorter than its width gets a blank and then `fill` up to its width
//     (a line one short gets `fill` alone), and the lines no word reached
//     are all `fill`: the text always has `lines` lines, each exactly its
//     width. With `fill` 0 nothing is added and the text has only the lines
//     that hold words.
//   The causes, checked in this order (the first that applies is given):
//   1. LETRADO_CAUSE_UNDEFINED_OPTION: an option bit other than
//      LETRADO_MONEY_UTF8.
//   2. LETRADO_CAUSE_CHEQUE_LAYOUT: `firstWidth` or `width` outside
//      1..LETRADO_CHEQUE_MAX_WIDTH, even a width no line uses (`width` with
//      one line), `lines` outside 1..LETRADO_CHEQUE_MAX_LINES, or `fill`
//      neither 0 nor printable ASCII.
//   3. LETRADO_CAUSE_CHEQUE_TEXT: a null or empty text, a blank at its
//      start or end or after another, a CR or LF, or a byte sequence that
//      is no character of the encoding (see text_encoding.h: in
//      Windows-1252 the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D). The whole
//      text is checked, past the point where its layout fails too.
//   4. LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG or _TOO_MANY_LINES, for the first
//      word, in reading order, that has no place. A word that does not fit
//      on the current line moves to the next one, which is `width` long: if
//      it is longer than that, the word is too long, even when there is no
//      next line; otherwise, when the text already has `lines` lines, there
//      are too many. The first word always falls on the first line, so it
//      is too long when it is longer than `firstWidth`, however wide the
//      others.
//
// ChequeLayoutLength(layout) is the length in bytes of the laid-out text,
// its NUL not counted; WriteChequeLines(layout, out) writes exactly that
// many bytes at out, and no NUL. The layout refers to the text, which must
// stay unchanged in between.
//
// Example: the text "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N." on
//          lines of 30 then 40 characters, 2 lines, fill '*', gives
//          "MIL DOSCIENTOS TREINTA Y *****\nCUATRO PESOS 56/100 M.N. ***************"
//          (71 bytes); on 2 lines of 60 with fill 0, the text alone; on
//          lines of 20, LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES (it needs 3).
#ifndef LETRADO_MONEY_CHEQUE_LINES_H
#define LETRADO_MONEY_CHEQUE_LINES_H

#include <cstddef>

#include "letrado_money.h"

// One line holding words: the bytes text[begin..end) and how many
// characters they are.
struct ChequeLine {
  std::size_t begin;
  std::size_t end;
  int characters;
};

struct ChequeLayout {
  const char* text;
  int firstWidth;
  int width;
  int lines;  // the lines asked for
  char fill;  // 0 for none
  int used;   // the lines that hold words, 1..lines
  ChequeLine line[LETRADO_CHEQUE_MAX_LINES];
};

int LayOutChequeLines(const char* text, unsigned options, int firstWidth, int width, int lines,
                      int fill, ChequeLayout* layout);

std::size_t ChequeLayoutLength(const ChequeLayout& layout);

void WriteChequeLines(const ChequeLayout& layout, char* out);

#endif
