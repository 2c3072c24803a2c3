// The library's one export: the amount read and worded (core_text.h), and
// the text handed over in the result block.
#include "entry/core_text.h"
#include "platform/fp_guard.h"
#include "platform/result_block.h"

namespace {

char* OpenBlock(std::size_t size, void* context) {
  ResultBlock* block = static_cast<ResultBlock*>(context);
  *block = OpenResultBlock(size);
  return block->text;
}

// The whole text of the amount, or null: a call never hands over a text
// that names another amount or lacks a piece.
HGLOBAL Translate(double amount, int places) {
  CoreAmount core;
  if (ReadCoreAmount(amount, places, &core) != CoreRefusal::None) return nullptr;
  ResultBlock block{nullptr, nullptr};
  if (WriteCoreText(core, OpenBlock, &block) == 0) return nullptr;
  return HandOverResultBlock(block);
}

}  // namespace

extern "C" LETRADO_API void* LETRADO_CALL TranslateNumberToWords(double amount, int places) {
  // Before any arithmetic on the amount, even the sign test: the host's
  // floating-point state must neither change the result nor trap.
  const CallerFloatState callerFloatState = EnterLibraryFloatState();
  HGLOBAL block = Translate(amount, places);
  RestoreCallerFloatState(callerFloatState);
  return block;
}
