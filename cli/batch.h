/*
 * batch.h - answer amounts read line by line, one output line per input line.
 *
 * ParseOperands(amountText, placesText, defaultPlaces, error)
 *   Takes the AMOUNT and the optional PLACES of one request, as arguments or
 *   as the fields of a line, and gives the amount and the places
 *   (defaultPlaces when there is no PLACES), or the reason they cannot be
 *   read, naming the field at fault:
 *     "12,50"        -> bad amount "12,50": use "." as the decimal point ...
 *     "1", "000"     -> bad places "000": ... leading zeros; were thousands
 *                       written with a blank? ...
 *   Amounts and places are read as amount_text.h describes. A PLACES field
 *   that begins with three digits ("000", "345", "500.25") gets the question
 *   about thousands, since "1 000" and "12 345.50" are common ways of writing
 *   amounts.
 *
 * ParseRequest(line, defaultPlaces, error)
 *   The same for one input line (its line end already removed) holding
 *   AMOUNT or AMOUNT PLACES, the fields separated by blanks or tabs; blanks
 *   and tabs around them are ignored:
 *     "-1234.56"     -> amount -1234.56, places defaultPlaces
 *     "0.25\t3"      -> amount 0.25, places 3
 *     "", "1 2 3"    -> an empty line; more than two fields
 *
 * SpellRequest(request, speller, error)
 *   The speller's words for the request, or, when the speller gives none,
 *   nothing with "cannot be spelled: " and the cause (failure_cause.h):
 *     nan            -> cannot be spelled: not a number
 *
 * RunBatch(lines, output, errors, settings, speller)
 *   Reads every line of `lines` and writes to `output`, for each, its words
 *   encoded as settings.encoding asks, then "\n". A line that cannot be
 *   answered (too long, unreadable, not spellable, or out of memory while it
 *   was answered) gets an empty output line and one message on `errors`:
 *     letrado: line 3: "12,50": bad amount "12,50": use "." ...
 *     letrado: line 4: "xxxxx... (1048576 bytes)": line too long (more than 4096 bytes)
 *     letrado: line 5: out of memory
 *   (the line shown as PrintableText shows it). Stops at the first line
 *   whose output could not be written (output.Stopped()). Gives how many
 *   lines were read and how many of them were bad; read errors of `lines`
 *   (LineReader::Failed) and write errors of `output` are left to the caller.
 */
#ifndef LETRADO_CLI_BATCH_H
#define LETRADO_CLI_BATCH_H

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "line_reader.h"
#include "output_writer.h"

namespace letrado_cli {

struct Request {
  double amount = 0.0;
  int places = 0;
};

struct BatchSettings {
  int places = 2;
  OutputEncoding encoding = OutputEncoding::Utf8;
};

struct BatchOutcome {
  long long lines = 0;
  long long badLines = 0;
};

// The Windows-1252 words for an amount and places, or nothing when the
// library gave no text.
using Speller = std::function<std::optional<std::string>(double amount, int places)>;

std::optional<Request> ParseOperands(std::string_view amountText,
                                     std::optional<std::string_view> placesText, int defaultPlaces,
                                     std::string* error);
std::optional<Request> ParseRequest(std::string_view line, int defaultPlaces, std::string* error);
std::optional<std::string> SpellRequest(const Request& request, const Speller& speller,
                                        std::string* error);

BatchOutcome RunBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller);

}  // namespace letrado_cli

#endif
