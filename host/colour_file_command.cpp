/*
 * Checks the options, asks the loaded plug-in for its colour file interface and has it write the
 * file from the two profiles. Two answers come back and are checked in turn: the HRESULT of the
 * call, then a result code that ColourResultText puts into words. The success line is printed only
 * when both are clear; otherwise a HostError carries the reason.
 */
#include "colour_file_command.h"

#include <iterator>

#include "common/utf8.h"
#include "host_error.h"
#include "interface/colour_file.h"
#include "platform/platform.h"
#include "plugin_session.h"

namespace zl::host {
namespace {

// What the plug-in's result codes mean, in a few words.
const char* ColourResultText(INT result) {
  // Indexed by the result code, so the order is fixed: 0 is the written file, 3 means that neither
  // profile opened.
  static const char* const kTexts[] = {
      "the file was written",
      "no path for the data file",
      "the file could not be created",
      "neither profile opened",
      "the colour system gave no size for the colour space array",
      "the colour system gave no colour space array",
      "the colour system gave no size for the colour rendering dictionary",
      "the colour system gave no colour rendering dictionary",
      "writing the file failed",
      "not enough memory",
  };
  // Codes below 0 or above 9 have no entry in the table.
  return result >= 0 && result < static_cast<INT>(std::size(kTexts)) ? kTexts[result] : "unknown result";
}

}  // namespace

int ColourFileCommand(const Options& options, std::ostream& out) {
  options.ExpectWordsAtMost(1);
  const auto target = options.Value("--out");
  if (!target) throw HostError("colour-file needs --out FILE");
  const unsigned long intent = ParseCount(options.Value("--intent").value_or("0"), "--intent");
  if (intent > 3) throw HostError("--intent must be 0 to 3 (perceptual, saturation, relative, absolute)");
  const WString input = FromUtf8(options.Value("--input").value_or(""));
  const WString output = FromUtf8(options.Value("--output").value_or(""));
  const WString path = FromUtf8(*target);

  // The plug-in makes the file, through its own interface, as it does for an ICC setting.
  PluginSession session(FromUtf8(options.Value("--plugin").value_or("")));
  void* colourFile = nullptr;
  if (session.Plugin().QueryInterface(IID_IZlColourFile, &colourFile) != S_OK || colourFile == nullptr)
    throw HostError("the plug-in does not make colour data files");
  // Cleared first, so that a nonzero system error reported below was set after this point and is
  // not left over from loading the plug-in.
  System().SetLastError(0);
  INT result = 0;
  const HRESULT answer =
      static_cast<IZlColourFile*>(colourFile)
          ->WriteColourFile(path.c_str(), input.c_str(), output.c_str(), static_cast<INT>(intent), &result);
  // Released ahead of both throws, so that a failed call does not leak the reference, and while
  // session still exists.
  static_cast<IZlColourFile*>(colourFile)->Release();
  if (answer != S_OK) throw HostError("colour-file: the plug-in answered " + ResultName(answer));
  if (result != 0) {
    const DWORD error = System().LastError();
    throw HostError("colour-file: result " + std::to_string(result) + ": " + ColourResultText(result) +
                    (error != 0 ? " (system error " + std::to_string(error) + ")" : "") + "; " + *target +
                    " left as it was");
  }
  out << "wrote " << *target << "\n";
  return 0;
}

}  // namespace zl::host
