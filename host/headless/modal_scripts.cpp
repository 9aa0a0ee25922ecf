/*
 * Hands out what was queued first in, first out, each item once: a Next call removes what it
 * returns and gives nullopt when its queue is empty.
 */
#include "headless/modal_scripts.h"

namespace zl::host::headless {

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

// The outer optional says whether a choice was queued, the inner one whether it is a path or a
// cancel. A queued cancel thus comes back as a filled outer optional.
std::optional<std::optional<WString>> ModalScripts::NextFileChoice() {
  if (fileChoices_.empty()) return std::nullopt;
  std::optional<WString> next = std::move(fileChoices_.front());
  fileChoices_.pop_front();
  return next;
}

std::string ModalScripts::DialogName(UINT templateId) const {
  return namer_ ? namer_(templateId) : "dialog " + std::to_string(templateId);
}

void ModalScripts::Clear() {
  dialogs_.clear();
  answers_.clear();
  fileChoices_.clear();
  errors_.clear();
}

}  // namespace zl::host::headless
