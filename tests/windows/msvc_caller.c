/*
 * A caller built the MSVC way (clang for the *-pc-windows-msvc target,
 * linked by lld-link, which follows link.exe's rules, /SAFESEH on 32-bit
 * included) against letrado.h and letrado.lib only: no C runtime, no mingw
 * library (windows.h, which letrado.h includes, is mingw-w64's header).
 * Exit status 0 when the export, reached through the import library, gives
 * the expected text; 1 when the text differs; 2 on a null block.
 */
#include "letrado.h"

/* Without the C runtime the compiler's marker for floating-point use has to
 * be defined here. */
int _fltused = 0x9875;

void __stdcall Start(void) {
  static const char expected[] = "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100";
  HGLOBAL block = TranslateNumberToWords(123456.78, 2);
  if (block == 0) ExitProcess(2);
  const char *text = (const char *)GlobalLock(block);
  unsigned status = 0;
  for (unsigned i = 0; i < sizeof expected; ++i) {
    if (text[i] != expected[i]) status = 1;
  }
  GlobalUnlock(block);
  GlobalFree(block);
  ExitProcess(status);
}
