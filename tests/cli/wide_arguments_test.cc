// The arguments as each system hands them over: on Windows the wide
// command line in UTF-8, and a form for --encoding cp1252 in Windows-1252,
// refused when a character has no byte there; elsewhere argv's bytes kept.

#include <gtest/gtest.h>

#include <string>

#include "wide_arguments.h"

namespace letrado_cli {
namespace {

TEST(FormInWindows1252, GivesTheFormsBytesOrRefusesIt) {
  const struct {
    const char* given;
    bool converted;
    const char* form;
  } rows[] = {
#ifdef _WIN32
      {"{words} {noun}", true, "{words} {noun}"},
      {"{words} \xE2\x82\xAC \xC5\xA1 \xC3\xBF", true, "{words} \x80 \x9A \xFF"},  // € š ÿ
      {"{words} \xE2\x82\xA1", false, "{words} \xE2\x82\xA1"},                     // ₡
      {"{words} \xFF", false, "{words} \xFF"},                                     // not UTF-8
#else
      // The bytes a POSIX command line gives are the bytes meant.
      {"{words} \xE2\x82\xAC", true, "{words} \xE2\x82\xAC"},
      {"{words} \x80", true, "{words} \x80"},
#endif
      {"", true, ""},
  };
  for (const auto& row : rows) {
    std::string form = row.given;
    EXPECT_EQ(FormInWindows1252(&form), row.converted) << "row \"" << row.given << "\"";
    EXPECT_EQ(form, row.form) << "row \"" << row.given << "\"";
  }
}

#ifdef _WIN32
TEST(Utf8Arguments, GivesTheWideArgumentsInUtf8) {
  wchar_t program[] = L"letrado.exe";
  wchar_t form[] = L"{words} \u20AC \u0161";
  wchar_t* wide[] = {program, form};
  const std::vector<std::string> arguments = Utf8Arguments(2, wide);
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], "letrado.exe");
  EXPECT_EQ(arguments[1], "{words} \xE2\x82\xAC \xC5\xA1");
}

// A pair is one character; a lone surrogate keeps its bytes, which the
// library then refuses as it refuses any text that is not UTF-8.
TEST(Utf8Arguments, KeepsALoneSurrogateNotUtf8) {
  wchar_t program[] = L"letrado.exe";
  wchar_t pair[] = {L'1', 0xD83D, 0xDE00, 0};
  wchar_t lone[] = {L'M', 0xD800, L'X', 0};
  wchar_t trailing[] = {L'M', 0xDC00, 0};
  wchar_t* wide[] = {program, pair, lone, trailing};
  const std::vector<std::string> arguments = Utf8Arguments(4, wide);
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_EQ(arguments[1], "1\xF0\x9F\x98\x80");
  EXPECT_EQ(arguments[2], "M\xED\xA0\x80X");
  EXPECT_EQ(arguments[3], "M\xED\xB0\x80");
}
#endif

}  // namespace
}  // namespace letrado_cli
