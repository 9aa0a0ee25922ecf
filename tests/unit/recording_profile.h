// A profile port over the adapter's that records the keys written, in order (a whole
// section as "section/(section)"). From the write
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
    if (!Record(U8(section) + "/" + (key != nullptr ? U8(key) : std::string()))) return false;
    return ForwardingProfile::WriteString(section, key, value, file);
  }
  bool WriteSection(const WCHAR* section, const WCHAR* entries, const WCHAR* file) override {
    if (!Record(U8(section) + "/(section)")) return false;
    return ForwardingProfile::WriteSection(section, entries, file);
  }

  std::vector<std::string> written;
  std::size_t failFrom = std::numeric_limits<std::size_t>::max();

 private:
  // Records the write; false, with the error set, from the write numbered failFrom on.
  bool Record(std::string write) {
    written.push_back(std::move(write));
    if (written.size() <= failFrom) return true;
    System().SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
};

}  // namespace zl::testing
