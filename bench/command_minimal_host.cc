// The least a host of the library does for a line (bench/command_bench.sh):
// getline, strtod, TranslateNumberToWords with two places, and the block's
// Windows-1252 bytes written as they are, then GlobalFree. The command does
// all of this and more: the exact decimal, its own places, UTF-8 output.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "letrado.h"

int main() {
  char* line = nullptr;
  std::size_t capacity = 0;
  while (getline(&line, &capacity, stdin) > 0) {
    const HGLOBAL block = TranslateNumberToWords(std::strtod(line, nullptr), 2);
    if (block == nullptr) return 1;
    const char* text = static_cast<const char*>(GlobalLock(block));
    std::fwrite(text, 1, std::strlen(text), stdout);
    std::fputc('\n', stdout);
    GlobalUnlock(block);
    GlobalFree(block);
  }
  std::free(line);
  return 0;
}
