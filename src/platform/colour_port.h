// Colour management: the colour directory, the installed profiles, reading a profile and
// the PostScript forms of a profile (a colour space array and a colour rendering
// dictionary). Each operation has the semantics of the system function named beside it;
// a failure answers false (or null) and leaves the reason in the thread's last error.
#pragma once

#include "interface/win_types.h"

namespace zl {

using HPROFILE = HANDLE;

// Profile classes (CLASS_*), as the signatures of a profile header.
inline constexpr DWORD kClassMonitor = 0x6D6E7472;     // 'mntr'
inline constexpr DWORD kClassPrinter = 0x70727472;     // 'prtr'
inline constexpr DWORD kClassScanner = 0x73636E72;     // 'scnr'
inline constexpr DWORD kClassLink = 0x6C696E6B;        // 'link'
inline constexpr DWORD kClassAbstract = 0x61627374;    // 'abst'
inline constexpr DWORD kClassColorSpace = 0x73706163;  // 'spac'
inline constexpr DWORD kClassNamed = 0x6E6D636C;       // 'nmcl'

// Rendering intents as the system numbers them (INTENT_*).
inline constexpr DWORD kIntentPerceptual = 0;
inline constexpr DWORD kIntentRelativeColorimetric = 1;
inline constexpr DWORD kIntentSaturation = 2;
inline constexpr DWORD kIntentAbsoluteColorimetric = 3;

// The colour space array kinds GetPS2ColorSpaceArray knows; the plug-in asks for kCsaAbc.
inline constexpr DWORD kCsaA = 1;
inline constexpr DWORD kCsaAbc = 2;

// Tag signatures the plug-in reads.
inline constexpr DWORD kTagProfileDescription = 0x64657363;  // 'desc'

// Errors of the colour system.
inline constexpr DWORD ERROR_INVALID_PROFILE = 2011;
inline constexpr DWORD ERROR_TAG_NOT_FOUND = 2012;
inline constexpr DWORD ERROR_INVALID_COLORSPACE = 2017;

class ColourPort {
 public:
  // GetColorDirectoryW on the local machine. size is the buffer's size in bytes on entry
  // and the bytes the path needs, with its terminator, on return; a null or short buffer
  // fails with ERROR_INSUFFICIENT_BUFFER.
  virtual bool ColorDirectory(WCHAR* buffer, DWORD* size) = 0;

  // EnumColorProfilesW on the local machine with only the class field set (0: every
  // class): the file names of the installed profiles as a list of terminated texts ending
  // with an empty one. size and the short-buffer failure as for ColorDirectory; count
  // receives the number of profiles.
  virtual bool EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) = 0;

  // OpenColorProfileW of a PROFILE_FILENAME profile for reading (PROFILE_READ,
  // FILE_SHARE_READ, OPEN_EXISTING): a bare file name is looked for in the colour
  // directory, a path is used as it is. Null when the profile does not open.
  virtual HPROFILE OpenProfile(const WCHAR* nameOrPath) = 0;
  // CloseColorProfile.
  virtual bool CloseProfile(HPROFILE profile) = 0;

  // GetColorProfileElement: up to *size bytes of the tag's element from offset on; *size
  // receives the bytes copied. A null buffer asks for the element's whole size.
  virtual bool ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) = 0;

  // GetPS2ColorSpaceArray and GetPS2ColorRenderingDictionary: a null buffer asks for the
  // size in bytes; otherwise *size is the buffer's size and receives the bytes written.
  // binary is in/out: whether binary data is allowed, then whether it was given.
  virtual bool ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD csaType, BYTE* buffer, DWORD* size,
                               BOOL* binary) = 0;
  virtual bool ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) = 0;

 protected:
  ~ColourPort() = default;
};

}  // namespace zl
