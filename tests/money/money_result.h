// money_result.h - a money result as a host sees it: the block checked
// (unlocked, its text NUL-terminated within it and zeros after), read and
// freed.
//
// ReadMoneyResult(handle, &text) gives true and the text for a sound
// block, false for NULL; a block that is not sound fails the current test.
// Example: std::string text;
//          ReadMoneyResult(SpellMoney("1", "MXN", 0), &text) -> true,
//          text "un peso 00/100 M.N.".
#ifndef LETRADO_TESTS_MONEY_MONEY_RESULT_H
#define LETRADO_TESTS_MONEY_MONEY_RESULT_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "letrado_money.h"

inline bool ReadMoneyResult(HGLOBAL handle, std::string* text) {
  text->clear();
  if (handle == nullptr) return false;
  EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 0u) << "the block is handed over locked";
  const SIZE_T size = GlobalSize(handle);
  const char* bytes = static_cast<const char*>(GlobalLock(handle));
  EXPECT_NE(bytes, nullptr);
  if (bytes != nullptr) {
    const std::size_t length = strnlen(bytes, size);
    EXPECT_LT(length, size) << "no NUL inside the block";
    for (std::size_t i = length; i < size; ++i) EXPECT_EQ(bytes[i], '\0') << "byte " << i;
    text->assign(bytes, length < size ? length : size);
    GlobalUnlock(handle);
  }
  EXPECT_EQ(GlobalFree(handle), nullptr);
  return true;
}

// "\xE9" and the like in Windows-1252 from UTF-8 literals, so that tables
// can be written readably: the texts use Latin-1 letters only.
inline std::string Cp1252(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if (byte == 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

#endif
