// A dialog box or property-sheet page: its dialog procedure behind the defaults of the
// dialog manager (DefDlgProc), and what a modal run and the drawing keep for it.
#pragma once

#include "posix/ui/deferred_drawing.h"
#include "posix/ui/gfx/picture.h"
#include "posix/ui/window.h"

namespace zl::posix::ui {

class DialogWindow : public Window {
 public:
  DialogWindow(WindowManager& manager, HWND handle, WindowSpec spec, DLGPROC procedure, HMODULE module,
               UINT templateId);

  // The procedure sees every message first, with DWLP_MSGRESULT cleared. When it answers
  // non-zero, the message's result is DWLP_MSGRESULT, except for the messages whose
  // answer is the procedure's own (WM_INITDIALOG among them); when it answers zero, the
  // dialog manager's defaults apply (WM_CLOSE becomes IDCANCEL).
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

  DLGPROC Procedure() const { return procedure_; }
  void SetProcedure(DLGPROC procedure) { procedure_ = procedure; }
  HMODULE Module() const { return module_; }
  UINT TemplateId() const { return templateId_; }
  LONG_PTR MessageResult() const { return messageResult_; }
  void SetMessageResult(LONG_PTR value) { messageResult_ = value; }
  LONG_PTR DialogUser() const { return user_; }
  void SetDialogUser(LONG_PTR value) { user_ = value; }

  // A modal run ends when EndDialog has been called.
  bool Modal() const { return modal_; }
  void SetModal() { modal_ = true; }
  bool Ended() const { return ended_; }
  INT_PTR Result() const { return result_; }
  void End(INT_PTR result);

  // The first control that takes the focus by tabbing (visible, enabled, WS_TABSTOP).
  HWND FirstTabStop() const;

  // What the dialog's client area shows.
  gfx::Picture& Canvas() { return canvas_; }
  // Whether the picture lacks what the message loop would have drawn: the loop only notes
  // it, and the dialog is painted when its picture is next asked for.
  bool PictureOutdated() const { return pictureOutdated_; }
  void SetPictureOutdated(bool outdated) { pictureOutdated_ = outdated; }
  // Whether the toolkit is painting the dialog now: drawing calls then draw at once.
  bool Painting() const { return painting_; }
  void SetPainting(bool painting) { painting_ = painting; }
  // Drawing calls made since, waiting for the picture to be asked for.
  DeferredDrawing& Deferred() { return deferred_; }

 private:
  DLGPROC procedure_;
  HMODULE module_;
  UINT templateId_;
  LONG_PTR messageResult_ = 0;
  LONG_PTR user_ = 0;
  bool modal_ = false;
  bool ended_ = false;
  INT_PTR result_ = 0;
  gfx::Picture canvas_;
  bool pictureOutdated_ = false;
  bool painting_ = false;
  DeferredDrawing deferred_;
};

}  // namespace zl::posix::ui
