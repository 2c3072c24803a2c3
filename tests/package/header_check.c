/* Compiled, never run, by every C and C++ compiler a host may use, in its
 * strictest mode: letrado.h alone must declare the export with C linkage
 * and the Windows API calling convention, and the memory calls: windows.h's
 * on Windows (which it includes), the stand-in's elsewhere. With
 * LETRADO_WITH_WINDOWS_H a host's own earlier windows.h must not disturb
 * it. */
#if defined(LETRADO_WITH_WINDOWS_H)
#  include <windows.h>
#endif
#include "letrado.h"

#include <string.h>

#if defined(_WIN32)
typedef HGLOBAL(__stdcall *Translator)(double amount, int places);
#else
typedef HGLOBAL (*Translator)(double amount, int places);
#endif

HGLOBAL Spell(double amount);
HGLOBAL Spell(double amount) {
  /* A mismatch of calling convention or of signature makes this
   * initialisation an error under -Werror or /WX. */
  Translator translator = TranslateNumberToWords;
  (void)translator;
  return TranslateNumberToWords(amount, 2);
}

int SpellAndFree(double amount);
int SpellAndFree(double amount) {
  HGLOBAL block = Spell(amount);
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
