// Movable global memory blocks for platforms without KERNEL32.
//
// A block is one heap allocation: a header, then the caller's bytes. The
// handle is the header's address, so it is never the pointer GlobalLock
// gives, and a host that mistakes one for the other fails here as it would
// on Windows. The header's tag lets a stray pointer be refused instead of
// corrupting the heap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/stand_in_faults.h"
#include "platform/win32.h"

namespace {

constexpr std::uint32_t LiveTag = 0x4C455452;   // "LETR"
constexpr std::uint32_t FreedTag = 0x66726565;  // "free"
constexpr unsigned MaxLockCount = 0xFF;

struct alignas(std::max_align_t) BlockHeader {
  std::uint32_t tag;
  std::uint32_t lockCount;
  std::size_t size;
};

BlockHeader* HeaderOf(HGLOBAL block) {
  auto* header = static_cast<BlockHeader*>(block);
  if (header == nullptr || header->tag != LiveTag) return nullptr;
  return header;
}

// Null (never failing) unless a test program links stand_in_faults.cc.
bool Fails(StandInCall call) { return StandInCallFails != nullptr && StandInCallFails(call); }

}  // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if (Fails(StandInCall::GlobalAlloc) || bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  void* memory = (flags & GMEM_ZEROINIT) ? std::calloc(1, sizeof(BlockHeader) + bytes)
                                         : std::malloc(sizeof(BlockHeader) + bytes);
  if (memory == nullptr) return nullptr;
  auto* header = new (memory) BlockHeader{LiveTag, 0, bytes};
  return header;
}

void* GlobalLock(HGLOBAL block) {
  BlockHeader* header = HeaderOf(block);
  if (header == nullptr || Fails(StandInCall::GlobalLock)) return nullptr;
  if (header->lockCount < MaxLockCount) ++header->lockCount;
  return header + 1;
}

BOOL GlobalUnlock(HGLOBAL block) {
  BlockHeader* header = HeaderOf(block);
  if (header == nullptr || header->lockCount == 0) return 0;
  return --header->lockCount != 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  BlockHeader* header = HeaderOf(block);
  if (header == nullptr) return block;
  header->tag = FreedTag;
  std::free(header);
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) {
  BlockHeader* header = HeaderOf(block);
  return header == nullptr ? 0 : header->size;
}

UINT GlobalFlags(HGLOBAL block) {
  BlockHeader* header = HeaderOf(block);
  return header == nullptr ? GMEM_INVALID_HANDLE : header->lockCount;
}

}  // extern "C"
