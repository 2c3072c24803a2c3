/*
 * batch.h - answer amounts read line by line, one output line per input line.
 *
 * ParseRequest(line, defaultPlaces)
 *   Takes one input line (its line end already removed) holding AMOUNT or
 *   AMOUNT PLACES, the fields separated by blanks or tabs; blanks and tabs
 *   around them are ignored. Gives the amount and the places (defaultPlaces
 *   when the line has no PLACES), or the reason the line cannot be read:
 *     "-1234.56"     -> amount -1234.56, places defaultPlaces
 *     "0.25\t3"      -> amount 0.25, places 3
 *     "12,50"        -> bad amount "12,50": use "." as the decimal point ...
 *     "", "1 2 3"    -> an empty line; more than two fields
 *   Amounts and places are read as amount_text.h describes.
 *
 * RunBatch(lines, output, errors, settings, speller)
 *   Reads every line of `lines`, and for each writes to `output` the
 *   speller's text for its amount and places, encoded as settings.encoding
 *   asks, followed by "\n". A line that cannot be read, or whose text the
 *   speller cannot give, gets an empty output line and one message on
 *   `errors`: letrado: line 3: "12,50": bad amount "12,50": use "." ...
 *   (the line shown as PrintableText shows it). Gives how many lines were
 *   read and how many of them were bad; it does not report read errors of
 *   `lines` (see LineReader::Failed) nor write errors of `output`.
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

std::optional<Request> ParseRequest(std::string_view line, int defaultPlaces, std::string* error);

BatchOutcome RunBatch(LineReader& lines, std::FILE* output, std::FILE* errors,
                      const BatchSettings& settings, const Speller& speller);

}  // namespace letrado_cli

#endif
