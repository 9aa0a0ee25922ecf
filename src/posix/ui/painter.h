// Drawing dialogs as the Windows classic theme shows them: each dialog's controls into its
// picture, owner-drawn controls through WM_DRAWITEM, and a pop-up's frame and caption.
#pragma once

#include "posix/ui/gfx/picture.h"

#include "interface/win_types.h"

namespace zl::posix::ui {

class DialogWindow;
class HeadlessUi;

// Sizes the dialog's picture to its client area; a new size starts from the dialog's
// background colour. Answers whether the picture was made afresh so.
bool PrepareCanvas(DialogWindow& dialog);
// The dialog's background and every visible control, in template order after the group
// boxes (which are frames behind the controls they hold).
void PaintDialog(HeadlessUi& ui, DialogWindow& dialog);
// The dialog as the screen shows it, painted afresh: a pop-up with its frame, caption
// and caption buttons; a child dialog (a property-sheet page) as its client area.
gfx::Picture RenderDialog(HeadlessUi& ui, HWND dialog);

}  // namespace zl::posix::ui
