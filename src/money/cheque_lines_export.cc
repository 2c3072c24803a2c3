// The cheque line's three exports: the layout handed over in a global
// block of exactly its length plus the NUL, its cause alone, or written
// into the caller's buffer. All three lay the text out by the one call, so
// they never disagree on what a text gives.
#include "letrado_money.h"
#include "money/cheque_lines.h"
#include "money/into_buffer.h"
#include "platform/result_block.h"

extern "C" {

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL ChequeLines(const char* text, unsigned options,
                                                         int firstWidth, int width, int lines,
                                                         int fill) {
  ChequeLayout layout;
  if (LayOutChequeLines(text, options, firstWidth, width, lines, fill, &layout) !=
      LETRADO_CAUSE_NONE) {
    return nullptr;
  }
  // The block is zero-filled, so the NUL after the text is there already.
  ResultBlock block = OpenResultBlock(ChequeLayoutLength(layout) + 1);
  if (block.text == nullptr) return nullptr;
  WriteChequeLines(layout, block.text);
  return HandOverResultBlock(block);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoChequeLinesCause(const char* text, unsigned options,
                                                                 int firstWidth, int width,
                                                                 int lines, int fill) {
  ChequeLayout layout;
  return LayOutChequeLines(text, options, firstWidth, width, lines, fill, &layout);
}

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoChequeLinesInto(char* buffer, int size,
                                                                const char* text, unsigned options,
                                                                int firstWidth, int width,
                                                                int lines, int fill) {
  ChequeLayout layout;
  const int cause = LayOutChequeLines(text, options, firstWidth, width, lines, fill, &layout);
  const std::size_t length = cause == LETRADO_CAUSE_NONE ? ChequeLayoutLength(layout) : 0;
  return WriteIntoBuffer(buffer, size, cause, length,
                         [&](char* out) { WriteChequeLines(layout, out); });
}

}  // extern "C"
