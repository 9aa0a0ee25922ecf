// The privileges of the host process's token, by their system names
// ("SeTakeOwnershipPrivilege", …).
#pragma once

#include <optional>

namespace zl::host {

// Whether the token holds the privilege, and if so whether it is enabled; nothing when the
// token holds it not.
std::optional<bool> PrivilegeEnabled(const wchar_t* privilege);

// Enables or disables a privilege the token holds; throws a HostError when it holds it not.
void EnablePrivilege(const wchar_t* privilege, bool enabled);

// Enables a privilege the token holds for the lifetime of the object, then puts it back as
// it was; a token without it is left as it is.
class EnabledPrivilege {
 public:
  explicit EnabledPrivilege(const wchar_t* privilege);
  ~EnabledPrivilege();
  EnabledPrivilege(const EnabledPrivilege&) = delete;
  EnabledPrivilege& operator=(const EnabledPrivilege&) = delete;

 private:
  const wchar_t* privilege_;
  std::optional<bool> previous_;
};

}  // namespace zl::host
