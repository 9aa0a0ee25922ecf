// The plug-in's own document pages in a real property sheet, opened as the driver's
// user-interface module opens them: the sample driver installed, the two CommonUIProp
// calls, the sheet method's INIT with a sheet function that makes each page the plug-in
// adds a system property-sheet page, and DESTROY when the sheet goes. Declared without the
// Windows headers so that tests reach the pages only through the user-interface ports.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interface/win_types.h"
#include "plugin_calls.h"

namespace zl::testing {

class PluginSheet {
 public:
  // installed: the printer's installable options, "KEYWORD=CHOICE,…". The driver's items
  // come from the model of the sample PPD the Linux build wrote. calls, when given, watches
  // the plug-in from before the sheet asks it for its pages.
  explicit PluginSheet(const std::string& installed = "", host::PluginCalls* calls = nullptr);
  ~PluginSheet();
  PluginSheet(const PluginSheet&) = delete;
  PluginSheet& operator=(const PluginSheet&) = delete;

  // The sheet's window; null when the plug-in added no page or the system refused.
  HWND Window() const;
  // Shows the page of this template and answers its window; null when the plug-in has none.
  HWND ShowPage(UINT templateId);
  // The installed driver's file of this name (its configuration INI, …).
  std::filesystem::path DriverFile(const std::string& name) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes down the edit notifications a page receives, "EN_UPDATE 1514", in order, before
// the page's own procedure handles them; for as long as it lives.
class EditNotifications {
 public:
  explicit EditNotifications(HWND page);
  ~EditNotifications();
  EditNotifications(const EditNotifications&) = delete;
  EditNotifications& operator=(const EditNotifications&) = delete;

  // What came since the last call.
  std::vector<std::string> Take();

 private:
  HWND page_;
  std::vector<std::string> seen_;
};

// A key of an INI file as the system's profile functions read it; empty when it is missing.
std::string IniValue(const std::filesystem::path& file, const std::string& section, const std::string& key);

}  // namespace zl::testing
