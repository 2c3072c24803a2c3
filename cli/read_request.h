/*
 * read_request.h - the words read back: letrado --read [--currency CODE]
 * TEXT gives the exact amount a written line says, letrado --check AMOUNT
 * [--currency CODE] TEXT whether it says those figures. The text and the
 * amount go to the library as typed; a line it does not read gets its
 * cause and the place where the reading stopped.
 *
 * ReadSettings
 *   The currency as typed ("" for the bare number, and for the core form
 *   with LETRADO_READ_CORE) and the options: LETRADO_MONEY_UTF8 for a text
 *   in UTF-8 (the command line's, by default), LETRADO_READ_CORE without
 *   --currency.
 *
 * ReadLibrary
 *   read(text, settings, amount, where): LetradoReadMoney's decimal in
 *     *amount and 0, or its cause, *where the byte where the line stops;
 *   check(amount, text, settings): LetradoCheckMoney's 0 or cause.
 *
 * ReadRequest(text, settings, library, amount, error)
 *   Puts the decimal the text says in *amount ("1234.56") and gives true,
 *   or gives false with the reason: where the reading stopped first (the
 *   rest of the text from there), then the library's cause:
 *     "ciento cien pesos" in MXN
 *       -> cannot be read in MXN from "cien pesos" (byte 7): unreadable-words
 *          (...)
 *     "cinco dólares" in MXN -> ... from "dólares" (byte 6): wrong-currency (...)
 *   A NUL inside the text is read as a control byte in its place, which
 *   the library reads as no word.
 *
 * CheckRequest(amountText, text, settings, library, amount, error)
 *   Gives true, the reading in *amount, when the words say the figures
 *   (rounded as SpellMoney rounds them); else false with the reason, the
 *   amount the words say first when they say another:
 *     "1234.56", "mil doscientos treinta y cinco pesos" in MXN
 *       -> the words say 1235.00, not 1234.56: words-differ (...)
 *     "12,5" -> cannot be checked in MXN: malformed-amount (...)
 *
 * AnswerReadLine(line, ...), AnswerCheckLine(line, ...)
 *   The same for one input line: the whole line is the text; for a check,
 *   its first field the amount and the rest, after blanks, the text.
 *
 * RunReadBatch, RunCheckBatch(lines, output, errors, encoding, settings,
 *                             library)
 *   AnswerLines (batch.h) with AnswerReadLine or AnswerCheckLine for each
 *   line; each answer the amount read.
 */
#ifndef LETRADO_CLI_READ_REQUEST_H
#define LETRADO_CLI_READ_REQUEST_H

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "batch.h"
#include "input.h"
#include "output.h"

namespace letrado_cli {

struct ReadSettings {
  std::string currency;
  unsigned options = 0;
};

struct ReadLibrary {
  std::function<int(const char* text, const ReadSettings& settings, std::string* amount,
                    int* where)>
      read;
  std::function<int(const char* amount, const char* text, const ReadSettings& settings)> check;
};

bool ReadRequest(std::string_view text, const ReadSettings& settings, const ReadLibrary& library,
                 std::string* amount, std::string* error);
bool CheckRequest(std::string_view amountText, std::string_view text, const ReadSettings& settings,
                  const ReadLibrary& library, std::string* amount, std::string* error);
bool AnswerReadLine(std::string_view line, const ReadSettings& settings, const ReadLibrary& library,
                    std::string* amount, std::string* error);
bool AnswerCheckLine(std::string_view line, const ReadSettings& settings,
                     const ReadLibrary& library, std::string* amount, std::string* error);

BatchOutcome RunReadBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                          OutputEncoding encoding, const ReadSettings& settings,
                          const ReadLibrary& library);
BatchOutcome RunCheckBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const ReadSettings& settings,
                           const ReadLibrary& library);

}  // namespace letrado_cli

#endif
