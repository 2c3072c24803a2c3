/* Compiled, never run, by every C and C++ compiler a host may use, in its
 * strictest mode: letrado.h alone must declare the export with C linkage
 * and the Windows API calling convention, and, off Windows, the stand-in
 * memory calls. */
#if defined(LETRADO_WITH_WINDOWS_H)
#  include <windows.h>
#endif
#include "letrado.h"

#if defined(_WIN32)
typedef void *(__stdcall *Translator)(double amount, int places);
#else
typedef void *(*Translator)(double amount, int places);
#endif

void *Spell(double amount);
void *Spell(double amount) {
  /* A mismatch of calling convention or of signature makes this
   * initialisation an error under -Werror or /WX. */
  Translator translator = TranslateNumberToWords;
  (void)translator;
  return TranslateNumberToWords(amount, 2);
}

/* On Windows the memory calls are windows.h's, off Windows the header's. */
#if !defined(_WIN32) || defined(LETRADO_WITH_WINDOWS_H)
#include <string.h>

int SpellAndFree(double amount);
int SpellAndFree(double amount) {
  void *block = Spell(amount);
  int length = 0;
  if (block != NULL) {
    const char *text = (const char *)GlobalLock(block);
    if (text != NULL) {
      length = (int)strlen(text);
      GlobalUnlock(block);
    }
    GlobalFree(block);
  }
  return length;
}
#endif
