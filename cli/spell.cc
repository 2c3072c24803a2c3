#include "spell.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include "letrado.h"

namespace letrado_cli {

std::optional<std::string> SpellAmount(double amount, int places) {
  const HGLOBAL block = TranslateNumberToWords(amount, places);
  if (block == nullptr) return std::nullopt;
  std::optional<std::string> text;
  if (const char* locked = static_cast<const char*>(GlobalLock(block))) {
    // Out of memory for the copy, the block is still handed back before
    // the failure goes on to the line that asked.
    try {
      text.emplace(locked);
    } catch (...) {
      GlobalUnlock(block);
      GlobalFree(block);
      throw;
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return text;
}

}  // namespace letrado_cli
