// The POSIX stand-in for the system's colour management, on Little CMS 2. The colour
// directory is the printer store's "drivers/color" folder; enumeration reads the profile
// headers there; colour space arrays are our own self-contained ones
// (self_contained_csa.h), rendering dictionaries come from Little CMS (postscript_crd.h).
// Both are given for any CSA type asked, as the form the profile needs, always as text.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/colour_port.h"
#include "posix/posix_spooler.h"

namespace zl::posix::colour {

class PosixColour final : public ColourPort {
 public:
  explicit PosixColour(const PosixSpooler& store) : store_(store) {}

  bool ColorDirectory(WCHAR* buffer, DWORD* size) override;
  bool EnumProfiles(DWORD profileClass, BYTE* buffer, DWORD* size, DWORD* count) override;
  HPROFILE OpenProfile(const WCHAR* nameOrPath) override;
  bool CloseProfile(HPROFILE profile) override;
  bool ReadElement(HPROFILE profile, DWORD tag, DWORD offset, DWORD* size, void* buffer) override;
  bool ColorSpaceArray(HPROFILE profile, DWORD intent, DWORD csaType, BYTE* buffer, DWORD* size, BOOL* binary) override;
  bool ColorRenderingDictionary(HPROFILE profile, DWORD intent, BYTE* buffer, DWORD* size, BOOL* binary) override;

  // InstallColorProfile: copies the profile at path into the colour directory, replacing
  // one of the same name. A file that is not a whole profile is refused.
  bool Install(const WCHAR* path);
  // Gives the store's colour directory the profiles the system ships in it (the system's
  // sRGB profile), as a freshly set-up Windows has them; false when that cannot be done.
  bool SeedDirectory() const;

 private:
  struct OpenedProfile;
  static OpenedProfile* Opened(HPROFILE handle);
  template <typename Make>
  static bool AnswerPostScript(HPROFILE profile, DWORD intent, std::map<DWORD, std::string> OpenedProfile::*texts,
                               Make make, BYTE* buffer, DWORD* size, BOOL* binary);
  std::optional<std::string> Directory() const;

  const PosixSpooler& store_;
};

}  // namespace zl::posix::colour
