// The core form's cause and buffer calls: TranslateNumberToWords's own
// steps (entry/core_text.h), under the same floating-point guard, with the
// text written into the caller's buffer instead of a global block, and
// the words read in place instead of a heap block a group; and the same
// words for an amount typed as decimal text (core_decimal.h).
#include <cassert>
#include <cstring>

#include "amount/powers_of_ten.h"
#include "entry/core_text.h"
#include "letrado_money.h"
#include "money/core_decimal.h"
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

void OpenRoomOn(Room* room, char* buffer, int size) {
  room->buffer = buffer;
  room->size = buffer != nullptr && size > 0 ? static_cast<std::size_t>(size) : 0;
  room->text = nullptr;
}

// What the buffer call returns once the words are written (length > 0) or
// refused (cause): the text is in the buffer already, or copied there from
// the scratch, or not at all.
int CloseRoom(const Room& room, int size, int cause, std::size_t length) {
  if (cause == LETRADO_CAUSE_NONE && length == 0) cause = LETRADO_CAUSE_OUT_OF_MEMORY;
  return WriteIntoBuffer(room.buffer, size, cause, length, [&](char* out) {
    if (room.text != out) std::memcpy(out, room.scratch, length);
  });
}

// No heap block: the groups' words in place, the text written straight
// into the caller's buffer when it has the room. Unlike the export, the
// buffer call refuses places it would have to clamp.
int SpellCoreInto(char* buffer, int size, double amount, int places) {
  int cause =
      places < 0 || places > MaxDecimalPlaces ? LETRADO_CAUSE_PLACES_RANGE : LETRADO_CAUSE_NONE;
  CoreAmount core;
  if (cause == LETRADO_CAUSE_NONE) cause = CauseOf(ReadCoreAmount(amount, places, &core));
  Room room;
  OpenRoomOn(&room, buffer, size);
  const std::size_t length =
      cause == LETRADO_CAUSE_NONE ? WriteCoreTextInPlace(core, OpenRoom, &room) : 0;
  return CloseRoom(room, size, cause, length);
}

int SpellDecimalInto(char* buffer, int size, const char* amount, int places) {
  CoreDecimal decimal;
  const int cause = ReadCoreDecimal(amount, places, &decimal);
  Room room;
  OpenRoomOn(&room, buffer, size);
  const std::size_t length =
      cause == LETRADO_CAUSE_NONE ? WriteCoreDecimal(decimal, OpenRoom, &room) : 0;
  return CloseRoom(room, size, cause, length);
}

// The text in the scratch, then in a block of exactly its length and NUL.
HGLOBAL SpellDecimalBlock(const char* amount, int places) {
  CoreDecimal decimal;
  int cause = ReadCoreDecimal(amount, places, &decimal);
  Room room;
  OpenRoomOn(&room, nullptr, 0);
  const std::size_t length =
      cause == LETRADO_CAUSE_NONE ? WriteCoreDecimal(decimal, OpenRoom, &room) : 0;
  if (cause == LETRADO_CAUSE_NONE && length == 0) cause = LETRADO_CAUSE_OUT_OF_MEMORY;
  return HandOverText(cause, room.text, length);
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

// No floating point: the amount is read and rounded as decimal digits.
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellDecimal(const char* amount, int places) {
  return SpellDecimalBlock(amount, places);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellDecimalInto(char* buffer, int size,
                                                                 const char* amount, int places) {
  return SpellDecimalInto(buffer, size, amount, places);
}

}  // extern "C"
