/* spell_amount.c - calling letrado from C.
 *
 * Spells the amounts given on the command line (or a cheque amount when
 * there are none) with two decimal places and prints each text in UTF-8,
 * one a line. An argument that is not a number, and an amount the library
 * gives no text for (a null result: NaN, an infinity, 10^39 or more, or no
 * memory), are reported on standard error, and the exit status is then 1.
 *
 *   spell_amount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
 *
 * Build it from the root of the Windows ZIP with the commands of
 * docs/c-cpp.md, for instance with mingw-w64 for 32-bit:
 *   i686-w64-mingw32-gcc -I include docs/examples/spell_amount.c \
 *     x86/libletrado.dll.a -o x86/spell_amount.exe
 * and natively against an installed letrado:
 *   cc spell_amount.c $(pkg-config --cflags --libs letrado) -o spell_amount
 */
#include <stdio.h>
#include <stdlib.h>

#include "letrado.h"

/* Writes the Windows-1252 text as UTF-8. The library's words use ASCII and
 * the letters é (0xE9) and ó (0xF3); from 0xA0 up Windows-1252 and Unicode
 * agree, so each such byte is its own code point. */
static void PutUtf8(const char *text) {
  const unsigned char *byte;
  for (byte = (const unsigned char *)text; *byte != 0; ++byte) {
    if (*byte < 0x80) {
      putchar(*byte);
    } else {
      putchar(0xC0 | (*byte >> 6));
      putchar(0x80 | (*byte & 0x3F));
    }
  }
  putchar('\n');
}

/* Prints the words for amount; 0 when the library gives none. The result is
 * a movable global memory block that the caller owns: lock it to read the
 * text, unlock it, and free it with GlobalFree. */
static int SpellAmount(double amount) {
  HGLOBAL block = TranslateNumberToWords(amount, 2);
  const char *text;
  int read = 0;
  if (block == NULL) {
    return 0; /* nothing was allocated: nothing to free */
  }
  text = (const char *)GlobalLock(block);
  if (text != NULL) {
    PutUtf8(text);
    GlobalUnlock(block);
    read = 1;
  }
  GlobalFree(block);
  return read;
}

int main(int argc, char **argv) {
  int i;
  int ok = 1;
  if (argc < 2) {
    return SpellAmount(123456.78) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  for (i = 1; i < argc; ++i) {
    char *end;
    double amount = strtod(argv[i], &end);
    if (end == argv[i] || *end != '\0') {
      fprintf(stderr, "not an amount: %s\n", argv[i]);
      ok = 0;
    } else if (!SpellAmount(amount)) {
      fprintf(stderr, "letrado gave no text for %s\n", argv[i]);
      ok = 0;
    }
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
