// What the user will do in the coming modal dialogs and message boxes, queued by a test
// or a scenario; and what went wrong in playing it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interface/win_types.h"

namespace zl::host::headless {

struct DialogScript {
  UINT templateId = 0;  // the dialog it is meant for; 0: whichever comes next
  // Runs while the dialog is open, with its handle, doing what the user does.
  std::function<void(HWND dialog)> steps;
};

class ModalScripts {
 public:
  void QueueDialog(DialogScript script) { dialogs_.push_back(std::move(script)); }
  void QueueMessageBoxAnswer(INT answer) { answers_.push_back(answer); }
  // The next open-file dialog's answer: a path, or none to cancel.
  void QueueFileChoice(std::optional<WString> path) { fileChoices_.push_back(std::move(path)); }

  std::optional<DialogScript> NextDialog();
  std::optional<INT> NextMessageBoxAnswer();
  // Nothing when no choice was queued.
  std::optional<std::optional<WString>> NextFileChoice();
  bool Exhausted() const { return dialogs_.empty() && answers_.empty() && fileChoices_.empty(); }
  // Forgets what is queued and the errors (the requirement below stays).
  void Clear();

  // Whether every modal dialog and message box must have been answered: one that comes
  // with nothing queued for it is then an error as well as closed the way Esc or Enter
  // would. A scenario requires it; unit tests that let dialogs close by themselves do not.
  void RequireAnswers(bool required) { answersRequired_ = required; }
  bool AnswersRequired() const { return answersRequired_; }

  // How errors name a dialog by its template: "dialog 202" unless a namer is given.
  void NameDialogsWith(std::function<std::string(UINT templateId)> namer) { namer_ = std::move(namer); }
  std::string DialogName(UINT templateId) const;

  // A dialog that came where a script for another was queued, an answer a message box
  // does not offer, a dialog that would not close.
  void AddError(std::string error) { errors_.push_back(std::move(error)); }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::deque<DialogScript> dialogs_;
  std::deque<INT> answers_;
  std::deque<std::optional<WString>> fileChoices_;
  std::vector<std::string> errors_;
  bool answersRequired_ = false;
  std::function<std::string(UINT)> namer_;
};

}  // namespace zl::host::headless
