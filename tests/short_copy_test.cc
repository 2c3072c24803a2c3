// The fixed-size moves of short copies: every length each bound allows,
// exactly its bytes, whatever lies around them.
#include <gtest/gtest.h>

#include <string>

#include "text/short_copy.h"

namespace {

template <std::size_t Longest>
void ExpectExactCopies() {
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-";
  for (std::size_t length = 0; length <= Longest; ++length) {
    std::string destination(Longest + 16, '#');
    CopyShort<Longest>(&destination[8], source.data(), length);
    EXPECT_EQ(destination, std::string(8, '#') + source.substr(0, length) +
                               std::string(Longest + 8 - length, '#'))
        << "length " << length << " of at most " << Longest;
  }
}

TEST(ShortCopy, EveryLengthUpToEachBound) {
  ExpectExactCopies<1>();
  ExpectExactCopies<15>();
  ExpectExactCopies<20>();
  ExpectExactCopies<32>();
  ExpectExactCopies<45>();
  ExpectExactCopies<64>();
}

}  // namespace
