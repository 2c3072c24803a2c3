// Buffered output: pieces handed on whole, and nothing more after the first
// failed write.

#include "output_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letrado_cli {
namespace {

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

}  // namespace
}  // namespace letrado_cli
