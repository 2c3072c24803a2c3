// Byte order marks at the start of input: a UTF-8 one dropped, UTF-16 input
// turned into UTF-8, everything else passed through, whatever size the raw
// reads come in.

#include "input_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace letrado_cli {
namespace {

// Runs an InputDecoder over in-memory bytes and compares the collected text and the UTF-16 flag
// with a table. The two Utf16 helpers build marked input in either byte order, and Decoded plays
// the raw source while draining the decoder until it gives zero or less. Varying the raw read size
// and the output room separately shows that neither may change the result.
std::string Utf16Le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Utf16Be(const std::u16string& text) {
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

// Everything the decoder gives for `input` read `chunk` raw bytes at a time
// into reads of `room` bytes.
std::string Decoded(const std::string& input, std::size_t chunk, std::size_t room,
                    bool* utf16 = nullptr) {
  // Captured by reference, so the position carries over from one raw read to the next.
  std::size_t offset = 0;
  InputDecoder decoder([&](char* buffer, std::size_t size) -> long {
    // Once the input is used up the last term is 0, so the callback returns 0, which stands for
    // the end.
    const std::size_t count = std::min({chunk, size, input.size() - offset});
    std::memcpy(buffer, input.data() + offset, count);
    offset += count;
    return static_cast<long>(count);
  });
  std::string out;
  std::string buffer(room, '\0');
  for (long got; (got = decoder.Read(&buffer[0], room)) > 0;) {
    EXPECT_LE(static_cast<std::size_t>(got), room);
    out.append(buffer, 0, static_cast<std::size_t>(got));
  }
  // Asked only after draining, when the mark has certainly been read.
  if (utf16 != nullptr) *utf16 = decoder.Utf16();
  return out;
}

struct DecodeCase {
  const char* name;
  std::string input;
  std::string output;
  bool utf16;
};

// Literals are split after a hex escape where a digit follows, since "\xBF7" would be read as one
// escape. Each unpaired surrogate, and an odd last byte, becomes U+FFFD (EF BF BD), while the pair
// D83D DE00 joins into the four bytes F0 9F 98 80.
const DecodeCase DecodeCases[] = {
    {"no mark", "12.5 2\n", "12.5 2\n", false},
    {"empty input", "", "", false},
    {"utf-8 mark",
     "\xEF\xBB\xBF"
     "7\n8\n",
     "7\n8\n", false},
    {"only a utf-8 mark", "\xEF\xBB\xBF", "", false},
    {"a utf-8 mark cut short", "\xEF\xBB", "\xEF\xBB", false},
    {"a mark later is kept",
     "7\n\xEF\xBB\xBF"
     "8\n",
     "7\n\xEF\xBB\xBF"
     "8\n",
     false},
    {"windows-1252 bytes", "\xE9\xFF\n", "\xE9\xFF\n", false},
    {"one byte", "\xFF", "\xFF", false},
    {"utf-16le", Utf16Le(u"123.45 2\r\n7\r\n"), "123.45 2\r\n7\r\n", true},
    {"utf-16be", Utf16Be(u"1 0\n"), "1 0\n", true},
    {"utf-16 accents and a pair", Utf16Le(u"mill\u00F3n \u20AC \U0001F600\n"),
     "mill\xC3\xB3n \xE2\x82\xAC \xF0\x9F\x98\x80\n", true},
    {"a lone high surrogate", Utf16Le(std::u16string(u"1") + char16_t(0xD800) + u"2\n"),
     "1\xEF\xBF\xBD"
     "2\n",
     true},
    {"a lone low surrogate", Utf16Le(std::u16string(u"1") + char16_t(0xDC00) + u"\n"),
     "1\xEF\xBF\xBD\n", true},
    {"a high surrogate at the end", Utf16Le(std::u16string(u"1\n") + char16_t(0xD83D)),
     "1\n\xEF\xBF\xBD", true},
    {"an odd byte at the end", Utf16Le(u"1\n") + "5", "1\n\xEF\xBF\xBD", true},
    {"nothing after the mark", "\xFF\xFE", "", true},
};

// Raw reads of one byte spread a mark over two or three calls and cut UTF-16 units and pairs in
// half, so the decoder must carry the pieces over.
TEST(InputDecoder, DecodesAtEveryReadSize) {
  for (const DecodeCase& row : DecodeCases) {
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{4096}}) {
      for (const std::size_t room : {std::size_t{32}, std::size_t{65536}}) {
        bool utf16 = false;
        EXPECT_EQ(Decoded(row.input, chunk, room, &utf16), row.output)
            << "row \"" << row.name << "\", raw reads of " << chunk << ", room " << room;
        EXPECT_EQ(utf16, row.utf16) << "row \"" << row.name << "\"";
      }
    }
  }
}

// The worst growth, three bytes of UTF-8 for every two of input, must fit
// the room a read was given, however the raw reads fall.
TEST(InputDecoder, KeepsWithinTheRoomGiven) {
  std::u16string text;
  // Each D800 is followed by 20AC, never by a low surrogate, so it stays unpaired and also grows
  // from two bytes to three.
  for (int i = 0; i < 5000; ++i) text += i % 7 == 0 ? char16_t(0xD800) : char16_t(0x20AC);
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += i % 7 == 0 ? "\xEF\xBF\xBD" : "\xE2\x82\xAC";
  // Neither 32 nor 100 is a multiple of three, so a read cannot be filled exactly with whole
  // characters; Decoded checks the bound on each read.
  for (const std::size_t room : {std::size_t{32}, std::size_t{33}, std::size_t{100}}) {
    EXPECT_EQ(Decoded(Utf16Le(text), 4096, room), expected) << "room " << room;
  }
}

TEST(InputDecoder, PassesAReadError) {
  int reads = 0;
  InputDecoder decoder([&](char* buffer, std::size_t) -> long {
    // The first raw read delivers only the mark, which yields no text, so the same Read call has
    // to go on to the failing one and return -1, not 0 as at the end.
    if (reads++ == 0) {
      std::memcpy(buffer, "\xFF\xFE", 2);
      return 2;
    }
    return -1;
  });
  char buffer[64];
  EXPECT_EQ(decoder.Read(buffer, sizeof buffer), -1);
}

}  // namespace
}  // namespace letrado_cli
