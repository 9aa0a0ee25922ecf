/*
 * Hands out zero-filled blocks from heaps that own them, so destroying a heap also frees what was
 * not given back. A HANDLE is a pointer to a Heap, which Checked tests before Allocate, Free and
 * Destroy use it.
 */
#include "posix/posix_heap.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "interface/com.h"
#include "posix/last_error.h"

namespace zl::posix {
namespace {

constexpr std::uint32_t kHeapMagic = 0x5A4C4850;  // "ZLHP"

struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};

struct Heap {
  std::uint32_t magic = kHeapMagic;
  std::vector<std::unique_ptr<void, FreeBlock>> blocks;
};

Heap* Checked(HANDLE heap) {
  auto* checked = static_cast<Heap*>(heap);
  if (checked == nullptr || checked->magic != kHeapMagic) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return checked;
}

}  // namespace

HANDLE PosixHeap::Create() { return new (std::nothrow) Heap(); }

// A request for 0 bytes gets 1, because calloc may answer null for 0 and that would look like
// exhausted memory.
void* PosixHeap::Allocate(HANDLE heap, std::size_t bytes) {
  Heap* checked = Checked(heap);
  if (checked == nullptr) return nullptr;
  // calloc gives zero-filled memory aligned for any object.
  std::unique_ptr<void, FreeBlock> block(std::calloc(bytes == 0 ? 1 : bytes, 1));
  if (!block) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  checked->blocks.push_back(std::move(block));
  return checked->blocks.back().get();
}

bool PosixHeap::Free(HANDLE heap, void* block) {
  Heap* checked = Checked(heap);
  if (checked == nullptr) return false;
  // The newest blocks are the likeliest to be given back: search from the end.
  for (auto at = checked->blocks.rbegin(); at != checked->blocks.rend(); ++at) {
    if (at->get() != block) continue;
    // A reverse iterator's base lies one element after it. With three blocks and a match on the
    // last, at.base() is end(), while next(at).base() is that last block. Erasing it frees the
    // memory.
    checked->blocks.erase(std::next(at).base());
    return true;
  }
  // A null block ends here too, since the heap stores no null.
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

bool PosixHeap::Destroy(HANDLE heap) {
  Heap* checked = Checked(heap);
  if (checked == nullptr) return false;
  checked->magic = 0;
  delete checked;
  return true;
}

}  // namespace zl::posix
