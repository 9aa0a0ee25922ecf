// The ICC settings: up to 16 named pairs of an input and an output profile with an intent
// and a comment, kept in "<driver>.ini" (a name without a folder, so the file lies in the
// Windows directory and every printer of the driver shares it). Each setting's data file
// is "<driver>_crdNN.dat", NN its position in the list.
#pragma once

#include <optional>

#include "docui/document_context.h"

namespace zl {

inline constexpr std::size_t kIccNameUnits = 32;
inline constexpr std::size_t kIccProfileUnits = 260;
inline constexpr std::size_t kIccCommentUnits = 256;

struct IccSetting {
  WCHAR name[kIccNameUnits];
  WCHAR inputProfile[kIccProfileUnits];  // a bare name in the colour directory or a path
  WCHAR outputProfile[kIccProfileUnits];
  DWORD intent;                     // 0..3 (other values are kept as read)
  WCHAR comment[kIccCommentUnits];  // may hold line breaks
};

// "<driver>.ini"; nothing when the driver's name is empty or could lead out of the folder.
std::optional<WString> IccSettingsFileName(WStringView driverName);

// A comment with line breaks as the INI holds it, on one line: "\" is written "\\", CR
// "\r" and LF "\n". Such a comment is marked as escaped in its section; any other comment is
// stored as it stands.
WString EncodeComment(WStringView comment);
// The comment back from its stored form; an unknown escape is kept as it stands.
WString DecodeComment(WStringView stored);

// Fills list and count from the printer driver's settings file: at most 16 settings, each
// record zero-filled from heap. A missing file or driver name gives an empty list; false
// only when memory ran out (the settings read so far are kept).
bool LoadIccSettings(HANDLE printer, HANDLE heap, IccSetting** list, WORD* count);

// Writes the list to the settings file when it differs from what the file holds (so a
// user who changed nothing writes nothing), the count last. False when a write failed
// (the last error says why) or the driver's name cannot name a file.
bool SaveIccSettings(HANDLE printer, IccSetting* const* list, WORD count);

// Removes the setting at position from the list. The data files of the settings behind it
// move one place forward with them, and the last position's file goes, so every remaining
// setting keeps its own data file; a file that cannot be moved is removed rather than left
// beside the wrong setting. The chosen setting becomes the first.
void DeleteIccSetting(HANDLE printer, DocumentContext& context, WORD position);

// The chosen setting for showing and editing: a position past the list reads as the first.
WORD ChosenIccSetting(const DocumentContext& context);

}  // namespace zl
