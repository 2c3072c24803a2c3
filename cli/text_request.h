/*
 * text_request.h - a number, an ordinal or a date, letrado --number TEXT
 * (--ordinal, --date): the text handed to the library's call exactly as it
 * was typed, and, when the library gives no words, its cause named.
 *
 * TextLibrary
 *   what: the kind of text in messages ("a number", "an ordinal", "a
 *     date");
 *   spell(text, options, words): puts the words of the library's call
 *     (LetradoSpellNumberInto, LetradoSpellOrdinalInto,
 *     LetradoSpellDateInto) in *words and gives 0, or gives the library's
 *     cause.
 *
 * SpellTextRequest(text, library, options, words, error)
 *   Puts the words for the text in *words and gives true, or gives false
 *   with "cannot be spelled as " the kind ": " and the library's cause
 *   (cause.h) in *error:
 *     "3,5" as a number  -> cannot be spelled as a number: malformed-amount
 *                           (...)
 *     "0" as an ordinal  -> cannot be spelled as an ordinal: ordinal-range
 *                           (...)
 *   A NUL inside the text, which would end it early, is asked as a control
 *   byte in its place, which the library refuses in every call with that
 *   text's own cause.
 *
 * AnswerTextLine(line, library, options, words, error)
 *   The same for one input line holding TEXT alone, blanks and tabs around
 *   it ignored; an empty line and one of more fields are refused:
 *     ""         -> empty line (expected TEXT)
 *     "1 000"    -> more than one field (expected TEXT alone), and the
 *                   question about thousands (batch.h)
 *
 * TextWordsEncoding(options)
 *   WordsEncoding::Utf8 with LETRADO_MONEY_UTF8 among the options, else
 *   Windows1252.
 *
 * RunTextBatch(lines, output, errors, encoding, options, library, layout)
 *   AnswerLines (batch.h) with AnswerTextLine for each line.
 */
#ifndef LETRADO_CLI_TEXT_REQUEST_H
#define LETRADO_CLI_TEXT_REQUEST_H

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "batch.h"
#include "input.h"
#include "output.h"

namespace letrado_cli {

struct TextLibrary {
  const char* what;
  std::function<int(const char* text, unsigned options, std::string* words)> spell;
};

bool SpellTextRequest(std::string_view text, const TextLibrary& library, unsigned options,
                      std::string* words, std::string* error);
bool AnswerTextLine(std::string_view line, const TextLibrary& library, unsigned options,
                    std::string* words, std::string* error);
WordsEncoding TextWordsEncoding(unsigned options);

BatchOutcome RunTextBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                          OutputEncoding encoding, unsigned options, const TextLibrary& library,
                          const Layout& layout = {});

}  // namespace letrado_cli

#endif
