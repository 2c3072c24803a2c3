// The core form's cause and buffer calls: TranslateNumberToWords's own
// steps (entry/core_text.h), under the same floating-point guard, with the
// text written into the caller's buffer instead of a global block, and
// the words read in place instead of a heap block a group.
#include <cassert>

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

// The caller's buffer when the room the core asks for fits it, so that the
// words are written once; else the scratch, for a buffer that may still
// hold the text itself (the room counts every scale word plural) or get
// the cause.
struct Room {
  char* buffer;
  std::size_t size;
  char* text;
  char scratch[LETRADO_MONEY_MAX_TEXT_SIZE];
};

// Every core text fits the scratch (39 digits of words, the sign and 20
// places), and so does the bound the core asks room for.
char* OpenRoom(std::size_t size, void* context) {
  Room* room = static_cast<Room*>(context);
  assert(size <= LETRADO_MONEY_MAX_TEXT_SIZE);
  if (size <= room->size) {
    room->text = room->buffer;
  } else if (size <= LETRADO_MONEY_MAX_TEXT_SIZE) {
    room->text = room->scratch;
  }
  return room->text;
}

int CoreCause(double amount, int places) {
  CoreAmount core;
  return CauseOf(ReadCoreAmount(amount, places, &core));
}

// No heap block: the groups' words in place, the text written straight
// into the caller's buffer when it has the room.
int SpellCoreInto(char* buffer, int size, double amount, int places) {
  CoreAmount core;
  int cause = CauseOf(ReadCoreAmount(amount, places, &core));
  Room room;
  room.buffer = buffer;
  room.size = buffer != nullptr && size > 0 ? static_cast<std::size_t>(size) : 0;
  room.text = nullptr;
  std::size_t length = 0;
  if (cause == LETRADO_CAUSE_NONE) {
    length = WriteCoreTextInPlace(core, OpenRoom, &room);
    if (length == 0) cause = LETRADO_CAUSE_OUT_OF_MEMORY;
  }
  if (cause == LETRADO_CAUSE_NONE && room.text == buffer) return static_cast<int>(length);
  return CopyMoneyText(buffer, size, cause, room.scratch, length);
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
