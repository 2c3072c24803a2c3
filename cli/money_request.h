/*
 * money_request.h - a request in the money form, letrado --currency CODE
 * AMOUNT: the amount's text handed to the money library's SpellMoney
 * exactly as it was typed, and, when the library gives no text, its cause
 * named.
 *
 * The money form takes the amount as decimal text, -?[0-9]+(\.[0-9]+)?,
 * and rounds it to the currency's own places, so the text is never turned
 * into a double and no PLACES field goes with it. The library's only
 * failure signal is a null result; the command names the cause from what
 * it can see: the text, the code, and one more call to the library where
 * the text alone cannot tell.
 *
 * MoneySettings
 *   The currency code as typed ("MXN"; "" is the bare number) and the
 *   options for SpellMoney (LETRADO_MONEY_UPPER, LETRADO_MONEY_CENTS_WORDS).
 *
 * MoneySpeller(amount, currency, options, words)
 *   Puts the Windows-1252 words of SpellMoney(amount, currency, options)
 *   in *words and gives true, or gives false when the library gave no text.
 *
 * CheckCurrency(settings, speller, error)
 *   Whether the library knows the code: it asks for the words of "0" in
 *   that currency, which every currency has. Gives false with a reason
 *   naming the code when it does not:
 *     "mxn"  -> unknown currency "mxn" (codes are upper case: "MXN")
 *     "XYZ"  -> unknown currency "XYZ"
 *   Throws std::bad_alloc when not even the bare number's "0" is spelled:
 *   then memory, not the code, is at fault.
 *
 * ReadMoneyAmount(text, error)
 *   Whether an AMOUNT field is decimal text of the money form, at most
 *   LETRADO_MONEY_MAX_AMOUNT_TEXT (100) bytes with its sign and leading
 *   zeros. Gives false with a reason that names the field otherwise:
 *     "0x1.8p+3"  -> bad amount "0x1.8p+3": a hexadecimal amount is not
 *                    taken with --currency (write it in decimal)
 *     "1,000.50"  -> bad amount "1,000.50": thousands separators are not
 *                    accepted (write 1000.50)
 *     "1234,50"   -> bad amount "1234,50": use "." as the decimal point ...
 *     "+5", "1e6", ".5", "7.", "inf", "nan", "12x", ""
 *                 -> bad amount "...": and what the money form wants
 *     101 digits  -> bad amount "1111...": more than 100 characters (the
 *                    sign and leading zeros count)
 *   Errors the core form also has are worded as ParseAmount (numeral.h)
 *   words them.
 *
 * MoneyNullCause(text, settings, speller)
 *   The cause of a null result for text that ReadMoneyAmount accepts, in
 *   a currency that CheckCurrency accepts:
 *     "12.5" with ""          -> the bare number (--currency "") has no
 *                                words for a fraction
 *     an integral part of 40 digits or more
 *                             -> too large to spell (10^39 or more)
 *     39 nines and a fraction that rounds them up
 *                             -> too large to spell (10^39 or more once
 *                                rounded to the currency's places)
 *     anything else           -> out of memory
 *   The places of a currency are the library's: whether 39 nines and a
 *   fraction round up is asked of the library, by spelling the 39 nines
 *   alone. When that is spelled, memory was there and the rounding took
 *   the amount past 10^39; when not, memory ran out.
 *
 * ParseMoneyOperands(amountText, placesText, error)
 *   Takes the AMOUNT and the optional PLACES of one request, as arguments
 *   or as the fields of a line, and gives true when the amount is readable
 *   (ReadMoneyAmount) and no PLACES was given. Else false with the reason,
 *   the amount's first, as ParseOperands (request.h) does:
 *     "1", "2"     -> a places field "2" is not taken with --currency (the
 *                     currency sets the places)
 *     "1", "000"   -> the same, and ThousandsQuestion (batch.h)
 *
 * PlacesFieldReason(places)
 *   The reason a PLACES field is refused in the money form: a usage error
 *   among the arguments, a bad line in batch mode.
 *
 * SpellMoneyRequest(text, settings, speller, words, error)
 *   Puts the words of a text that ReadMoneyAmount accepts in *words and
 *   gives true, or gives false with "cannot be spelled: " and the cause in
 *   *error.
 *
 * AnswerMoneyLine(line, settings, speller, words, error)
 *   The same for one input line holding AMOUNT alone, blanks and tabs
 *   around it ignored, read by ParseMoneyOperands and spelled by
 *   SpellMoneyRequest. Two fields are AMOUNT and a PLACES field, refused as
 *   ParseMoneyOperands refuses it; more, and none, are refused too:
 *     "1 2 3"   -> more than one field (expected AMOUNT alone with
 *                  --currency)
 *     ""        -> empty line (expected AMOUNT)
 *
 * RunMoneyBatch(lines, output, errors, encoding, settings, speller)
 *   AnswerLines (batch.h) with AnswerMoneyLine for each line.
 */
#ifndef LETRADO_CLI_MONEY_REQUEST_H
#define LETRADO_CLI_MONEY_REQUEST_H

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input.h"
#include "batch.h"
#include "output.h"

namespace letrado_cli {

struct MoneySettings {
  std::string currency;
  unsigned options = 0;
};

using MoneySpeller = std::function<bool(const char* amount, const char* currency, unsigned options,
                                        std::string* words)>;

bool CheckCurrency(const MoneySettings& settings, const MoneySpeller& speller, std::string* error);
bool ReadMoneyAmount(std::string_view text, std::string* error);
std::string MoneyNullCause(std::string_view text, const MoneySettings& settings,
                           const MoneySpeller& speller);
std::string PlacesFieldReason(std::string_view places);
bool ParseMoneyOperands(std::string_view amountText, std::optional<std::string_view> placesText,
                        std::string* error);
bool SpellMoneyRequest(std::string_view text, const MoneySettings& settings,
                       const MoneySpeller& speller, std::string* words, std::string* error);
bool AnswerMoneyLine(std::string_view line, const MoneySettings& settings,
                     const MoneySpeller& speller, std::string* words, std::string* error);

BatchOutcome RunMoneyBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const MoneySettings& settings,
                           const MoneySpeller& speller);

}  // namespace letrado_cli

#endif
