/*
 * Maps a window class name to the control type that implements it and has the manager create the
 * window. The border style is rewritten first, so it applies to whichever type is chosen. A new
 * control type needs its own line in the chain of comparisons.
 */
#include "posix/ui/controls/control_factory.h"

#include "posix/ui/controls/button.h"
#include "posix/ui/controls/combo_box.h"
#include "posix/ui/controls/edit.h"
#include "posix/ui/controls/list_box.h"
#include "posix/ui/controls/list_view.h"
#include "posix/ui/controls/static_control.h"
#include "posix/ui/controls/up_down.h"

namespace zl::posix::ui {
namespace {

bool IsClass(const WString& name, WStringView wanted) {
  if (name.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Folds only A to Z, independent of the locale: "BUTTON" matches "Button", while letters
    // outside ASCII must match exactly.
    const auto fold = [](WCHAR c) { return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c - u'A' + u'a') : c; };
    if (fold(name[i]) != fold(wanted[i])) return false;
  }
  return true;
}

}  // namespace

Window* CreateControl(WindowManager& manager, WindowSpec spec) {
  // Dialogs draw the borders of their controls three-dimensional: WS_BORDER becomes
  // the sunken client edge.
  if ((spec.style & WS_BORDER) != 0) {
    // The plain border bit is removed, so the control is created with the client edge in its place
    // and not with both.
    spec.style &= ~WS_BORDER;
    spec.exStyle |= WS_EX_CLIENTEDGE;
  }
  const WString name = spec.className;
  if (IsClass(name, u"Button")) return manager.Create<ButtonControl>(std::move(spec));
  if (IsClass(name, u"Static")) return manager.Create<StaticControl>(std::move(spec));
  if (IsClass(name, u"Edit")) return manager.Create<EditControl>(std::move(spec));
  if (IsClass(name, u"ComboBox")) return manager.Create<ComboBoxControl>(std::move(spec));
  if (IsClass(name, u"ListBox")) return manager.Create<ListBoxControl>(std::move(spec));
  if (IsClass(name, u"SysListView32")) return manager.Create<ListViewControl>(std::move(spec));
  if (IsClass(name, u"msctls_updown32")) return manager.Create<UpDownControl>(std::move(spec));
  // No window has been created at this point, so callers must check for null.
  return nullptr;
}

}  // namespace zl::posix::ui
