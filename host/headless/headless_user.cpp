/*
 * Answers the toolkit's modal dialogs, message boxes and file dialogs from queued scripts, and
 * records each in a transcript. A dialog passes through three hooks: ModalDialogMade adds its
 * record and a running_ entry, ModalDialogRuns plays the script, and ModalDialogEnded completes
 * the record and removes the entry. Dialogs can nest, so running_ works as a stack searched from
 * its end. Unexpected or unanswered windows are noted as errors in scripts_ rather than thrown.
 */
#include "headless/headless_user.h"

#include <algorithm>

#include "common/utf8.h"

namespace zl::host::headless {
namespace {

// Makes a copy, so the transcript does not depend on the caller's buffers; null and empty text
// become the same.
WString TextOrEmpty(const WCHAR* text) { return text != nullptr ? WString(text) : WString(); }

}  // namespace

HeadlessUser::HeadlessUser() { posix::ui::SetHeadlessHooks(this); }

HeadlessUser::~HeadlessUser() { posix::ui::SetHeadlessHooks(nullptr); }

HeadlessUser& User() {
  // Constructed on the first call, which is also what installs the hooks; scripts have to be
  // queued through this object before the dialogs they answer.
  static HeadlessUser user;
  return user;
}

// The pointer leads into running_ and is good only until an entry is added or removed.
HeadlessUser::Running* HeadlessUser::RunningDialog(HWND dialog) {
  for (auto it = running_.rbegin(); it != running_.rend(); ++it)
    if (it->dialog == dialog) return &*it;
  return nullptr;
}

void HeadlessUser::ModalDialogMade(HWND dialog, HMODULE module, UINT templateId, WStringView caption) {
  const std::size_t generation = shown_.Generation();
  // The record is added on opening, so an outer dialog precedes the ones opened from it. Its false
  // and 0 are placeholders until ModalDialogEnded fills them in.
  const std::size_t record = shown_.Add(DialogRun{module, templateId, WString(caption), false, 0});
  running_.push_back({dialog, record, generation, false});
}

void HeadlessUser::ModalDialogRuns(HWND dialog, UINT templateId, WStringView title) {
  auto script = scripts_.NextDialog();
  if (!script) {
    if (scripts_.AnswersRequired())
      scripts_.AddError(scripts_.DialogName(templateId) + " \"" + ToUtf8(title) +
                        "\" opened with no answer for it; it was closed with Esc");
    return;
  }
  // A script with template 0 fits any dialog. Otherwise the ids must agree: a script for 5 meeting
  // dialog 7 is noted as an error and its steps are not played.
  if (script->templateId != 0 && script->templateId != templateId) {
    scripts_.AddError(scripts_.DialogName(templateId) + " came where a script for " +
                      scripts_.DialogName(script->templateId) + " was queued");
    return;
  }
  // The mark is set before the steps run, because the steps may open another dialog, which grows
  // running_ and can leave this pointer dangling.
  if (Running* running = RunningDialog(dialog)) running->scripted = true;
  if (script->steps) script->steps(dialog);
}

void HeadlessUser::ModalDialogEnded(HWND dialog, UINT templateId, INT_PTR result, bool stayedOpen) {
  if (stayedOpen) scripts_.AddError(scripts_.DialogName(templateId) + " stayed open after Esc");
  Running* running = RunningDialog(dialog);
  if (running == nullptr) return;
  // DialogAt may answer null for this record and generation; the result then goes unrecorded, but
  // the running entry is still removed.
  if (DialogRun* recorded = shown_.DialogAt(running->record, running->generation)) {
    recorded->scripted = running->scripted;
    recorded->result = result;
  }
  running_.erase(running_.begin() + (running - running_.data()));
}

std::optional<INT> HeadlessUser::MessageBoxAnswer(WStringView text, const std::vector<INT>& buttons) {
  if (const auto scripted = scripts_.NextMessageBoxAnswer()) {
    // A queued answer counts only if the box has that button. With IDNO queued for a box that
    // offers just IDOK, an error is noted and the empty result leaves the answer to the toolkit.
    if (std::find(buttons.begin(), buttons.end(), *scripted) != buttons.end()) return scripted;
    scripts_.AddError("a message box without button " + std::to_string(*scripted) + " was to be answered with it");
  } else if (scripts_.AnswersRequired()) {
    scripts_.AddError("message box \"" + ToUtf8(text) +
                      "\" was shown with no answer for it; it was answered with Enter");
  }
  return std::nullopt;
}

std::optional<WString> HeadlessUser::FileToOpen() {
  if (auto scripted = scripts_.NextFileChoice()) return std::move(*scripted);
  // Unlike the message boxes, this is an error even when answers are not required.
  scripts_.AddError("an open-file dialog came with no choice queued; it was cancelled");
  return std::nullopt;
}

void HeadlessUser::ShowedMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style, INT answer) {
  std::optional<WString> shownCaption;  // none: the system's default caption
  if (caption != nullptr) shownCaption = WString(caption);
  shown_.Add(MessageBoxShown{owner, TextOrEmpty(text), std::move(shownCaption), style, answer});
}

void HeadlessUser::SoundedBeep(UINT type) { shown_.Add(BeepSounded{type}); }

void HeadlessUser::ShowedHelp(HWND window, INT controlId, const WCHAR* helpFile, UINT command, ULONG_PTR data) {
  shown_.Add(HelpShown{window, controlId, TextOrEmpty(helpFile), command, data});
}

void HeadlessUser::OpenedWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                                   const WCHAR* directory, INT show) {
  shown_.Add(
      ShellOpened{owner, TextOrEmpty(verb), TextOrEmpty(file), TextOrEmpty(parameters), TextOrEmpty(directory), show});
}

void HeadlessUser::ShowedOpenFile(HWND owner, const WCHAR* title, const WCHAR* folder, WStringView filter,
                                  const WString* chosen) {
  // A null choice is kept as no value, which stays distinct from an empty file name.
  shown_.Add(OpenFileShown{owner, TextOrEmpty(title), TextOrEmpty(folder), WString(filter),
                           chosen != nullptr ? std::optional<WString>(*chosen) : std::nullopt});
}

}  // namespace zl::host::headless
