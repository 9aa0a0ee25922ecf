/*
 * Keeps a combo box and a ProfileChoices in step, so that a list position can be turned back into
 * a profile path. Position i shows installed[i], and position installed.size() shows the extra
 * entry, so the control must not sort its strings. FillProfileChoices empties and rebuilds both
 * sides and comes first. The two selecting functions then look a path up among the installed
 * records and add an extra entry when it is missing, and SelectedProfilePath reads the choice
 * back.
 */
#include "colour/profile_lists.h"

#include "colour/profile_description.h"
#include "core/driver_files.h"
#include "core/ui_helpers.h"
#include "core/wide_text.h"
#include "interface/window_messages.h"
#include "platform/platform.h"

namespace zl {
namespace {

// The installed profiles of one class by the two calls of the enumeration.
std::optional<std::vector<WString>> InstalledProfiles(DWORD profileClass) {
  DWORD size = 0;
  DWORD count = 0;
  // With no buffer this call only asks for the size. Its result is ignored because the second call
  // decides success.
  Colour().EnumProfiles(profileClass, nullptr, &size, &count);
  // The two further units are zero-filled and stay part of the size passed on.
  std::vector<BYTE> buffer(size + sizeof(WCHAR) * 2);
  size = static_cast<DWORD>(buffer.size());
  if (!Colour().EnumProfiles(profileClass, buffer.data(), &size, &count)) return std::nullopt;
  std::vector<WString> names;
  const auto* units = reinterpret_cast<const WCHAR*>(buffer.data());
  const std::size_t total = buffer.size() / sizeof(WCHAR);
  // Names are separated by NULs and an empty one ends the list: for "a.icm", "b.icm" the position
  // goes 0, 6, 12 and stops at the NUL there.
  for (std::size_t at = 0; at < total && units[at] != 0;) {
    const std::size_t length = BoundedLength(units + at, total - at);
    names.emplace_back(units + at, length);
    at += length + 1;
  }
  return names;
}

LRESULT AddEntry(HWND dialog, INT listId, const WString& text) {
  return Dialogs().SendToItem(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Select(HWND dialog, INT listId, std::size_t position) {
  Dialogs().SendToItem(dialog, listId, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// The extra entry after the installed ones, replacing an earlier extra one.
void SetExtra(HWND dialog, ProfileChoices& choices, const WString& path) {
  // The old extra must go before the new one is added; otherwise the new one would land one
  // position later and Select would pick the old one.
  if (choices.extra)
    Dialogs().SendToItem(dialog, choices.listId, CB_DELETESTRING, static_cast<WPARAM>(choices.installed.size()), 0);
  choices.extra = ProfileRecord{path, ProfileDescription(path.c_str())};
  AddEntry(dialog, choices.listId, choices.extra->description);
  Select(dialog, choices.listId, choices.installed.size());
}

std::optional<std::size_t> InstalledPosition(const ProfileChoices& choices, WStringView path) {
  for (std::size_t i = 0; i < choices.installed.size(); ++i)
    if (choices.installed[i].path == path) return i;
  return std::nullopt;
}

// The bare name of a path in the colour directory; the path itself otherwise.
WString InColourDirectory(const WString& path) {
  WCHAR folder[kPathUnits] = {};
  DWORD size = sizeof folder;
  if (!Colour().ColorDirectory(folder, &size)) return path;
  const WStringView directory(folder);
  // The path must be longer than the folder plus a separator, so that both the separator's unit
  // and a name after it exist.
  if (directory.empty() || path.size() <= directory.size() + 1 || path.compare(0, directory.size(), directory) != 0)
    return path;
  const WCHAR separator = path[directory.size()];
  const WString rest = path.substr(directory.size() + 1);
  // With the folder "C:\color", "C:\color\a.icm" gives "a.icm", while "C:\colors\a.icm" fails on
  // the separator and a file in a subfolder keeps its full path.
  if ((separator != u'\\' && separator != u'/') || rest.find_first_of(u"\\/") != WString::npos) return path;
  return rest;
}

}  // namespace

void FillProfileChoices(HWND dialog, ProfileChoices& choices, std::initializer_list<DWORD> classes) {
  Dialogs().SendToItem(dialog, choices.listId, CB_RESETCONTENT, 0, 0);
  choices.installed.clear();
  choices.extra.reset();
  for (const DWORD profileClass : classes) {
    const auto names = InstalledProfiles(profileClass);
    if (!names) {
      ShowLastErrorBox();
      continue;
    }
    for (const WString& name : *names) {
      choices.installed.push_back({name, ProfileDescription(name.c_str())});
      AddEntry(dialog, choices.listId, choices.installed.back().description);
    }
  }
}

void SelectStoredProfile(HWND dialog, ProfileChoices& choices, const WCHAR* stored) {
  const WStringView path(stored != nullptr ? stored : u"");
  if (path.empty()) return Select(dialog, choices.listId, 0);
  if (const auto position = InstalledPosition(choices, path)) return Select(dialog, choices.listId, *position);
  SetExtra(dialog, choices, WString(path));
}

void SelectBrowsedProfile(HWND dialog, ProfileChoices& choices, const WString& path) {
  // Installed records are keyed by bare name, so a browsed full path is shortened before the
  // lookup.
  if (const auto position = InstalledPosition(choices, InColourDirectory(path)))
    return Select(dialog, choices.listId, *position);
  SetExtra(dialog, choices, path);
}

// The pointer belongs to choices and holds only until its records are next changed.
const WCHAR* SelectedProfilePath(HWND dialog, const ProfileChoices& choices) {
  const LRESULT selected = Dialogs().SendToItem(dialog, choices.listId, CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected; the test must precede the
  // unsigned cast.
  if (selected < 0) return nullptr;
  const auto position = static_cast<std::size_t>(selected);
  if (position < choices.installed.size()) return choices.installed[position].path.c_str();
  return position == choices.installed.size() && choices.extra ? choices.extra->path.c_str() : nullptr;
}

}  // namespace zl
