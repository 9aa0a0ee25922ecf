/*
 * Hands out zero-filled blocks from private heaps; destroying a heap also frees the blocks still
 * in it, so no pointer into it may be used afterwards.
 */
#include "win32/win32_heap.h"

#include "win32/windows_api.h"

namespace zl::win32 {

// A growable heap that serialises its calls.
HANDLE Win32Heap::Create() { return HeapCreate(0, 0, 0); }

void* Win32Heap::Allocate(HANDLE heap, std::size_t bytes) {
  if (heap == nullptr) {
    ::SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return HeapAlloc(heap, HEAP_ZERO_MEMORY, bytes);
}

// A null heap gives false without a system call.
bool Win32Heap::Free(HANDLE heap, void* block) { return heap != nullptr && HeapFree(heap, 0, block) != FALSE; }

bool Win32Heap::Destroy(HANDLE heap) { return heap != nullptr && HeapDestroy(heap) != FALSE; }

}  // namespace zl::win32
