/*
 * Loads strings from the module's resources and can put a number into them.
 */
#include "core/plugin_text.h"

#include <string>

#include "core/module_state.h"
#include "platform/platform.h"

namespace zl {
namespace {

constexpr INT kTextUnits = 300;

}  // namespace

WString PluginText(UINT id) {
  WCHAR text[kTextUnits] = {};
  Resources().LoadText(Module().module, id, text, kTextUnits);
  return text;
}

WString PluginTextWithNumber(UINT id, int value) {
  WString text = PluginText(id);
  // Only the first "%d" is replaced: "%d copies" with 3 becomes "3 copies". A text without one is
  // returned unchanged.
  const std::size_t place = text.find(u"%d");
  if (place == WString::npos) return text;
  const std::string digits = std::to_string(value);
  return text.replace(place, 2, WString(digits.begin(), digits.end()));
}

}  // namespace zl
