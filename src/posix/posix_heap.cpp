#include "posix/posix_heap.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "interface/com.h"
#include "posix/last_error.h"

namespace zl::posix {
namespace {

constexpr std::uint32_t kHeapMagic = 0x5A4C4850;  // "ZLHP"

struct Heap {
  std::uint32_t magic = kHeapMagic;
  std::vector<std::unique_ptr<std::max_align_t[]>> blocks;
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

void* PosixHeap::Allocate(HANDLE heap, std::size_t bytes) {
  Heap* checked = Checked(heap);
  if (checked == nullptr) return nullptr;
  const std::size_t units = (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  std::unique_ptr<std::max_align_t[]> block(new (std::nothrow) std::max_align_t[units == 0 ? 1 : units]());
  if (!block) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  checked->blocks.push_back(std::move(block));
  return checked->blocks.back().get();
}

bool PosixHeap::Destroy(HANDLE heap) {
  Heap* checked = Checked(heap);
  if (checked == nullptr) return false;
  checked->magic = 0;
  delete checked;
  return true;
}

}  // namespace zl::posix
