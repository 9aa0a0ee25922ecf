// A profile port over the adapter's that records the keys written, in order. From the write
// numbered failFrom on, every write fails without reaching the file, as when the process
// stops there.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "forwarding_ports.h"
#include "platform/platform.h"
#include "test_text.h"

namespace zl::testing {

class RecordingProfile final : public ForwardingProfile {
 public:
  bool WriteString(const WCHAR* section, const WCHAR* key, const WCHAR* value, const WCHAR* file) override {
    written.push_back(U8(section) + "/" + (key != nullptr ? U8(key) : std::string()));
    if (written.size() > failFrom) {
      System().SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
    return ForwardingProfile::WriteString(section, key, value, file);
  }

  std::vector<std::string> written;
  std::size_t failFrom = std::numeric_limits<std::size_t>::max();
};

}  // namespace zl::testing
