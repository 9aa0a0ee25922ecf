// The layout of real dialogs, made by the system from the module's templates.
#include <algorithm>

#include "common/utf8.h"
#include "host_error.h"
#include "layout_command.h"
#include "loaded_module.h"
#include "win32/win32_handles.h"

namespace zl::host {
namespace {

using win32::As;

::INT_PTR CALLBACK PlainProcedure(::HWND, ::UINT message, ::WPARAM, ::LPARAM) {
  // TRUE lets the system set the initial focus; FALSE leaves every other message to the default
  // dialog handling.
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

::BOOL CALLBACK CollectDialogId(::HMODULE, LPCWSTR, LPWSTR name, ::LONG_PTR list) {
  // A resource is named by a number or by a string. Only numbers fit the list of ids, so
  // string-named dialogs are passed over, and TRUE keeps the enumeration going.
  if (IS_INTRESOURCE(name))
    reinterpret_cast<std::vector<UINT>*>(list)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
  return TRUE;
}

std::string ClassOf(::HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return ToUtf8(reinterpret_cast<const char16_t*>(name));
}

}  // namespace

DialogLayout MeasureOpenDialog(HWND dialogHandle) {
  const auto dialog = As<::HWND>(dialogHandle);
  DialogLayout layout;
  RECT client{};
  GetClientRect(dialog, &client);
  layout.clientWidth = client.right;
  layout.clientHeight = client.bottom;
  RECT base{0, 0, 4, 8};
  MapDialogRect(dialog, &base);
  layout.baseX = base.right;
  layout.baseY = base.bottom;
  // Direct children only, in z-order, which for a dialog is template order.
  for (::HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    layout.controls.push_back({GetDlgCtrlID(child), ClassOf(child), {rect.left, rect.top, rect.right, rect.bottom}});
  }
  return layout;
}

std::vector<DialogLayout> MeasureDialogs(const WString& modulePath, const std::vector<UINT>& ids) {
  const LoadedModule module(modulePath);
  const auto instance = As<::HMODULE>(module.Handle());
  std::vector<UINT> wanted = ids;
  if (wanted.empty()) {
    EnumResourceNamesW(instance, reinterpret_cast<LPCWSTR>(RT_DIALOG), CollectDialogId,
                       reinterpret_cast<::LONG_PTR>(&wanted));
    std::sort(wanted.begin(), wanted.end());
  }

  // Pages are child windows: every dialog is made inside one hidden pop-up window.
  ::HWND owner = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
  if (owner == nullptr)
    throw HostError("cannot make the dialogs' parent window (error " + std::to_string(GetLastError()) + ")");
  std::vector<DialogLayout> layouts;
  for (const UINT id : wanted) {
    ::HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(id), owner, PlainProcedure, 0);
    if (dialog == nullptr) {
      const DWORD error = GetLastError();
      DestroyWindow(owner);
      throw HostError("dialog " + std::to_string(id) + " could not be built (error " + std::to_string(error) + ")");
    }
    layouts.push_back(MeasureOpenDialog(As<HWND>(dialog)));
    layouts.back().templateId = id;
    DestroyWindow(dialog);
  }
  DestroyWindow(owner);
  return layouts;
}

}  // namespace zl::host
