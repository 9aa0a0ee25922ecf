// The accounts the scenarios name in owners and access entries, as the system's security
// identifiers: the built-in Administrators and Users groups and SYSTEM by their well-known
// identifiers, so that a system in another language reads them under the same names, and
// any other account (such as TrustedInstaller) by the name the system knows it under.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace zl::host {

// The identifier's bytes; throws a HostError for a name the system does not know.
std::vector<BYTE> AccountSid(const std::string& account);

// The name records use for sid: a well-known group's, the account's own, or the identifier
// as text ("S-1-5-…") when the system has no name for it.
std::string AccountName(PSID sid);

}  // namespace zl::host
