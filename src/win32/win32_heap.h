// Private heaps through the Windows heap functions.
#pragma once

#include "platform/heap_port.h"

namespace zl::win32 {

class Win32Heap final : public HeapPort {
 public:
  HANDLE Create() override;
  void* Allocate(HANDLE heap, std::size_t bytes) override;
  bool Free(HANDLE heap, void* block) override;
  bool Destroy(HANDLE heap) override;
};

}  // namespace zl::win32
