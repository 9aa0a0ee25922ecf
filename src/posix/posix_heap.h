// Private heaps on POSIX: each heap keeps its blocks and frees them all with itself.
#pragma once

#include "platform/heap_port.h"

namespace zl::posix {

class PosixHeap final : public HeapPort {
 public:
  HANDLE Create() override;
  void* Allocate(HANDLE heap, std::size_t bytes) override;
  bool Free(HANDLE heap, void* block) override;
  bool Destroy(HANDLE heap) override;
};

}  // namespace zl::posix
