// The OEM heap the driver gives the plug-in for one sheet build; the plug-in's records in
// it go with it.
#pragma once

#include "host_error.h"
#include "platform/platform.h"

namespace zl::host {

class OemHeap {
 public:
  OemHeap() : handle_(Heap().Create()) {
    if (handle_ == nullptr) throw HostError("cannot create the OEM heap");
  }
  ~OemHeap() { Heap().Destroy(handle_); }
  OemHeap(const OemHeap&) = delete;
  OemHeap& operator=(const OemHeap&) = delete;
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace zl::host
