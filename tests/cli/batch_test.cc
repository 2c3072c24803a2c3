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
#include <new>
#include <string>

namespace letrado_cli {
namespace {

// Gives no text for 13 (as the library does when an allocation fails) and
// for what the library cannot spell; runs out of memory on 666.
std::optional<std::string> EchoSpeller(double amount, int places) {
  // NaN is caught by isfinite, as it compares false with both 13 and 1e39. All these cases come
  // back as the same empty optional, so RunBatch has to work out the cause from the amount and
  // places itself.
  if (amount == 13.0 || !std::isfinite(amount) || std::fabs(amount) >= 1e39) return std::nullopt;
  // Unlike 13, this leaves by an exception, which RunBatch must catch for the one line and then go
  // on.
  if (amount == 666.0) throw std::bad_alloc();
  // The byte F3 is "ó" in Windows-1252, the encoding in which RunBatch gets its text from a
  // speller.
  if (amount == 1e6) return std::string("un mill\xF3n");
  char text[64];
  // %a shows the double exactly, so an expected line pins down both values the speller was given:
  // amount 1 at 2 places gives "0x1p+0|2".
  std::snprintf(text, sizeof text, "%a|%d", amount, places);
  return std::string(text);
}

// The stream was just written to, and C requires a repositioning call before it may be read;
// rewind is that call and also goes back to the first byte.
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
  std::size_t inputLeft = 0;  // bytes never read
};

// Runs a batch over `input`; the output fails with `failure` once more
// than `outputRoom` bytes were handed to it.
BatchRun RunOn(const std::string& input, BatchSettings settings = {}, std::size_t outputRoom = std::string::npos,
               WriteResult failure = {}) {
  // The count lives outside the reader's callback so that the bytes left unread can be worked out
  // after the batch.
  std::size_t offset = 0;
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    // Long inputs arrive in pieces of at most 4096 bytes, so lines get split between reads. Once
    // the input is used up the count is 0, which tells the reader that it has ended.
    const std::size_t count = std::min({size, input.size() - offset, std::size_t{4096}});
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  BatchRun run;
  OutputWriter output(
      [&](const char* bytes, std::size_t size) {
        // A block that does not fit is refused whole, so the output never grows past outputRoom.
        // The default, npos, is the largest size there is and so sets no practical limit.
        if (run.output.size() + size > outputRoom) return failure;
        run.output.append(bytes, size);
        return WriteResult{};
      },
      256);
  // The deleter closes the temporary file on every way out, and a tmpfile is removed when it is
  // closed.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> errors(std::tmpfile(), std::fclose);
  run.outcome = RunBatch(lines, output, errors.get(), settings, EchoSpeller);
  // Anything the writer still holds has to reach run.output before the run is returned and
  // compared.
  output.Flush();
  run.errors = ReadBack(errors.get());
  run.inputLeft = input.size() - offset;
  return run;
}

// The default of 7 appears in no row as a written PLACES, so a result of 7 can come only from the
// default. Infinity is accepted at this stage; that it cannot be spelled is found out later, by
// the speller.
TEST(ParseRequest, ReadsOneOrTwoFields) {
  const struct {
    std::string line;
    double amount;
    int places;
  } rows[] = {
      {"1.5", 1.5, 7},         {"1.5 3", 1.5, 3},     {"1.5\t3", 1.5, 3},
      {"  -2 \t 0  ", -2, 0},  {"0x1p3 20", 8, 20},    {"inf 0", INFINITY, 0},
  };
  for (const auto& row : rows) {
    std::string error;
    const std::optional<Request> request = ParseRequest(row.line, 7, &error);
    ASSERT_TRUE(request.has_value()) << "row \"" << row.line << "\": " << error;
    EXPECT_EQ(request->amount, row.amount) << "row \"" << row.line << "\"";
    EXPECT_EQ(request->places, row.places) << "row \"" << row.line << "\"";
  }
}

// Blanks and tabs separate fields, but a vertical tab does not: "1\v2" stays one field and is
// shown escaped in the message. The question about thousands comes where the line looks like a
// number split at its blanks, as in "12 345" or "1 000 000".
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
      {"1 99999999999", "bad places \"99999999999\": places must be from 0 to 20"},
      {"1 2.5", "bad places \"2.5\""},
      {"1 -1", "bad places \"-1\": places must be a whole number from 0 to 20, written without a sign"},
      {"1 000", "bad places \"000\": places must be a whole number from 0 to 20, written without leading zeros; "
                "were thousands written with a blank? write 1000, not 1 000"},
      {"12 345", "bad places \"345\": places must be from 0 to 20; were thousands written with a blank?"},
      {"12 345.50", "bad places \"345.50\": places must be a whole number from 0 to 20, such as 2; were thousands"},
      {"1 000 000", "more than two fields (expected AMOUNT [PLACES]); were thousands written with a blank?"},
      {"1,000.50 2", "bad amount \"1,000.50\": thousands separators are not accepted"},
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
  // The bad line ends in CRLF while its neighbours end in LF; the expected message quotes it
  // without the carriage return.
  const BatchRun run = RunOn("1\n12,50 2\r\n0.5 4\n");
  EXPECT_EQ(run.output, "0x1p+0|2\n\n0x1p-1|4\n");
  EXPECT_EQ(run.errors, "letrado: line 2: \"12,50 2\": bad amount \"12,50\": use \".\" as the decimal point, not \",\"\n");
  EXPECT_EQ(run.outcome.lines, 3);
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, UsesTheDefaultPlacesUnlessTheLineGivesSome) {
  BatchSettings settings;
  settings.places = 5;
  // The second line has no newline at its end and still counts as a line.
  const BatchRun run = RunOn("3\n3 1", settings);
  EXPECT_EQ(run.output, "0x1.8p+1|5\n0x1.8p+1|1\n");
  EXPECT_EQ(run.outcome.badLines, 0);
}

