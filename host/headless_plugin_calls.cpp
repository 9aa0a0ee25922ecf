/*
 * Answers what a plug-in showed and loaded on the headless toolkit. Shown output and queued file
 * choices live in the shared User(), while questions about library loads go to a LibraryLoads
 * owned by this object.
 */
#include "headless/headless_user.h"
#include "headless/user_actions.h"
#include "install/installation.h"
#include "library_loads.h"
#include "plugin_calls.h"

namespace zl::host {

struct PluginCalls::State {
  LibraryLoads loads;
};

PluginCalls::PluginCalls() : state_(std::make_unique<State>()) {}

PluginCalls::~PluginCalls() = default;

void PluginCalls::Watch(HMODULE) {}

const Transcript& PluginCalls::Shown() const { return headless::User().Shown(); }

void PluginCalls::QueueFileChoice(std::optional<WString> path) { headless::QueueFileChoice(std::move(path)); }

// Constant, as is AnswersUsed: queued answers lie in the shared scripts, whose errors and
// leftovers HeadlessUserInterface reports.
std::vector<std::string> PluginCalls::AnswerErrors() const { return {}; }

bool PluginCalls::AnswersUsed() const { return true; }

void PluginCalls::ReportSystemVersion(DWORD major, DWORD minor) { ReportOsVersion(major, minor); }

std::size_t PluginCalls::LoadsOf(const std::string& fileName) const { return state_->loads.LoadsOf(fileName); }

HMODULE PluginCalls::LatestLoadOf(const std::string& fileName) const { return state_->loads.LatestLoadOf(fileName); }

}  // namespace zl::host
