/* A host of the installed library: spells a few amounts and writes each
 * result text, the library's own Windows-1252 bytes, on a line of its own.
 * Built against the installed package natively, and with mingw-w64 from the
 * Windows ZIP's header and import library alone. */
#include <stdio.h>
#if defined(_WIN32)
#  include <windows.h>
#  include <fcntl.h>
#  include <io.h>
#endif
#include "letrado.h"

struct Amount {
  double amount;
  int places;
};

/* clang-format off */
static const struct Amount amounts[] = {
  {123456.78, 2},
  {-1234.56, 2},
  {0.0, 2},
  {-0.4, 2},
  {21021.0, 0},
  {1001000000.0, 0},
  {1e15, 0},
  {0.1, 20}
};
/* clang-format on */

int main(void) {
  size_t i;
  int failures = 0;
#if defined(_WIN32)
  /* The bytes as the library made them, with no CR added before the LF. */
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  for (i = 0; i < sizeof amounts / sizeof amounts[0]; ++i) {
    HGLOBAL block = TranslateNumberToWords(amounts[i].amount, amounts[i].places);
    const char *text;
    if (block == NULL) {
      fprintf(stderr, "amount %u: no block\n", (unsigned)i);
      ++failures;
      continue;
    }
    text = (const char *)GlobalLock(block);
    if (text == NULL) {
      fprintf(stderr, "amount %u: the block does not lock\n", (unsigned)i);
      ++failures;
    } else {
      fputs(text, stdout);
      fputc('\n', stdout);
      GlobalUnlock(block);
    }
    if (GlobalFree(block) != NULL) {
      fprintf(stderr, "amount %u: the block is not freed\n", (unsigned)i);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
