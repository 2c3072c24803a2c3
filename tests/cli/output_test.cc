// The library's words to UTF-8, as Latin-1: every byte, and the names of
// the output encodings.
//
// Buffered output: pieces handed on whole, and nothing more after the first
// failed write.

#include "output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrado_cli {
namespace {

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(Latin1ToUtf8, KeepsAscii) {
  for (int byte = 0; byte < 0x80; ++byte) {
    EXPECT_EQ(Latin1ToUtf8(Byte(byte)), Byte(byte)) << "byte 0x" << std::hex << byte;
  }
}

// 0x80..0x9F, which the library never writes, are the C1 controls of the
// same number, as Latin-1 has them: no byte is lost.
TEST(Latin1ToUtf8, GivesTheC1ControlsOf0x80To0x9F) {
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    const std::string expected = {'\xC2', static_cast<char>(byte)};
    EXPECT_EQ(Latin1ToUtf8(Byte(byte)), expected) << "byte 0x" << std::hex << byte;
  }
}

TEST(Latin1ToUtf8, GivesLatin1From0xA0) {
  const std::string latin1 =
      "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝ"
      "Þßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";
  std::string converted;
  for (int byte = 0xA0; byte <= 0xFF; ++byte) converted += Latin1ToUtf8(Byte(byte));
  EXPECT_EQ(converted, latin1);
}

TEST(Latin1ToUtf8, ConvertsTheLibrarysWords) {
  const struct {
    const char* cp1252;
    const char* utf8;
  } rows[] = {
      {"", ""},
      {"ciento veintitr\xE9s mil", "ciento veintitrés mil"},
      {"un mill\xF3n", "un millón"},
      {"dos trillones 00 / 100", "dos trillones 00 / 100"},
      {"\xA1\xE9\xBF", "¡é¿"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Latin1ToUtf8(row.cp1252), row.utf8) << "row \"" << row.utf8 << "\"";
  }
}

TEST(ParseOutputEncoding, KnowsTheTwoNames) {
  const struct {
    const char* name;
    std::optional<OutputEncoding> expected;
  } rows[] = {
      {"utf-8", OutputEncoding::Utf8},    {"UTF-8", OutputEncoding::Utf8},
      {"utf8", OutputEncoding::Utf8},     {"cp1252", OutputEncoding::Cp1252},
      {"CP1252", OutputEncoding::Cp1252}, {"windows-1252", OutputEncoding::Cp1252},
      {"latin1", std::nullopt},           {"", std::nullopt},
      {"utf-16", std::nullopt},           {"cp1252 ", std::nullopt},
  };
  for (const auto& row : rows) {
    OutputEncoding encoding = OutputEncoding::Utf8;
    const bool known = ParseOutputEncoding(row.name, &encoding);
    EXPECT_EQ(known, row.expected.has_value()) << "row \"" << row.name << "\"";
    if (known) {
      EXPECT_EQ(encoding, *row.expected) << "row \"" << row.name << "\"";
    }
  }
}

// Records every hand-over; fails from hand-over number `failAt` on (1 = the
// first, 0 = never) with `failure`.
struct RecordingSink {
  std::vector<std::string> handed;
  int failAt = 0;
  WriteResult failure;

  Sink AsSink() {
    return [this](const char* bytes, std::size_t size) {
      handed.emplace_back(bytes, size);
      if (failAt != 0 && static_cast<int>(handed.size()) >= failAt) return failure;
      return WriteResult{};
    };
  }
};

TEST(OutputWriter, HandsOnWholePiecesWhenTheBufferIsFull) {
  RecordingSink sink;
  {
    OutputWriter output(sink.AsSink(), 8);
    EXPECT_TRUE(output.Write("abc"));
    EXPECT_TRUE(output.Write("defgh"));  // fills the buffer exactly
    EXPECT_TRUE(sink.handed.empty());
    EXPECT_TRUE(output.Write("i"));
    EXPECT_TRUE(output.Write("0123456789"));  // larger than the buffer: alone
    EXPECT_TRUE(output.Write("j"));
    EXPECT_TRUE(output.Write(""));
  }
  EXPECT_EQ(sink.handed, (std::vector<std::string>{"abcdefgh", "i", "0123456789", "j"}));
}

