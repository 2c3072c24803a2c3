/*
 * cheque_layout.h - the words laid out on a cheque's ruled lines by the
 * library's ChequeLines: wrapped at blanks, the first line perhaps shorter
 * (a label is printed before it), and the rest of every line filled so
 * that nothing can be added to the amount. Either form's words can be laid
 * out (--width W [--first-width W] [--lines N] [--fill C]).
 *
 * ChequeSettings
 *   The widths in characters, the number of lines and the fill character:
 *   --first-width defaults to --width, --lines to 1, --fill to '*'; and
 *   the words' encoding as ChequeLines takes it: 0 for Windows-1252, one
 *   byte a character, or LETRADO_MONEY_UTF8 for the money form's UTF-8
 *   words, whose widths count characters, not bytes ("€" is one).
 *
 * ChequeLibrary
 *   layOut(text, settings, lines): puts ChequeLines' text for the words
 *     (the lines joined by "\n", in the words' encoding) in *lines and
 *     gives true, or gives false when the library gave no text;
 *   cause(text, settings): LetradoChequeLinesCause for the same arguments.
 *
 * ParseChequeNumber(text, value)
 *   A width or a number of lines as typed: decimal digits only ("40"); a
 *   sign, a blank or any other character is refused. Whether the number is
 *   in range is the library's to say (RefusedChequeSetting); a number too
 *   large for an int is put as INT_MAX, which no range holds.
 *
 * ParseFill(text, fill)
 *   The fill character: exactly one byte ("*", "-"). Whether it is one
 *   the library fills with is the library's to say.
 *
 * RefusedChequeSetting(settings, library, cause)
 *   Which setting the library refuses, asked with a text of one letter,
 *   which any width holds: each of the widths, the lines and the fill
 *   alone, the others at values it takes (width 1, one line, '*'), so
 *   that the message can name the option at fault. None when it takes
 *   them all; else the first refused, in that order, its cause in *cause:
 *     width 0          -> Width, cheque-layout
 *     fill ' '         -> Fill, cheque-layout
 *
 * ChequeLayout(settings, library)
 *   The Layout (batch.h) of these lines: `settings.lines` output lines an
 *   answer, refused words named with the library's cause:
 *     "MIL DOSCIENTOS ... M.N." in 20 and 20 on 2 lines
 *       -> cannot be laid out on the cheque lines: cheque-too-many-lines
 *          (...)
 */
#ifndef LETRADO_CLI_CHEQUE_LAYOUT_H
#define LETRADO_CLI_CHEQUE_LAYOUT_H

#include <functional>
#include <string>
#include <string_view>

#include "batch.h"

namespace letrado_cli {

struct ChequeSettings {
  int firstWidth = 0;
  int width = 0;
  int lines = 1;
  int fill = '*';
  unsigned options = 0;
};

struct ChequeLibrary {
  std::function<bool(const std::string& text, const ChequeSettings& settings, std::string* lines)>
      layOut;
  std::function<int(const std::string& text, const ChequeSettings& settings)> cause;
};

enum class ChequeSetting { None, Width, FirstWidth, Lines, Fill, Options };

bool ParseChequeNumber(std::string_view text, int* value);
bool ParseFill(std::string_view text, int* fill);
ChequeSetting RefusedChequeSetting(const ChequeSettings& settings, const ChequeLibrary& library,
                                   int* cause);
Layout ChequeLayout(const ChequeSettings& settings, const ChequeLibrary& library);

}  // namespace letrado_cli

#endif
