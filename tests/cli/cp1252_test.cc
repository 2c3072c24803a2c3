// Windows-1252 to UTF-8: every byte of the code page, and the names of the
// output encodings.

#include "cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace letrado_cli {
namespace {

// Pins down the converter one byte at a time, then on whole strings. Three loops split the code
// page into 0x00 to 0x7F, 0x80 to 0x9F and 0xA0 to 0xFF, so together they reach all 256 byte
// values. The later tests cover the choice of output encoding and the parsing of its name. Byte
// builds a string of length one even for zero, which a C string literal would turn into an empty
// one.
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// The characters of 0x80..0x9F, written as UTF-8 in this source; the five
// undefined bytes are the C1 controls of the same number.
const char* const SpecialCharacters[32] = {
    "€", "\u0081", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",
    "\u0090", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\u009D", "ž", "Ÿ",
};

TEST(Cp1252ToUtf8, KeepsAscii) {
  for (int byte = 0; byte < 0x80; ++byte) {
    EXPECT_EQ(Cp1252ToUtf8(Byte(byte)), Byte(byte)) << "byte 0x" << std::hex << byte;
  }
}

TEST(Cp1252ToUtf8, GivesTheSpecialsOf0x80To0x9F) {
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    // The table starts at 0x80, hence the subtraction: byte 0x80 reads entry 0, the euro sign, and
    // 0x9F reads entry 31.
    EXPECT_EQ(Cp1252ToUtf8(Byte(byte)), SpecialCharacters[byte - 0x80]) << "byte 0x" << std::hex << byte;
  }
}

TEST(Cp1252ToUtf8, GivesLatin1From0xA0) {
  const std::string latin1 =
      "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";
  std::string converted;
  // The 96 results are joined before comparing, so a mismatch shows the whole run and not the byte
  // at fault.
  for (int byte = 0xA0; byte <= 0xFF; ++byte) converted += Cp1252ToUtf8(Byte(byte));
  EXPECT_EQ(converted, latin1);
}

TEST(Cp1252ToUtf8, ConvertsTheLibrarysWords) {
  const struct {
    const char* cp1252;
    const char* utf8;
  } rows[] = {
      {"", ""},
      {"ciento veintitr\xE9s mil", "ciento veintitrés mil"},
      {"un mill\xF3n", "un millón"},
      {"dos trillones 00 / 100", "dos trillones 00 / 100"},
      {"\x80\xE9\x99", "€é™"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Cp1252ToUtf8(row.cp1252), row.utf8) << "row \"" << row.utf8 << "\"";
  }
}

TEST(EncodeText, Cp1252KeepsTheBytes) {
  std::string everyByte;
  for (int byte = 1; byte <= 0xFF; ++byte) everyByte += Byte(byte);
  EXPECT_EQ(EncodeText(everyByte, OutputEncoding::Cp1252), everyByte);
  // The input is Windows-1252 for both encodings: here the single byte F3 becomes the two bytes of
  // ó.
  EXPECT_EQ(EncodeText("mill\xF3n", OutputEncoding::Utf8), "millón");
}

// Upper and lower case spellings both match, but nothing is trimmed: "cp1252 " with its trailing
// space gives nullopt.
TEST(ParseOutputEncoding, KnowsTheTwoNames) {
  const struct {
    const char* name;
    std::optional<OutputEncoding> expected;
  } rows[] = {
      {"utf-8", OutputEncoding::Utf8},     {"UTF-8", OutputEncoding::Utf8},
      {"utf8", OutputEncoding::Utf8},      {"cp1252", OutputEncoding::Cp1252},
      {"CP1252", OutputEncoding::Cp1252},  {"windows-1252", OutputEncoding::Cp1252},
      {"latin1", std::nullopt},            {"", std::nullopt},
      {"utf-16", std::nullopt},            {"cp1252 ", std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ParseOutputEncoding(row.name), row.expected) << "row \"" << row.name << "\"";
  }
}

}  // namespace
}  // namespace letrado_cli
