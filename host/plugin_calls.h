// What the plug-in asked of the system besides its windows, recorded for the scenarios:
// what it showed the user (message boxes, beeps, help, shell opens, open-file dialogs) and
// the libraries it loaded. On Linux the headless toolkit and the library port record them;
// on Windows the host records the calls that the plug-in it loaded makes to the system.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "notice_transcript.h"

namespace zl::host {

class PluginCalls {
 public:
  // Records from now on, until this goes; one at a time.
  PluginCalls();
  ~PluginCalls();
  PluginCalls(const PluginCalls&) = delete;
  PluginCalls& operator=(const PluginCalls&) = delete;

  // Records the calls of a library the host loaded (the plug-in), and of the libraries it
  // loads in turn. On Linux the ports record every call already.
  void Watch(HMODULE library);

  // What the user was shown, in order.
  const Transcript& Shown() const;
  // Queues the next open-file dialog's answer: a path, or none to cancel.
  void QueueFileChoice(std::optional<WString> path);
  // What the queued open-file answers met: a dialog that came with none queued (it was
  // cancelled), and whether every queued answer was used. On Linux the user interface
  // reports these with the other answers, so these find nothing.
  std::vector<std::string> AnswerErrors() const;
  bool AnswersUsed() const;
  // The system version the plug-in reads from now on, as a scenario sets it.
  void ReportSystemVersion(DWORD major, DWORD minor);
  // Successful loads of the library with this file name (any folder) so far.
  std::size_t LoadsOf(const std::string& fileName) const;
  // The handle the plug-in's latest load of that library answered; null when it loaded none.
  HMODULE LatestLoadOf(const std::string& fileName) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zl::host
