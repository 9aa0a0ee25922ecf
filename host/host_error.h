// The one kind of error the host reports: a sentence for standard error.
#pragma once

#include <stdexcept>
#include <string>

namespace zl::host {

class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zl::host
