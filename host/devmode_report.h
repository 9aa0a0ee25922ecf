// Every field of a private DEVMODE record, readable or as JSON.
#pragma once

#include <string>

#include "core/private_devmode.h"

namespace zl::host {

std::string DescribeDevmode(const PrivateDevmode& record);
std::string DevmodeAsJson(const PrivateDevmode& record);

}  // namespace zl::host
