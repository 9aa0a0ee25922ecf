// The CRD/CSA data file: from an input profile, a PostScript colour space array defined as
// the ColorSpace resource "ZL@CSA"; from an output profile, a colour rendering dictionary
// defined as the ColorRendering resource "user@example.com.M12BestHalftone"; both wrapped
// so that an error in them does not end the print job. The file lies in the driver's
// version-3 folder as "<driver>_crdNN.dat", NN the ICC setting's position.
#pragma once

#include <optional>
#include <string>

#include "interface/win_types.h"

namespace zl {

// What GenerateCrdFile answers.
enum CrdResult : int {
  kCrdWritten = 0,       // both blocks, or the one whose profile opened
  kCrdNoPath = 1,        // no driver name, an unsafe name or position, or no path that fits
  kCrdCannotCreate = 2,  // the file could not be replaced
  kCrdNoProfile = 3,     // neither profile opened
  kCrdNoCsaSize = 4,     // the colour system gave no size for the colour space array
  kCrdNoCsa = 5,         // … nor the array
  kCrdNoCrdSize = 6,     // the colour system gave no size for the rendering dictionary
  kCrdNoCrd = 7,         // … nor the dictionary
  kCrdWriteFailed = 8,   // writing the file's bytes failed
  kCrdNoMemory = 9,      // no memory for the array, the dictionary or the file
};

inline constexpr int kCrdPositions = 16;

// The rendering intent the colour system is asked for, from the ICC setting's intent index
// (0 perceptual, 1 saturation, 2 relative and 3 absolute colorimetric; any other:
// perceptual).
DWORD CrdIntent(int intentIndex);

// A name that stays in the folder it is put in: not empty, no path separator, drive colon
// or "..".
bool IsPlainName(WStringView name);

// "<driver>_crdNN.dat" for positions 0–15; nothing when the driver's name is empty or
// could lead out of the folder (a path separator, a drive colon or "..").
std::optional<WString> CrdFileName(WStringView driverName, int position);

// The full path of the data file of position for the printer's driver, beside the driver's
// files; nothing when it cannot be named.
std::optional<WString> CrdFilePath(HANDLE printer, int position);

struct CrdFileBytes {
  int result = kCrdWritten;
  std::string bytes;
};

// The data file's bytes from two profiles, each a bare name in the colour directory or a
// path; a null or empty name, or a profile that does not open, is absent. Buffers come
// from heap. On codes 4 to 7 the thread's last error says why the colour system failed,
// never "success".
CrdFileBytes BuildCrdFile(HANDLE heap, const WCHAR* inputProfile, const WCHAR* outputProfile, int intentIndex);

// Builds the data file's bytes and, on success only, puts them in place of the file at
// path (code 0); otherwise the file at path is as it was.
int WriteCrdFile(const WCHAR* path, HANDLE heap, const WCHAR* inputProfile, const WCHAR* outputProfile,
                 int intentIndex);

// Builds the data file of position for the printer's driver and, on success only, puts it
// in place of the old one, so a failure leaves the last good file as it was. Codes 4 and 6
// first show the colour system's error in a box.
int GenerateCrdFile(HANDLE printer, HANDLE heap, int position, const WCHAR* inputProfile, const WCHAR* outputProfile,
                    int intentIndex);

// The answer of IZlColourFile: writes the data file at path from the two profiles with a
// heap of its own, as WriteCrdFile does.
int WriteColourDataFile(const WCHAR* path, const WCHAR* inputProfile, const WCHAR* outputProfile, int intentIndex);

}  // namespace zl