TEST(OutputWriter, FlushHandsOnWhatIsBuffered) {
  RecordingSink sink;
  OutputWriter output(sink.AsSink(), 64);
  output.Write("1\n");
  EXPECT_TRUE(output.Flush());
  EXPECT_TRUE(output.Flush());  // nothing buffered: nothing handed
  EXPECT_EQ(sink.handed, (std::vector<std::string>{"1\n"}));
}

TEST(OutputWriter, StopsAtTheFirstFailure) {
  const WriteResult failures[] = {{WriteResult::Kind::ReaderGone, ""},
                                  {WriteResult::Kind::Failed, "No space left on device"}};
  for (const WriteResult& failure : failures) {
    RecordingSink sink;
    sink.failAt = 2;
    sink.failure = failure;
    {
      OutputWriter output(sink.AsSink(), 4);
      EXPECT_TRUE(output.Write("1\n"));
      EXPECT_TRUE(output.Write("2\n"));
      EXPECT_TRUE(output.Write("3\n"));      // hands "1\n2\n"
      EXPECT_FALSE(output.Write("4\n4\n"));  // hands "3\n", which fails
      EXPECT_TRUE(output.Stopped());
      EXPECT_FALSE(output.Write("5\n"));
      EXPECT_FALSE(output.Flush());
      EXPECT_EQ(output.Result().kind, failure.kind);
      EXPECT_EQ(output.Result().reason, failure.reason);
    }
    EXPECT_EQ(sink.handed, (std::vector<std::string>{"1\n2\n", "3\n"})) << failure.reason;
  }
}

// The text goes into the buffer converted, eight ASCII bytes at a time: an
// accented letter at any offset from the start of a piece, and a piece too
// large to convert in the buffer, come out as whole characters.
TEST(OutputWriter, WritesTextInEitherEncoding) {
  for (std::size_t at = 0; at < 20; ++at) {
    const std::string before(at, 'a');
    const std::string after(19 - at, 'z');
    RecordingSink sink;
    {
      OutputWriter output(sink.AsSink(), 64);
      EXPECT_TRUE(output.WriteText(before + "\xE9" + after, OutputEncoding::Utf8));
      EXPECT_TRUE(output.WriteText(before + "\xF3" + after, OutputEncoding::Cp1252));
    }
    EXPECT_EQ(sink.handed,
              (std::vector<std::string>{before + "\xC3\xA9" + after + before + "\xF3" + after}))
        << "accent after " << at << " bytes";
  }
  std::string everyByte;
  for (int byte = 1; byte <= 0xFF; ++byte) everyByte += Byte(byte);
  RecordingSink sink;
  {
    OutputWriter output(sink.AsSink(), 64);
    EXPECT_TRUE(output.WriteText("mill\xF3n", OutputEncoding::Utf8));
    EXPECT_TRUE(output.WriteText(everyByte, OutputEncoding::Utf8));  // 255 bytes: alone
    EXPECT_TRUE(output.WriteText(everyByte, OutputEncoding::Cp1252));
    // Words the library gave in UTF-8 (a form's € among them) go out as
    // they are, never read as Latin-1 again.
    EXPECT_TRUE(
        output.WriteText("un peso \xE2\x82\xAC", OutputEncoding::Utf8, WordsEncoding::Utf8));
  }
  EXPECT_EQ(sink.handed,
            (std::vector<std::string>{"millón", Latin1ToUtf8(everyByte), everyByte, "un peso €"}));
}

}  // namespace
}  // namespace letrado_cli
