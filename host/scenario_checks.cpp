/*
 * Compares what a scenario expects with what the window or a recorded notice holds. Most checks
 * build the found and the wanted state as text in the same form and compare the two, so the text
 * that decides is also the text that is reported. A difference goes to Mismatch, which throws;
 * otherwise the check returns its transcript line. The checks on windows first make sure that the
 * control exists, through Control or EntriesOf.
 */
#include "scenario_checks.h"

#include <optional>
#include <stdexcept>

#include "common/utf8.h"
#include "interface/window_messages.h"
#include "platform/platform.h"
#include "resource_names.h"

namespace zl::host {
namespace {

// Callers go on as if the check had held, for instance by dereferencing an optional, so this must
// not return.
[[noreturn]] void Mismatch(const std::string& expected, const std::string& found) {
  throw std::runtime_error("expected " + expected + ", found " + found);
}

std::string Quoted(const WString& text) { return "\"" + ToUtf8(text) + "\""; }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

HWND Control(UserInterface& ui, HWND window, INT id) {
  const HWND control = ui.Control(window, id);
  if (control == nullptr) Mismatch("control " + ResourceLabel(ResourceKind::kControl, id), "none");
  return control;
}

// Control comes first so that a missing control is reported as missing, and not as another kind of
// control.
UserInterface::ListEntries EntriesOf(UserInterface& ui, HWND window, INT id) {
  Control(ui, window, id);
  std::optional<UserInterface::ListEntries> entries = ui.Entries(window, id);
  if (!entries) Mismatch("a combo box or list box", "another kind of control");
  return std::move(*entries);
}

std::string IconName(UINT style) {
  // The style also carries the buttons, so the icon bits are masked out first: MB_OKCANCEL |
  // MB_ICONWARNING is 0x31, which leaves 0x30, "warning".
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "none";
  }
}

}  // namespace

std::string CheckFocus(UserInterface& ui, HWND window, INT id) {
  const HWND control = Control(ui, window, id);
  const HWND focus = ui.FocusedControl();
  // Window handles are compared, not numbers, so a control with the same id in another window does
  // not pass.
  if (focus != control)
    Mismatch("the focus on control " + ResourceLabel(ResourceKind::kControl, id),
             focus == nullptr ? "no focus"
                              : "the focus on control " + ResourceLabel(ResourceKind::kControl, ui.ControlId(focus)));
  return "focus: control " + ResourceLabel(ResourceKind::kControl, id);
}

std::string CheckSelection(UserInterface& ui, HWND window, INT id, INT start, INT end) {
  Control(ui, window, id);
  const auto [from, to] = ui.EditSelection(window, id);
  const std::string found = std::to_string(from) + "-" + std::to_string(to);
  if (from != static_cast<DWORD>(start) || to != static_cast<DWORD>(end))
    Mismatch("selection " + std::to_string(start) + "-" + std::to_string(end) + " in control " +
                 ResourceLabel(ResourceKind::kControl, id),
             found);
  return "control " + ResourceLabel(ResourceKind::kControl, id) + " selection: " + found;
}

// Both lists are joined as quoted texts, so number, order and spelling all have to agree. An empty
// texts expects a list without entries; an entry with empty text still shows as a pair of quotes
// and differs from "none".
std::string CheckEntries(UserInterface& ui, HWND window, INT id, const std::vector<std::string>& texts) {
  const UserInterface::ListEntries entries = EntriesOf(ui, window, id);
  std::string wanted, found;
  for (const std::string& text : texts) wanted += (wanted.empty() ? "" : " ") + Quoted(text);
  for (const WString& text : entries.texts) found += (found.empty() ? "" : " ") + Quoted(text);
  if (wanted != found) Mismatch("entries " + (wanted.empty() ? "none" : wanted), found.empty() ? "none" : found);
  return "control " + ResourceLabel(ResourceKind::kControl, id) + " entries: " + (found.empty() ? "none" : found);
}

std::string CheckSelectedEntry(UserInterface& ui, HWND window, INT id, const std::string& text) {
  const UserInterface::ListEntries entries = EntriesOf(ui, window, id);
  // An index below zero or past the last text counts as no selection.
  const bool selected = entries.selected >= 0 && static_cast<std::size_t>(entries.selected) < entries.texts.size();
  const std::string found = selected ? Quoted(entries.texts[static_cast<std::size_t>(entries.selected)]) : "none";
  // The word none stays unquoted while entry texts are quoted, so an entry that itself reads none
  // is not mistaken for an empty selection.
  const std::string wanted = text == "none" ? "none" : Quoted(text);
  if (found != wanted)
    Mismatch("selected entry " + wanted + " in control " + ResourceLabel(ResourceKind::kControl, id), found);
  return "control " + ResourceLabel(ResourceKind::kControl, id) + " selected: " + found;
}

std::string CheckMessageBox(const MessageBoxShown& box, const std::string& text, const std::string& caption,
                            const std::string& icon) {
  // A box without a caption of its own gives the unquoted word default, which a box captioned
  // "default" does not match, since its caption is quoted.
  const std::string foundCaption = box.caption ? Quoted(*box.caption) : "default";
  const std::string wantedCaption = caption == "default" ? "default" : Quoted(caption);
  const std::string found = Quoted(box.text) + " caption " + foundCaption + " icon " + IconName(box.style);
  const std::string wanted = Quoted(text) + " caption " + wantedCaption + " icon " + icon;
  if (found != wanted) Mismatch("message box " + wanted, "message box " + found);
  return "message box: " + found;
}

std::string CheckHelp(const HelpShown& help, INT id, const std::string& command) {
  // A command other than the two named ones is shown by its number, so the mismatch message still
  // tells what arrived.
  const std::string found = ResourceLabel(ResourceKind::kControl, help.controlId) + " " +
                            (help.command == HELP_WM_HELP       ? "wm_help"
                             : help.command == HELP_CONTEXTMENU ? "contextmenu"
                                                                : std::to_string(help.command));
  const std::string wanted = ResourceLabel(ResourceKind::kControl, id) + " " + command;
  if (found != wanted) Mismatch("help " + wanted, "help " + found);
  // The right control and command are not enough: help without a file name fails too.
  if (help.helpFile.empty()) Mismatch("help from the driver's help file", "no help file");
  return "help: control " + found + " in " + ToUtf8(help.helpFile);
}

std::string CheckHelp(const HelpShown& help, INT id, const std::string& command, DWORD context) {
  // Runs the shorter check first, so a wrong control, command or missing file is reported before
  // the table is read.
  const std::string shown = CheckHelp(help, id, command);
  // The table lives in the plug-in, which stays loaded for the whole file.
  constexpr std::size_t kMostPairs = 4096;
  const auto* pairs = reinterpret_cast<const DWORD*>(help.data);
  std::optional<DWORD> found;
  // Only a pair of two zeros ends the table, so a control with context 0 is still read; the walk
  // also stops after kMostPairs pairs. With 1008, 20, 1009, 21, 0, 0 and control 1009, the second
  // pair matches and gives context 21. The first match counts.
  for (std::size_t i = 0; pairs != nullptr && i < kMostPairs && (pairs[2 * i] != 0 || pairs[2 * i + 1] != 0); ++i)
    if (pairs[2 * i] == static_cast<DWORD>(help.controlId)) {
      found = pairs[2 * i + 1];
      break;
    }
  if (!found) Mismatch("help context " + std::to_string(context), "no context for the control in the plug-in's table");
  if (*found != context) Mismatch("help context " + std::to_string(context), "help context " + std::to_string(*found));
  return shown + ", context " + std::to_string(*found);
}

}  // namespace zl::host
