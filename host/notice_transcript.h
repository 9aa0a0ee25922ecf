// What the plug-in showed the user, in order: message boxes, beeps, help, shell opens,
// open-file dialogs and modal dialogs, as the host records it: through the headless
// toolkit's hooks on Linux, through the calls the plug-in it loads makes on Windows.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "interface/win_types.h"

namespace zl {

struct MessageBoxShown {
  HWND owner = nullptr;
  WString text;
  std::optional<WString> caption;  // none: the system's default caption
  UINT style = 0;
  INT answer = 0;
};

struct BeepSounded {
  UINT type = 0;
};

struct HelpShown {
  HWND window = nullptr;
  INT controlId = 0;  // the window's id (0 for a dialog)
  WString helpFile;
  UINT command = 0;
  ULONG_PTR data = 0;
};

struct ShellOpened {
  HWND owner = nullptr;
  WString verb;  // empty: the default verb
  WString file;
  WString parameters;
  WString directory;
  INT show = 0;
};

struct DialogRun {
  HMODULE module = nullptr;
  UINT templateId = 0;
  WString caption;
  bool scripted = false;  // a queued script played the user's part
  INT_PTR result = 0;     // what the dialog ended with
};

struct OpenFileShown {
  HWND owner = nullptr;
  WString title;
  WString folder;
  WString filter;                 // the filter's texts, joined by '|'
  std::optional<WString> chosen;  // none: cancelled
};

using ShownEvent = std::variant<MessageBoxShown, BeepSounded, HelpShown, ShellOpened, DialogRun, OpenFileShown>;

class Transcript {
 public:
  // Answers the event's position, for an update while it is the same transcript.
  std::size_t Add(ShownEvent event) {
    events_.push_back(std::move(event));
    return events_.size() - 1;
  }
  // The modal dialog recorded at position, unless the transcript was cleared since.
  DialogRun* DialogAt(std::size_t position, std::size_t generation) {
    if (generation != generation_ || position >= events_.size()) return nullptr;
    return std::get_if<DialogRun>(&events_[position]);
  }
  std::size_t Generation() const { return generation_; }

  const std::vector<ShownEvent>& Events() const { return events_; }
  // The events of one kind, in order.
  template <typename Event>
  std::vector<Event> All() const {
    std::vector<Event> found;
    for (const ShownEvent& event : events_)
      if (const auto* match = std::get_if<Event>(&event)) found.push_back(*match);
    return found;
  }
  void Clear() {
    events_.clear();
    ++generation_;
  }

 private:
  std::vector<ShownEvent> events_;
  std::size_t generation_ = 0;
};

}  // namespace zl
