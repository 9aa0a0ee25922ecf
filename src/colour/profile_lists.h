// The two profile lists of the ICC setting dialog: the installed profiles by their
// descriptions (monitor profiles for the input; printer, then scanner profiles for the
// output), and one more entry for a profile that is not installed (a browsed file, or a
// stored one that is no longer installed).
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "interface/win_types.h"

namespace zl {

struct ProfileRecord {
  WString path;         // the bare name as the colour directory lists it, or a full path
  WString description;  // what the list shows
};

// One side's list as the dialog keeps it: the installed profiles, then at most one extra.
struct ProfileChoices {
  explicit ProfileChoices(INT list) : listId(list) {}
  INT listId;
  std::vector<ProfileRecord> installed;
  std::optional<ProfileRecord> extra;
};

// Fills the list control with the installed profiles of the classes, in order. A class
// whose enumeration fails shows the system's error and is left out.
void FillProfileChoices(HWND dialog, ProfileChoices& choices, std::initializer_list<DWORD> classes);

// Selects the stored profile (a bare name or path, compared exactly); one that is not
// listed becomes the extra entry. An empty one selects the first entry.
void SelectStoredProfile(HWND dialog, ProfileChoices& choices, const WCHAR* stored);

// A file the user chose by browsing: the listed profile it is (by path) is selected;
// otherwise it becomes the extra entry, replacing an earlier one.
void SelectBrowsedProfile(HWND dialog, ProfileChoices& choices, const WString& path);

// The path of the selected entry; null when the list has no selection.
const WCHAR* SelectedProfilePath(HWND dialog, const ProfileChoices& choices);

}  // namespace zl
