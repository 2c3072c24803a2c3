// Batch answering: one output line per input line, in order, with messages
// for the lines that cannot be read. The speller here is a stand-in that
// echoes what it was asked, so these rows check the routing, not the words.

#include "batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace letrado_cli {
namespace {

std::optional<std::string> EchoSpeller(double amount, int places) {
  if (amount == 13.0) return std::nullopt;
  if (amount == 1e6) return std::string("un mill\xF3n");
  char text[64];
  std::snprintf(text, sizeof text, "%a|%d", amount, places);
  return std::string(text);
}

std::string ReadBack(std::FILE* file) {
  std::rewind(file);
  std::string bytes;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  return bytes;
}

struct BatchRun {
  std::string output;
  std::string errors;
  BatchOutcome outcome;
};

BatchRun RunOn(const std::string& input, BatchSettings settings = {}) {
  std::size_t offset = 0;
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    const std::size_t count = std::min(size, input.size() - offset);
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), std::fclose);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
  BatchRun run;
  run.outcome = RunBatch(lines, output.get(), errors.get(), settings, EchoSpeller);
  run.output = ReadBack(output.get());
  run.errors = ReadBack(errors.get());
  return run;
}

TEST(ParseRequest, ReadsOneOrTwoFields) {
  const struct {
    std::string line;
    double amount;
    int places;
  } rows[] = {
      {"1.5", 1.5, 7},         {"1.5 3", 1.5, 3},     {"1.5\t3", 1.5, 3},
      {"  -2 \t 0  ", -2, 0},  {"0x1p3 -9", 8, -9},   {"inf 2147483647", INFINITY, 2147483647},
  };
  for (const auto& row : rows) {
    std::string error;
    const std::optional<Request> request = ParseRequest(row.line, 7, &error);
    ASSERT_TRUE(request.has_value()) << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(request->amount, row.amount) << "row \"" << row.line << "\"";
    EXPECT_EQ(request->places, row.places) << "row \"" << row.line << "\"";
  }
}

TEST(ParseRequest, NamesTheFieldAtFault) {
  const struct {
    std::string line;
    const char* reasonPart;
  } rows[] = {
      {"", "empty line"},
      {" \t ", "empty line"},
      {"1 2 3", "more than two fields"},
      {"12,50", "bad amount \"12,50\": use \".\""},
      {"1.2.3 2", "bad amount \"1.2.3\""},
      {"1e400", "write inf"},
      {"1 99999999999", "bad places \"99999999999\": places outside the signed 32-bit range"},
      {"1 2.5", "bad places \"2.5\""},
      {"1\v2", "bad amount \"1\\x0B2\""},
      {std::string("5\0", 2), "bad amount \"5\\x00\""},
  };
  for (const auto& row : rows) {
    std::string error;
    EXPECT_FALSE(ParseRequest(row.line, 2, &error).has_value()) << "row \"" << row.line << "\"";
    EXPECT_NE(error.find(row.reasonPart), std::string::npos)
        << "row \"" << row.line << "\": reason \"" << error << "\" lacks \"" << row.reasonPart << "\"";
  }
}

TEST(RunBatch, AnswersEveryLineInOrderAroundABadOne) {
  const BatchRun run = RunOn("1\n12,50 2\r\n0.5 4\n");
  EXPECT_EQ(run.output, "0x1p+0|2\n\n0x1p-1|4\n");
  EXPECT_EQ(run.errors, "letrado: line 2: \"12,50 2\": bad amount \"12,50\": use \".\" as the decimal point, not \",\"\n");
  EXPECT_EQ(run.outcome.lines, 3);
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, UsesTheDefaultPlacesUnlessTheLineGivesSome) {
  BatchSettings settings;
  settings.places = 5;
  const BatchRun run = RunOn("3\n3 1", settings);
  EXPECT_EQ(run.output, "0x1.8p+1|5\n0x1.8p+1|1\n");
  EXPECT_EQ(run.outcome.badLines, 0);
}

TEST(RunBatch, ReportsAMissingResultAsABadLine) {
  const BatchRun run = RunOn("13\n2\n");
  EXPECT_EQ(run.output, "\n0x1p+1|2\n");
  EXPECT_NE(run.errors.find("line 1: \"13\": the library gave no result text"), std::string::npos) << run.errors;
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, EncodesEachAnswer) {
  BatchSettings settings;
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un millón\n");
  settings.encoding = OutputEncoding::Cp1252;
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un mill\xF3n\n");
}

TEST(RunBatch, ShowsAMegabyteBadLineShortAndEscaped) {
  const BatchRun run = RunOn("1\n" + std::string(1 << 20, '\x01') + "\n2\n");
  EXPECT_EQ(run.output, "0x1p+0|2\n\n0x1p+1|2\n");
  EXPECT_LT(run.errors.size(), 1000u);
  EXPECT_NE(run.errors.find("letrado: line 2: \"\\x01\\x01"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("(1048576 bytes)"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace letrado_cli
