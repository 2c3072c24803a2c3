/*
 * A movable block's handle is not its address, so the text is written through the pointer
 * GlobalLock gives, under one lock held from OpenResultBlock until HandOverResultBlock.
 */
#include "platform/result_block.h"

namespace {

constexpr UINT ResultBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

}  // namespace

ResultBlock OpenResultBlock(std::size_t size) {
  HGLOBAL handle = GlobalAlloc(ResultBlockFlags, size);
  if (handle == nullptr) return {nullptr, nullptr};
  char* text = static_cast<char*>(GlobalLock(handle));
  if (text == nullptr) {
    GlobalFree(handle);
    return {nullptr, nullptr};
  }
  return {handle, text};
}

HGLOBAL HandOverResultBlock(ResultBlock block) {
  if (block.handle != nullptr) GlobalUnlock(block.handle);
  return block.handle;
}
