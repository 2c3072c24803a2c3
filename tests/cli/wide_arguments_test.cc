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
#endif

}  // namespace
}  // namespace letrado_cli
