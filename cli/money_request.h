/*
 * money_request.h - a request in the money form, letrado --currency CODE
 * [--form FORM] AMOUNT: the amount's text handed to the money library
 * exactly as it was typed, and, when the library gives no text, the
 * library's cause named.
 *
 * The money form takes the amount as decimal text and rounds it to the
 * currency's own places, so the text is never turned into a double and no
 * PLACES field goes with it. Whether a text, a code, the options and a form
 * are taken is the library's to say: the command asks it for the cause
 * (LetradoMoneyCause) and only adds what the library cannot see, a NUL
 * inside a line's field, and, for a malformed amount, what the person who
 * typed it probably meant.
 *
 * MoneySettings
 *   The currency code as typed ("MXN"; "" is the bare number), the options
 *   (LETRADO_MONEY_UPPER, CENTS_WORDS, UN_MIL, ASCII, CAPITALIZE, TITLE,
 *   and UTF8 for UTF-8 output) and the form as typed: "" for SpellMoney's
 *   own line, a named form's name in any case ("sunat", "SUNAT"), or a
 *   template; the library reads it. With UTF8 the form is taken as UTF-8, as the
 *   command line gives it, and the words come back in UTF-8; without it
 *   (--encoding cp1252) both are Windows-1252 bytes.
 *
 * MoneyLibrary
 *   spell(amount, settings, words): puts the text of SpellMoneyForm in
 *     *words and gives true, or gives false when the library gave no text;
 *   cause(amount, settings): LetradoMoneyCause for the same arguments, 0
 *     when the library would give a text.
 *
 * FormNames()
 *   The library's names (LetradoMoneyFormNames), comma-separated, for
 *   messages and the help:
 *   "fraction, mx, me, con, sunat, m-cte, cents-words, bo".
 *
 * CheckMoneySettings(settings, library, error)
 *   Whether the library takes the code, options and form, asked with the
 *   amount "0", which every currency spells. Gives false otherwise, with
 *   the option at fault and its fix first, then the library's cause:
 *     "mxn"  -> --currency must be upper case, "MXN" (not "mxn"):
 *               unknown-currency (...)
 *     "XYZ"  -> --currency must be one of MXN USD ..., or "" for the bare
 *               number (not "XYZ"): unknown-currency (...)
 *     {cents} with CLP
 *            -> --form "{words} {noun} {cents}/100" does not go with
 *               --currency CLP: form-currency (...)
 *     "peru" -> --form must be a form's name or a template holding {words}
 *               (not "peru"): unknown-form-name (...the names...)
 *     --cents words with a form
 *            -> --cents words does not go with --form (...):
 *               form-cents-words (...)
 *
 * PlacesFieldReason(places)
 *   The reason a PLACES field is refused in the money form: a usage error
 *   among the arguments, a bad line in batch mode:
 *     "2"    -> a places field "2" is not taken with --currency (the
 *               currency sets the places)
 *     "000"  -> the same, and ThousandsQuestion (batch.h)
 *
 * SpellMoneyRequest(text, settings, library, words, error)
 *   Puts the words of a text in *words and gives true, or gives false with
 *   "cannot be spelled in CODE: " (or "as the bare number: ") and the
 *   library's cause (cause.h) in *error; a malformed amount then gets the
 *   command's guess at what was meant, as ParseAmount (numeral.h) words it
 *   or in the money form's own terms:
 *     "1,000.50" -> cannot be spelled in MXN: malformed-amount (...);
 *                   thousands separators are not accepted (write 1000.50)
 *     "0x10"     -> ...; a hexadecimal amount is not taken with --currency
 *                   (write it in decimal)
 *     "12.5", "" -> cannot be spelled as the bare number:
 *                   fraction-without-currency (...)
 *   A text holding a NUL byte is malformed without asking: the library
 *   would read only what comes before it.
 *
 * AnswerMoneyLine(line, settings, library, words, error)
 *   The same for one input line holding AMOUNT alone, blanks and tabs
 *   around it ignored. Two fields are AMOUNT and a PLACES field, refused
 *   with PlacesFieldReason, or as a malformed amount when the amount is;
 *   more, and none, are refused too:
 *     "1 2 3"   -> more than one field (expected AMOUNT alone with
 *                  --currency)
 *     ""        -> empty line (expected AMOUNT)
 *
 * MoneyWordsEncoding(settings)
 *   The encoding of the words the settings give: WordsEncoding::Utf8 with
 *   LETRADO_MONEY_UTF8 among the options, else Windows1252.
 *
 * RunMoneyBatch(lines, output, errors, encoding, settings, library, layout)
 *   AnswerLines (batch.h) with AnswerMoneyLine for each line, the words
 *   in MoneyWordsEncoding(settings).
 */
#ifndef LETRADO_CLI_MONEY_REQUEST_H
#define LETRADO_CLI_MONEY_REQUEST_H

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "batch.h"
#include "input.h"
#include "output.h"

namespace letrado_cli {

struct MoneySettings {
  std::string currency;
  unsigned options = 0;
  std::string form;
};

struct MoneyLibrary {
  std::function<bool(const char* amount, const MoneySettings& settings, std::string* words)> spell;
  std::function<int(const char* amount, const MoneySettings& settings)> cause;
};

std::string FormNames();
bool CheckMoneySettings(const MoneySettings& settings, const MoneyLibrary& library,
                        std::string* error);
std::string PlacesFieldReason(std::string_view places);
bool SpellMoneyRequest(std::string_view text, const MoneySettings& settings,
                       const MoneyLibrary& library, std::string* words, std::string* error);
bool AnswerMoneyLine(std::string_view line, const MoneySettings& settings,
                     const MoneyLibrary& library, std::string* words, std::string* error);
WordsEncoding MoneyWordsEncoding(const MoneySettings& settings);

BatchOutcome RunMoneyBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const MoneySettings& settings,
                           const MoneyLibrary& library, const Layout& layout = {});

}  // namespace letrado_cli

#endif
