// libFuzzer target over the export. Bytes 0..7 of an input are the amount's
// 64 bits and bytes 8..11 the places, a signed 32-bit count, both
// little-endian; missing bytes count as zero and later ones are ignored.
// Each result is checked by CheckResult (result_check.h); a failing one
// stops the run with the amount, the places and the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "result_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[12] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  std::uint64_t amountBits = 0;
  for (int i = 7; i >= 0; --i) amountBits = amountBits << 8 | bytes[i];
  std::uint32_t placesBits = 0;
  for (int i = 11; i >= 8; --i) placesBits = placesBits << 8 | bytes[i];
  double amount;
  std::memcpy(&amount, &amountBits, sizeof amount);
  int places;
  std::memcpy(&places, &placesBits, sizeof places);

  std::string text;
  if (const char* problem = CheckResult(amount, places, &text)) {
    std::fprintf(stderr, "letrado fuzz: %s\n  amount %a (%.17g), places %d\n  text \"%s\"\n",
                 problem, amount, amount, places, Utf8(text).c_str());
    std::abort();
  }
  return 0;
}
