// Every field of a private DEVMODE record, readable or as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/private_devmode.h"

namespace zl::host {

std::string DescribeDevmode(const PrivateDevmode& record);
std::string DevmodeAsJson(const PrivateDevmode& record);
// One field as both print it (texts as JSON strings); nothing for an unknown name.
std::optional<std::string> DevmodeFieldValue(const PrivateDevmode& record, std::string_view name);
// The fields whose value differs between two records, in the record's order, each as
// "NAME OLD → NEW".
std::vector<std::string> DevmodeChanges(const PrivateDevmode& before, const PrivateDevmode& after);

}  // namespace zl::host
