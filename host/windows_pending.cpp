// What the Windows host does not record or capture yet: the plug-in's notices and library
// loads are not recorded, and pictures of real windows are refused.
#include "host_error.h"
#include "picture_checks.h"
#include "plugin_calls.h"

namespace zl::host {

struct PluginCalls::State {
  Transcript shown;
};

PluginCalls::PluginCalls() : state_(std::make_unique<State>()) {}
PluginCalls::~PluginCalls() = default;
void PluginCalls::Watch(HMODULE) {}
const Transcript& PluginCalls::Shown() const { return state_->shown; }
void PluginCalls::QueueFileChoice(std::optional<WString>) {}
std::size_t PluginCalls::LoadsOf(const std::string&) const { return 0; }

std::string SaveSnapshot(HWND, const std::string&) { throw HostError("the Windows host takes no snapshots yet"); }

std::string CheckControlShowsBitmap(HWND, INT, HMODULE, UINT) {
  throw HostError("the Windows host checks no pictures yet");
}

}  // namespace zl::host
