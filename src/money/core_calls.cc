// The core form's cause and buffer calls: TranslateNumberToWords's own
// steps (entry/core_text.h), under the same floating-point guard, with the
// text written into the caller's buffer instead of a global block.
#include <cassert>
#include <cstring>

#include "entry/core_text.h"
#include "letrado_money.h"
#include "money/money_call.h"
#include "platform/fp_guard.h"

namespace {

int CauseOf(CoreRefusal refusal) {
  switch (refusal) {
    case CoreRefusal::None:
      break;
    case CoreRefusal::NotANumber:
      return LETRADO_CAUSE_NOT_A_NUMBER;
    case CoreRefusal::Infinite:
      return LETRADO_CAUSE_INFINITE;
    case CoreRefusal::ScaledOverflow:
      return LETRADO_CAUSE_SCALED_OVERFLOW;
    case CoreRefusal::TooLarge:
      return LETRADO_CAUSE_TOO_LARGE;
  }
  return LETRADO_CAUSE_NONE;
}

struct Scratch {
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
};

// Every core text fits (39 digits of words, the sign and 20 places), and
// so does the bound the core asks room for.
char* OpenScratch(std::size_t size, void* context) {
  assert(size <= LETRADO_MONEY_MAX_TEXT_SIZE);
  if (size > LETRADO_MONEY_MAX_TEXT_SIZE) return nullptr;
  return static_cast<Scratch*>(context)->text;
}

int CoreCause(double amount, int places) {
  CoreAmount core;
  return CauseOf(ReadCoreAmount(amount, places, &core));
}

int SpellCoreInto(char* buffer, int size, double amount, int places) {
  CoreAmount core;
  int cause = CauseOf(ReadCoreAmount(amount, places, &core));
  Scratch scratch;
  std::size_t length = 0;
  if (cause == LETRADO_CAUSE_NONE) {
    if (WriteCoreText(core, OpenScratch, &scratch)) {
      length = std::strlen(scratch.text);
    } else {
      cause = LETRADO_CAUSE_OUT_OF_MEMORY;
    }
  }
  return CopyMoneyText(buffer, size, cause, scratch.text, length);
}

}  // namespace

extern "C" {

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoCoreCause(double amount, int places) {
  const CallerFloatState caller = EnterLibraryFloatState();
  const int cause = CoreCause(amount, places);
  RestoreCallerFloatState(caller);
  return cause;
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellInto(char* buffer, int size, double amount,
                                                          int places) {
  const CallerFloatState caller = EnterLibraryFloatState();
  const int written = SpellCoreInto(buffer, size, amount, places);
  RestoreCallerFloatState(caller);
  return written;
}

}  // extern "C"
