// Private heaps: the driver gives the plug-in one (hOEMHeap) for the records of one
// property-sheet build and frees it, with everything in it, when the sheet closes.
#pragma once

#include <cstddef>

#include "interface/win_types.h"

namespace zl {

class HeapPort {
 public:
  virtual HANDLE Create() = 0;
  // Zero-filled memory from the heap; null when it cannot be had.
  virtual void* Allocate(HANDLE heap, std::size_t bytes) = 0;
  // Gives one block back before the heap goes, for memory needed only for a moment.
  virtual bool Free(HANDLE heap, void* block) = 0;
  // Frees the heap and everything allocated from it.
  virtual bool Destroy(HANDLE heap) = 0;

 protected:
  ~HeapPort() = default;
};

}  // namespace zl
