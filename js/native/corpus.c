/*
 * corpus.c - the native library's results for a list of calls, for the
 * tests that compare the WebAssembly module with it byte for byte.
 *
 * Reads one call a line from standard input and writes one line for it:
 *   T BITS PLACES                        LetradoSpellInto (TranslateNumberToWords's
 *                                        words, places outside 0..20 refused)
 *   S AMOUNT PLACES                      LetradoSpellDecimalInto
 *   M AMOUNT CURRENCY OPTIONS FORM       SpellMoneyForm
 *   D BITS CURRENCY OPTIONS FORM         SpellMoneyDoubleForm
 *   C TEXT OPTIONS FIRST WIDTH LINES FILL  ChequeLines
 * BITS is the double's 64 bits in hex; AMOUNT, CURRENCY, FORM and TEXT are
 * their bytes in hex, "-" for an empty text (FORM "!" for NULL); the other
 * fields are decimal. The answer is "=" and the text's bytes as the call
 * gave them, or "!" alone for a NULL result:
 *   T 405ee00000000000 2   ->  =ciento veintitr\xE9s 00 / 100
 * so that each answer stays on one line, a LF in a text (between a cheque
 * layout's lines) is written as the two bytes \n, and a backslash as \\.
 * A line it cannot read stops it with exit status 2.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "letrado.h"
#include "letrado_money.h"

enum { MaxLine = 4096 };

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

/* Decodes hex text in place; "-" is the empty text. */
static int DecodeText(char *hex) {
  size_t i;
  size_t length = strlen(hex);
  if (strcmp(hex, "-") == 0) {
    hex[0] = '\0';
    return 1;
  }
  if (length % 2 != 0) return 0;
  for (i = 0; i < length / 2; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return 0;
    hex[i] = (char)(high * 16 + low);
  }
  hex[length / 2] = '\0';
  return 1;
}

static int DecodeDouble(const char *hex, double *amount) {
  char *end;
  const uint64_t bits = strtoull(hex, &end, 16);
  if (end == hex || *end != '\0') return 0;
  memcpy(amount, &bits, sizeof bits);
  return 1;
}

static void WriteText(const char *text) {
  putchar('=');
  for (; *text != '\0'; ++text) {
    if (*text == '\n' || *text == '\\') {
      putchar('\\');
      putchar(*text == '\n' ? 'n' : '\\');
    } else {
      putchar(*text);
    }
  }
  putchar('\n');
}

static void WriteResult(HGLOBAL block) {
  const char *text;
  if (block == NULL) {
    fputs("!\n", stdout);
    return;
  }
  text = (const char *)GlobalLock(block);
  if (text == NULL) {
    fputs("lock failed\n", stderr);
    exit(2);
  }
  WriteText(text);
  GlobalUnlock(block);
  GlobalFree(block);
}

/* What an Into call wrote into buffer, given its result. */
static void WriteInto(int length, const char *buffer) {
  if (length < 0) {
    fputs("!\n", stdout);
  } else {
    WriteText(buffer);
  }
}

int main(void) {
  static char line[MaxLine];
  static char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  unsigned long number = 0;
  while (fgets(line, sizeof line, stdin) != NULL) {
    char kind;
    static char first[MaxLine];
    static char second[MaxLine];
    static char fourth[MaxLine];
    long third = 0;
    long widths[4];
    double amount;
    int fields;
    ++number;
    fields = sscanf(line, "%c %4095s %4095s %ld %4095s", &kind, first, second, &third, fourth);
    if (kind == 'T' && fields == 3 && DecodeDouble(first, &amount)) {
      WriteInto(LetradoSpellInto(buffer, (int)sizeof buffer, amount, atoi(second)), buffer);
      continue;
    }
    if (kind == 'S' && fields == 3 && DecodeText(first)) {
      WriteInto(LetradoSpellDecimalInto(buffer, (int)sizeof buffer, first, atoi(second)), buffer);
      continue;
    }
    if ((kind == 'M' || kind == 'D') && fields == 5 && DecodeText(second) &&
        (strcmp(fourth, "!") == 0 || DecodeText(fourth))) {
      const char *form = strcmp(fourth, "!") == 0 ? NULL : fourth;
      if (kind == 'M' && DecodeText(first)) {
        WriteResult(SpellMoneyForm(first, second, (unsigned)third, form));
        continue;
      }
      if (kind == 'D' && DecodeDouble(first, &amount)) {
        WriteResult(SpellMoneyDoubleForm(amount, second, (unsigned)third, form));
        continue;
      }
    }
    if (kind == 'C' &&
        sscanf(line, "%c %4095s %ld %ld %ld %ld %ld", &kind, first, &third, &widths[0], &widths[1],
               &widths[2], &widths[3]) == 7 &&
        DecodeText(first)) {
      WriteResult(ChequeLines(first, (unsigned)third, (int)widths[0], (int)widths[1],
                              (int)widths[2], (int)widths[3]));
      continue;
    }
    fprintf(stderr, "line %lu: cannot read this call\n", number);
    return 2;
  }
  return ferror(stdin) ? 2 : 0;
}