// Places of three digits are the question about thousands only on a line's
// PLACES field; 100 places on their own are just out of range.
TEST(ParseRequest, AsksAboutThousandsOnlyForAGroupOfThree) {
  // "1 20" is a good request and leaves the error empty. The others are refused, but 21, 99, 1000
  // and 0.5 are not groups of three digits.
  for (const char* line : {"1 20", "1 21", "1 1000", "1 0.5", "1 99"}) {
    std::string error;
    // The result is dropped on purpose, as the rows mix good and bad requests and just the message
    // matters.
    ParseRequest(line, 2, &error);
    EXPECT_EQ(error.find("thousands"), std::string::npos) << "row \"" << line << "\": " << error;
  }
}

// The cause is worked out from the numbers. 1e40 is finite but past 10^39, whereas 1e300 at 10
// places would need 1e310, beyond the largest double of about 1.8e308. For 13 no such cause
// applies, which leaves memory.
TEST(RunBatch, NamesTheCauseOfAMissingResult) {
  const BatchRun run = RunOn("nan\n2\n-inf 0\n13\n1e40 0\n1e300 10\n");
  EXPECT_EQ(run.output, "\n0x1p+1|2\n\n\n\n\n");
  EXPECT_EQ(run.errors,
            "letrado: line 1: \"nan\": cannot be spelled: not a number\n"
            "letrado: line 3: \"-inf 0\": cannot be spelled: infinite\n"
            "letrado: line 4: \"13\": cannot be spelled: out of memory\n"
            "letrado: line 5: \"1e40 0\": cannot be spelled: too large to spell (10^39 or more)\n"
            "letrado: line 6: \"1e300 10\": cannot be spelled: the amount times 10^places overflows\n");
  EXPECT_EQ(run.outcome.badLines, 5);
}

TEST(RunBatch, AnswersTheLinesAfterAnAllocationFailure) {
  const BatchRun run = RunOn("1\n666\n2\n");
  EXPECT_EQ(run.output, "0x1p+0|2\n\n0x1p+1|2\n");
  EXPECT_EQ(run.errors, "letrado: line 2: out of memory\n");
  EXPECT_EQ(run.outcome.badLines, 1);
}

TEST(RunBatch, EncodesEachAnswer) {
  BatchSettings settings;
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un millón\n");
  settings.encoding = OutputEncoding::Cp1252;
  EXPECT_EQ(RunOn("1e6\n", settings).output, "un mill\xF3n\n");
}

TEST(RunBatch, RefusesALongLineShortAndEscaped) {
  // With a limit of 4096 this is 4093 zeros. Adding "1 2" makes exactly 4096 bytes, which is
  // accepted even with CRLF after it, so the carriage return does not count. One more zero in
  // front makes 4097 and is refused.
  const std::string zeros(LineReader::DefaultMaxLine - 3, '0');
  const BatchRun run =
      RunOn("1\n" + std::string(1 << 20, '\x01') + "\n2\n0" + zeros + "1 2\n" + zeros + "1 2\r\n3\n");
  EXPECT_EQ(run.output, "0x1p+0|2\n\n0x1p+1|2\n\n0x1p+0|2\n0x1.8p+1|2\n");
  // rfind with position 0 looks at the start alone, so this is a test for a prefix.
  EXPECT_EQ(run.errors.rfind("letrado: line 2: \"\\x01\\x01", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find("... (1048576 bytes)\": line too long (more than 4096 bytes)\n"), std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("letrado: line 4: \"0000"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("(4097 bytes)\": line too long"), std::string::npos) << run.errors;
  // The refused lines hold over a million bytes between them, and an escaped byte takes four
  // characters, so the messages must quote just a short beginning.
  EXPECT_LT(run.errors.size(), 1000u);
  EXPECT_EQ(run.outcome.badLines, 2);
}

// The output fails after a few lines: the batch stops there instead of
// reading on, and says nothing itself (the caller reports the failure).
TEST(RunBatch, StopsAtTheFirstFailedWrite) {
  // This makes 200000 bytes of input. An answer to 7 is "0x1.cp+2|2" and a newline, 11 bytes, so
  // about 90 answers fit in the 1000 bytes of room. The bounds of 200 lines and half the input
  // leave slack for what the reader and writer buffer.
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "7\n";
  for (const WriteResult& failure : {WriteResult{WriteResult::Kind::ReaderGone, ""},
                                     WriteResult{WriteResult::Kind::Failed, "No space left on device"}}) {
    const BatchRun run = RunOn(input, {}, 1000, failure);
    EXPECT_LE(run.output.size(), 1000u);
    EXPECT_LT(run.outcome.lines, 200) << "lines read after the output failed";
    EXPECT_GT(run.inputLeft, input.size() / 2);
    EXPECT_EQ(run.errors, "");
  }
}

}  // namespace
}  // namespace letrado_cli
