/*
 * Checks a key and its value for the simulated printer against a table that pairs each key with a
 * test and with the wording of its values. The check finds the row by exact name, runs its test
 * and throws a HostError when either step fails; otherwise it returns without a result. The table
 * is constant, so calls may come in any order.
 */
#include "simulation_keys.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "host_error.h"

namespace zl::host {
namespace {

struct Key {
  const char* name;
  const char* values;  // for the message
  // The table's lambdas capture nothing, which is what lets them convert to this plain function
  // pointer.
  bool (*accepts)(const std::string& value);
};

bool IsNumberUpTo(const std::string& value, unsigned long maximum) {
  // At most nine digits, so std::stoul cannot overflow even a 32-bit unsigned long. The digit test
  // also turns away signs and spaces, which stoul would accept. Leading zeros pass: "01" counts as
  // 1.
  if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  return std::stoul(value) <= maximum;
}

bool OneOf(const std::string& value, std::initializer_list<std::string_view> choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

// For memory and punch the nine-digit limit is met before INT_MAX: 999999999 passes, 1000000000
// does not.
const Key kKeys[] = {
    {"capable", "0 or 1", [](const std::string& v) { return IsNumberUpTo(v, 1); }},
    {"port", "valid or invalid",
     [](const std::string& v) {
       return OneOf(v, {"valid", "invalid"});
     }},
    {"trays", "0 to 4", [](const std::string& v) { return IsNumberUpTo(v, 4); }},
    {"feeder", "0 or 1", [](const std::string& v) { return IsNumberUpTo(v, 1); }},
    {"duplex", "0 or 1", [](const std::string& v) { return IsNumberUpTo(v, 1); }},
    {"finisher", "0 or 1", [](const std::string& v) { return IsNumberUpTo(v, 1); }},
    {"harddisk", "0 or 1", [](const std::string& v) { return IsNumberUpTo(v, 1); }},
    {"memory", "megabytes, a whole number", [](const std::string& v) { return IsNumberUpTo(v, INT_MAX); }},
    {"punch", "a punch type, a whole number (0 none)", [](const std::string& v) { return IsNumberUpTo(v, INT_MAX); }},
    {"fault", "read-fails, no-result-file, missing-section or unterminated-path",
     [](const std::string& v) {
       return OneOf(v, {"read-fails", "no-result-file", "missing-section", "unterminated-path"});
     }},
    {"uri", "ipp://HOST:PORT/PATH", [](const std::string& v) { return v.rfind("ipp://", 0) == 0 && v.size() > 6; }},
};

}  // namespace

void CheckSimulationKey(const std::string& key, const std::string& value) {
  const auto found = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) { return key == k.name; });
  if (found == std::end(kKeys)) {
    std::string names;
    // Built from the table, so a key added there is named in the message too.
    for (const Key& k : kKeys) names += (names.empty() ? "" : ", ") + std::string(k.name);
    throw HostError("the simulated printer has no key \"" + key + "\" (" + names + ")");
  }
  if (!found->accepts(value))
    throw HostError("the simulated printer's " + key + " takes " + found->values + ", not \"" + value + "\"");
}

}  // namespace zl::host
