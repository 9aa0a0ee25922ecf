// The user at the headless toolkit: plays the scripts queued for the coming modal dialogs,
// message boxes and open-file dialogs, and records what the plug-in showed, through the
// toolkit's hooks (the headless counterpart of the Windows host's window hook and replaced
// imports). One for the process, hooked into the toolkit on first use.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "headless/modal_scripts.h"
#include "notice_transcript.h"
#include "posix/ui/headless_hooks.h"

namespace zl::host::headless {

class HeadlessUser final : public posix::ui::HeadlessHooks {
 public:
  // Hooked into the toolkit while it lives.
  HeadlessUser();
  ~HeadlessUser();
  HeadlessUser(const HeadlessUser&) = delete;
  HeadlessUser& operator=(const HeadlessUser&) = delete;

  // What the user will do in the coming modal dialogs and message boxes.
  ModalScripts& Scripts() { return scripts_; }
  // What the user was shown.
  Transcript& Shown() { return shown_; }

  void ModalDialogMade(HWND dialog, HMODULE module, UINT templateId, WStringView caption) override;
  void ModalDialogRuns(HWND dialog, UINT templateId, WStringView title) override;
  void ModalDialogEnded(HWND dialog, UINT templateId, INT_PTR result, bool stayedOpen) override;
  std::optional<INT> MessageBoxAnswer(WStringView text, const std::vector<INT>& buttons) override;
  std::optional<WString> FileToOpen() override;

  void ShowedMessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT style, INT answer) override;
  void SoundedBeep(UINT type) override;
  void ShowedHelp(HWND window, INT controlId, const WCHAR* helpFile, UINT command, ULONG_PTR data) override;
  void OpenedWithShell(HWND owner, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters,
                       const WCHAR* directory, INT show) override;
  void ShowedOpenFile(HWND owner, const WCHAR* title, const WCHAR* folder, WStringView filter,
                      const WString* chosen) override;

 private:
  // A modal dialog running now: where its record is, and whether a script played it.
  struct Running {
    HWND dialog;
    std::size_t record;
    std::size_t generation;
    bool scripted;
  };
  Running* RunningDialog(HWND dialog);

  ModalScripts scripts_;
  Transcript shown_;
  std::vector<Running> running_;  // innermost last
};

// The process's user, hooked into the toolkit.
HeadlessUser& User();

}  // namespace zl::host::headless
