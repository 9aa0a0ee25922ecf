/*
 * Runs template-built dialogs without a screen: handles are looked up in one shared window
 * manager, which also carries the messages. A modal dialog is built, shown and pumped, then handed
 * to the host's hooks to play the user, closed with Esc if still open, and destroyed, all within
 * one call. Pumping delivers posted and paint messages but only marks visible dialogs as outdated;
 * their pictures are drawn later, on request. Handlers can destroy windows at nearly every step,
 * so handles are looked up again instead of being trusted across calls.
 */
#include "posix/ui/headless_ui.h"

#include "posix/last_error.h"
#include "posix/ui/dialog_builder.h"
#include "posix/ui/dialog_window.h"
#include "posix/ui/ui_errors.h"

namespace zl::posix::ui {
namespace {

// Set by WindowData for an index it does not know, and for a DWLP_ index on a window that is no
// dialog.
constexpr DWORD ERROR_INVALID_INDEX = 1413;

}  // namespace

// A function-local static is built on the first call, so it is ready even for code that runs
// during static initialisation.
HeadlessUi& Headless() {
  static HeadlessUi toolkit;
  return toolkit;
}

// The hooks are not owned: their destructor is protected, so they cannot be deleted through this
// pointer, and the host must keep them alive until it sets others or null.
void SetHeadlessHooks(HeadlessHooks* hooks) { Headless().SetHooks(hooks); }

// ---- Dialogs ---------------------------------------------------------------------------------

const DialogTemplate* HeadlessUi::FindTemplate(HMODULE module, UINT templateId, const ModuleResources** found) {
  std::string error;
  const ModuleResources* resources = ModuleResources::Of(module, &error);
  // Two errors tell the failures apart: a module without resources, and resources that lack this
  // template. The text in error is dropped.
  if (resources == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const DialogTemplate* dialog = resources->Dialog(templateId);
  if (dialog == nullptr) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  if (found != nullptr) *found = resources;
  return dialog;
}

HWND HeadlessUi::CreateModelessDialog(HMODULE module, UINT templateId, HWND parent, DLGPROC procedure, LPARAM param) {
  const DialogTemplate* dialog = FindTemplate(module, templateId, nullptr);
  if (dialog == nullptr) return nullptr;
  // A null parent passes here; only a handle that names no window is refused.
  if (parent != nullptr && windows_.Find(parent) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // A child window cannot exist without a parent, so a WS_CHILD template is refused before
  // anything is built.
  if ((dialog->style & WS_CHILD) != 0 && parent == nullptr) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }
  const DialogWindow* built = BuildDialog(windows_, *dialog, {module, parent, procedure, param, false});
  return built != nullptr ? built->Handle() : nullptr;
}

// Answers -1 when the template is not found or the dialog cannot be built, 0 when it was built but
// never ended, and otherwise the dialog's own result.
INT_PTR HeadlessUi::RunModalDialog(HMODULE module, UINT templateId, HWND owner, DLGPROC procedure, LPARAM param) {
  const DialogTemplate* dialog = FindTemplate(module, templateId, nullptr);
  if (dialog == nullptr) return -1;
  WindowManager::Scope scope(windows_);

  // The owner's top-level window takes no input while the dialog runs.
  HWND topOwner = owner;
  // Climbs from a control through its page to the first window that is no child. An unknown or
  // null handle also stops the loop, so topOwner may name no window and is checked again below.
  while (const Window* window = windows_.Find(topOwner)) {
    if (!window->IsChild()) break;
    topOwner = window->ParentHandle();
  }
  // An owner already disabled, say by an outer modal dialog, is left alone; otherwise this call
  // would enable it too early on its way out.
  const bool disableOwner = windows_.Find(topOwner) != nullptr && windows_.Find(topOwner)->Enabled();
  // Read before the owner is disabled and the dialog built, as either may move the focus.
  const HWND focusBefore = windows_.Focus();
  if (disableOwner) windows_.Enable(topOwner, false);

  INT_PTR result = -1;
  if (DialogWindow* run = BuildDialog(windows_, *dialog, {module, owner, procedure, param, true})) {
    const HWND handle = run->Handle();
    if (hooks_ != nullptr) hooks_->ModalDialogMade(handle, module, templateId, dialog->caption);
    // A dialog procedure may end the dialog during WM_INITDIALOG; it is then never shown, but
    // still reported as ended and destroyed below.
    if (!run->Ended()) {
      windows_.Show(handle, SW_SHOW);
      PumpMessages();
      if (hooks_ != nullptr && windows_.Find(handle) != nullptr) {
        hooks_->ModalDialogRuns(handle, templateId, windows_.Find(handle)->Text());
        // Delivers what the host's actions posted, so that an end reached through a posted message
        // counts before Esc is tried.
        PumpMessages();
      }
    }
    bool stayedOpen = false;
    if (!run->Ended() && windows_.Find(handle) != nullptr) {  // the user closes it: Esc
      // The dialog procedure decides what Esc does, so the dialog may stay open. The handle in
      // lParam is null when the dialog has no Cancel button.
      Send(handle, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
           reinterpret_cast<LPARAM>(DialogItem(handle, IDCANCEL)));
      stayedOpen = !run->Ended();
    }
    result = run->Ended() ? run->Result() : 0;
    // Reported before the window is destroyed, so that the host can still read the dialog's
    // controls if the window exists.
    if (hooks_ != nullptr) hooks_->ModalDialogEnded(handle, templateId, result, stayedOpen);
    if (windows_.Find(handle) != nullptr) windows_.Destroy(handle);
  }

  if (disableOwner && windows_.Find(topOwner) != nullptr) windows_.Enable(topOwner, true);
  if (windows_.Find(focusBefore) != nullptr) windows_.SetFocus(focusBefore);
  return result;
}

// Does not destroy the window: RunModalDialog does that for a modal dialog once the handlers have
// returned. A modeless dialog has no such loop, so it is hidden here and stays until Destroy is
// called.
bool HeadlessUi::EndDialog(HWND dialog, INT_PTR result) {
  auto* window = windows_.FindAs<DialogWindow>(dialog);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  window->End(result);
  if (!window->Modal()) windows_.Show(dialog, SW_HIDE);
  return true;
}

// A handle that names no dialog counts as ended, so a caller waiting for the end also stops once
// the window is gone.
bool HeadlessUi::DialogEnded(HWND dialog) const {
  const auto* window = windows_.FindAs<DialogWindow>(dialog);
  return window == nullptr || window->Ended();
}

// ---- Windows and messages -----------------------------------------------------------

HWND HeadlessUi::DialogItem(HWND dialog, INT id) {
  const Window* window = windows_.Find(dialog);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Only direct children are searched, so a control on a nested page must be asked for through
  // that page. With duplicate ids the first child wins.
  for (HWND child : window->Children())
    if (windows_.Find(child)->Id() == id) return child;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

HWND HeadlessUi::Parent(HWND window) {
  const Window* found = windows_.Find(window);
  return found != nullptr ? found->ParentHandle() : nullptr;
}

HWND HeadlessUi::FindChild(HWND parent, const WCHAR* className) {
  const Window* window = windows_.Find(parent);
  if (window == nullptr || className == nullptr) return nullptr;
  for (HWND child : window->Children())
    if (windows_.Find(child)->IsClass(className)) return child;
  return nullptr;
}

LRESULT HeadlessUi::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return windows_.Dispatch(window, message, wParam, lParam);
}

// A missing item also gives 0; DialogItem has then set the last error.
LRESULT HeadlessUi::SendToItem(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND item = DialogItem(dialog, id);
  return item != nullptr ? windows_.Dispatch(item, message, wParam, lParam) : 0;
}

bool HeadlessUi::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return windows_.Post(window, message, wParam, lParam);
}

// A 0 may be a stored value or a failure; the last error is set only on failure.
LONG_PTR HeadlessUi::WindowData(HWND window, INT index) {
  const Window* found = windows_.Find(window);
  if (found == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const auto* dialog = dynamic_cast<const DialogWindow*>(found);
  switch (index) {
    case GWL_STYLE: return found->Style();
    case GWL_EXSTYLE: return found->ExStyle();
    case GWLP_ID: return found->Id();
    case GWLP_USERDATA: return found->UserData();
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(WindowProcedure(*found));
    default: break;
  }
  // These indexes exist on dialogs only; any other window falls through to the error.
  if (dialog != nullptr && index == DWLP_MSGRESULT) return dialog->MessageResult();
  if (dialog != nullptr && index == DWLP_DLGPROC) return reinterpret_cast<LONG_PTR>(dialog->Procedure());
  if (dialog != nullptr && index == DWLP_USER) return dialog->DialogUser();
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

LONG_PTR HeadlessUi::SetWindowData(HWND window, INT index, LONG_PTR value) {
  // Reading the old value first also sets the last error for an unknown window or index, so the
  // paths below that return 0 need not set it.
  const LONG_PTR previous = WindowData(window, index);
  Window* found = windows_.Find(window);
  auto* dialog = dynamic_cast<DialogWindow*>(found);
  if (found == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: found->SetStyle(static_cast<DWORD>(value)); break;
    case GWL_EXSTYLE: found->SetExStyle(static_cast<DWORD>(value)); break;
    case GWLP_ID: found->SetId(static_cast<INT>(value)); break;
    case GWLP_USERDATA: found->SetUserData(value); break;
    // The previous value returned for this index is what a subclass passes to CallWindowProcedure
    // for messages it does not handle.
    case GWLP_WNDPROC: Subclass(*found, reinterpret_cast<WNDPROC>(value)); break;
    default:
      if (dialog != nullptr && index == DWLP_MSGRESULT)
        dialog->SetMessageResult(value);
      else if (dialog != nullptr && index == DWLP_DLGPROC)
        dialog->SetProcedure(reinterpret_cast<DLGPROC>(value));
      else if (dialog != nullptr && index == DWLP_USER)
        dialog->SetDialogUser(value);
      else
        return 0;
  }
  windows_.Invalidate(window);
  return previous;
}

bool HeadlessUi::Exists(HWND window) { return windows_.Find(window) != nullptr; }
bool HeadlessUi::Destroy(HWND window) { return windows_.Destroy(window); }
bool HeadlessUi::Enable(HWND window, bool enable) { return windows_.Enable(window, enable); }

bool HeadlessUi::IsEnabled(HWND window) {
  const Window* found = windows_.Find(window);
  return found != nullptr && found->Enabled();
}

bool HeadlessUi::Show(HWND window, INT command) { return windows_.Show(window, command); }
bool HeadlessUi::IsVisible(HWND window) { return windows_.IsVisible(window); }
HWND HeadlessUi::SetFocus(HWND window) { return windows_.SetFocus(window); }
HWND HeadlessUi::Focus() { return windows_.Focus(); }

// ---- The message loop ---------------------------------------------------------------------

void HeadlessUi::PumpMessages() {
  WindowManager::Scope scope(windows_);
  // Posted messages go first, as their handlers may change what needs painting; the invalidated
  // windows are taken last, to include those that both steps added.
  windows_.DeliverPosted();
  windows_.SendPaintMessages();
  for (HWND root : windows_.TakeInvalidated())
    if (auto* dialog = windows_.FindAs<DialogWindow>(root); dialog != nullptr && windows_.IsVisible(root)) {
      dialog->SetPictureOutdated(true);
      dialog->Deferred().Clear();  // painted over
    }
}

}  // namespace zl::posix::ui
