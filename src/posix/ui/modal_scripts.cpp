/*
 * Takes the next dialog script or message box answer from the front of its queue, each handed out
 * once, and answers nullopt when that queue is empty.
 */
#include "posix/ui/modal_scripts.h"

namespace zl::posix::ui {

std::optional<DialogScript> ModalScripts::NextDialog() {
  if (dialogs_.empty()) return std::nullopt;
  DialogScript next = std::move(dialogs_.front());
  dialogs_.pop_front();
  return next;
}

std::optional<INT> ModalScripts::NextMessageBoxAnswer() {
  if (answers_.empty()) return std::nullopt;
  const INT next = answers_.front();
  answers_.pop_front();
  return next;
}

void ModalScripts::Clear() {
  dialogs_.clear();
  answers_.clear();
  errors_.clear();
}

}  // namespace zl::posix::ui
