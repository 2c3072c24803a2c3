// result_block.h - the global memory block that carries a result text to
// the caller.
//
// OpenResultBlock(size) allocates a movable, zero-filled block of size bytes
// (GMEM_MOVEABLE | GMEM_ZEROINIT) and locks it for writing. It gives the
// handle and the text's address, or both null when the block cannot be
// allocated, or cannot be locked (it is freed again then): a block the
// library could not write is never handed over.
//
// HandOverResultBlock(block) unlocks an open block and returns its handle,
// which the caller owns from then on; null for a block that did not open.
// Example: ResultBlock block = OpenResultBlock(5);
//          if (block.text != nullptr) std::memcpy(block.text, "cero", 4);
//          return HandOverResultBlock(block);
#ifndef LETRADO_PLATFORM_RESULT_BLOCK_H
#define LETRADO_PLATFORM_RESULT_BLOCK_H

#include <cstddef>

#include "platform/win32.h"

struct ResultBlock {
  HGLOBAL handle;
  char* text;
};

ResultBlock OpenResultBlock(std::size_t size);

HGLOBAL HandOverResultBlock(ResultBlock block);

#endif
