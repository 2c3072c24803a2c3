/*
 * glue.c - the library's exports as WebAssembly functions that give text.
 *
 * Each letrado_* function makes the same call as its export and, instead
 * of the block, gives the address of the text in the glue's own buffer:
 *
 *   letrado_translate(123456.78, 2)
 *     -> "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100"
 *   letrado_translate(NAN, 2)  -> 0 (the export's NULL)
 *
 * The block is freed before the function returns, so nothing the caller
 * does or forgets can leak it. The buffer is the glue's: it holds the
 * NUL-terminated bytes of the last text until the next call, and grows to
 * the longest text asked for so far, never shrinking. A result of 0 is the
 * export's NULL, or the buffer could not grow (out of memory); no text is
 * ever given in part.
 *
 * WebAssembly runs one call at a time per module instance, so one buffer
 * serves every call.
 */
#include <emscripten.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include "letrado.h"
#include "letrado_money.h"

static char *text_buffer;
static size_t text_capacity;

/* Copies the block's text into the buffer and frees the block. */
static const char *TakeText(HGLOBAL block) {
  const char *text;
  const char *result = NULL;
  size_t size;
  if (block == NULL) return NULL;
  text = (const char *)GlobalLock(block);
  if (text != NULL) {
    size = strlen(text) + 1;
    if (size > text_capacity) {
      char *grown = (char *)realloc(text_buffer, size);
      if (grown != NULL) {
        text_buffer = grown;
        text_capacity = size;
      }
    }
    if (size <= text_capacity) {
      memcpy(text_buffer, text, size);
      result = text_buffer;
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return result;
}

EMSCRIPTEN_KEEPALIVE const char *letrado_translate(double amount, int places) {
  return TakeText(TranslateNumberToWords(amount, places));
}

EMSCRIPTEN_KEEPALIVE const char *letrado_spell_money(const char *amount, const char *currency,
                                                     unsigned options) {
  return TakeText(SpellMoney(amount, currency, options));
}

EMSCRIPTEN_KEEPALIVE const char *letrado_spell_money_double(double amount,
                                                            const char *currency,
                                                            unsigned options) {
  return TakeText(SpellMoneyDouble(amount, currency, options));
}

/* The bytes the module's heap has handed out and not had back: what the
 * tests watch to see that no call leaves anything behind. */
EMSCRIPTEN_KEEPALIVE size_t letrado_heap_in_use(void) { return mallinfo().uordblks; }
