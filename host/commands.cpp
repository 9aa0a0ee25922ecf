/*
 * Turns a command line into the run of one command and its exit status. RunCommand parses the
 * words and options, looks the first word up in kCommandFlags to refuse options the command does
 * not use, then hands over to the command's function. SetupRequest and SessionRequest carry the
 * shared printer options into the requests the commands work from. The devmode and profile
 * commands are carried out here, the others by functions of their own. Refusals are thrown as
 * HostError and not returned as a status.
 */
#include "commands.h"

#include <cstring>
#include <map>

#include "check_command.h"
#include "colour_file_command.h"
#include "common/utf8.h"
#include "compare_command.h"
#include "devmode_report.h"
#include "driver_session.h"
#include "host_error.h"
#include "host_files.h"
#include "info_command.h"
#include "install_inf_command.h"
#include "layout_command.h"
#include "options.h"
#include "platform/platform.h"
#include "ppd_model_command.h"
#include "render_command.h"
#include "scan_command.h"
#include "scenario_runner.h"

namespace zl::host {
namespace {

// Printed as it stands and read by no code: a new option has to be named here as well as in
// kCommandFlags and in the lists of RunCommand that tell Options whether it takes a value.
constexpr const char* kUsage =
    "usage: zlhost COMMAND [ARGUMENTS] [OPTIONS]\n"
    "commands:\n"
    "  info                               load the plug-in and print what it answers\n"
    "  devmode default                    print the private DEVMODE the plug-in makes\n"
    "  devmode convert IN | merge IN      carry the block in file IN over\n"
    "      --onto FILE   the 2572 bytes the output buffer held before the call\n"
    "      --out FILE    write the resulting 2572 bytes\n"
    "      --json        print the fields as one JSON object\n"
    "  profile get FILE SECTION KEY DEFAULT [--capacity N]\n"
    "  profile get-int FILE SECTION KEY DEFAULT\n"
    "  profile set FILE SECTION KEY VALUE  read and write INI files as the plug-in does\n"
    "  scan                               run the plug-in's scan of the driver's document items\n"
    "      --ppd FILE    install the bundled sample driver with FILE as its PPD\n"
    "      --installed KEYWORD=CHOICE,...  set the printer's installable options\n"
    "      --json        print the result as one JSON object\n"
    "  ppd-model PPD... --into DIR        write the PPDs' models for the Windows build (read through ZL_PPD_MODELS)\n"
    "  render DIALOG_ID --png FILE        draw a dialog or page of the resources as a PNG picture\n"
    "      --module plugin|support   the plug-in's resources (default) or the support library's\n"
    "  layout [TEMPLATE...]               make dialog templates (default: all) into hidden dialogs and print\n"
    "                                     each control's id, class and rectangle, in pixels and dialog units\n"
    "      --module plugin|support   the plug-in's resources (default) or the support library's\n"
    "  layout --sheet                     open the document properties in the platform's property sheet and\n"
    "                                     print each page's client size and controls; CLIPPED names a control\n"
    "                                     that reaches past its page (exit status 1)\n"
    "  run FILE...                        play scenario files (docs/scenarios.md) and print what happened\n"
    "      --report DIR  also write DIR/index.html: each step, what it caused and its pictures\n"
    "      --report-beside DIR  show beside each picture the one of the same name in DIR\n"
    "      --statements  print the scenario language's statements instead, as docs/scenarios.md lists them\n"
    "  colour-file --out FILE             write the CRD/CSA data file the plug-in makes from two profiles\n"
    "      --input FILE  the input profile (its colour space array)\n"
    "      --output FILE the output profile (its colour rendering dictionary)\n"
    "      --intent N    0 perceptual (default), 1 saturation, 2 relative, 3 absolute colorimetric\n"
    "  check --driver DIR                 report what in a driver folder the plug-in will not find as it needs it\n"
    "                                     (docs/driver-folder.md); exit 0 when nothing is found\n"
    "  compare                            the document pages beside those of another driver or plug-in build, page\n"
    "                                     by page: pages and controls that appeared or went, moved or changed\n"
    "      --other-driver DIR   the driver folder to compare with (default: the same as --driver)\n"
    "      --other-plugin PATH  the plug-in build to compare with (default: the same as --plugin)\n"
    "  install-inf [INF]                  install a driver from its INF (default: the sample's) and a printer\n"
    "      --model NAME  the INF's model to install (default: its first)\n"
    "options of the commands that need a printer:\n"
    "  --driver DIR      install the driver in DIR instead of the bundled sample\n"
    "  --store DIR       use (and keep) the printer store in DIR instead of a fresh one\n"
    "  --printer NAME    the printer's name\n"
    "  --plugin PATH     the plug-in to load instead of the one beside zlhost\n";

// Copied into kCommandFlags below and into RunCommand's list of options with a value. It has to
// stand before the map, since such objects of one source file are initialised in the order of
// their definitions.
const std::vector<std::string> kPrinterFlags = {"--driver", "--store", "--printer", "--plugin"};

// The options each command uses, beyond --help; any other is refused, not ignored.
const std::map<std::string, std::vector<std::string>> kCommandFlags = {
    {"info", kPrinterFlags},
    {"devmode", {"--driver", "--store", "--printer", "--plugin", "--onto", "--out", "--json"}},
    {"profile", {"--capacity"}},
    {"scan", {"--driver", "--store", "--printer", "--plugin", "--ppd", "--installed", "--json"}},
    {"ppd-model", {"--into"}},
    {"render", {"--png", "--module", "--plugin", "--driver"}},
    {"layout", {"--module", "--plugin", "--sheet", "--driver", "--store", "--printer"}},
    {"run", {"--store", "--printer", "--plugin", "--statements", "--report", "--report-beside"}},
    {"colour-file", {"--input", "--output", "--intent", "--out", "--plugin"}},
    {"install-inf", {"--model", "--printer"}},
    {"check", {"--driver"}},
    {"compare", {"--driver", "--plugin", "--store", "--printer", "--other-driver", "--other-plugin"}},
};

// An option that is not given leaves its field as PrinterSetupRequest sets it, so the defaults are
// not repeated here.
PrinterSetupRequest SetupRequest(const Options& options) {
  PrinterSetupRequest request;
  if (auto driver = options.Value("--driver")) request.driverFolder = *driver;
  if (auto store = options.Value("--store")) request.store = *store;
  if (auto printer = options.Value("--printer")) request.printerName = *printer;
  return request;
}

DriverSessionRequest SessionRequest(const Options& options) {
  DriverSessionRequest request;
  request.printer = SetupRequest(options);
  request.pluginPath = FromUtf8(options.Value("--plugin").value_or(""));
  return request;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  const std::string bytes = ReadInputFile(path);
  return {bytes.begin(), bytes.end()};
}

// Gets the record in one of two ways: for default without --onto it is the one the session already
// made, otherwise the plug-in's DevMode call works on output. Either way the same bytes are then
// printed and, with --out, written.
int DevModeCommand(const Options& options, std::ostream& out) {
  const std::string& mode = options.Word(1, "devmode mode (default, convert IN or merge IN)");
  DWORD dmMode = 0;
  std::vector<unsigned char> incoming;
  if (mode == "default") {
    // Words count from the command itself: devmode is word 0, the mode word 1 and the input file
    // word 2. So default allows two words, convert and merge three.
    options.ExpectWordsAtMost(2);
    dmMode = OEMDM_DEFAULT;
  } else if (mode == "convert" || mode == "merge") {
    options.ExpectWordsAtMost(3);
    dmMode = mode == "convert" ? OEMDM_CONVERT : OEMDM_MERGE;
    incoming = ReadFile(options.Word(2, "input file"));
  } else {
    throw HostError("unknown devmode mode " + mode + " (default, convert or merge)");
  }

  // Made only after the mode is known and the input file is read, so a mistyped mode fails without
  // a session being started.
  DriverSession driver(SessionRequest(options));
  // The output buffer holds what --onto names, else the plug-in's defaults, which the
  // session made already.
  std::vector<unsigned char> output = driver.Devmode();
  const std::optional<std::string> onto = options.Value("--onto");
  if (onto) {
    output = ReadFile(*onto);
    // The call below hands over only a pointer to output, not its length, so a shorter block would
    // let a whole record be written past its end.
    if (output.size() != kPrivateDevmodeSize)
      throw HostError(*onto + " holds " + std::to_string(output.size()) + " bytes; --onto needs exactly 2572");
  }
  // Plain default needs no further call, since the session's block is already the answer. With
  // --onto the call is made, to show what the plug-in does to an output buffer that held other
  // bytes.
  if (dmMode != OEMDM_DEFAULT || onto) {
    // The incoming block is handed over in a buffer at least as large as a whole record, so
    // a block that claims more than its file holds reads zeros, not foreign memory.
    incoming.resize(std::max<std::size_t>(incoming.size(), kPrivateDevmodeSize), 0);
    const HRESULT result =
        driver.CallDevMode(dmMode, dmMode == OEMDM_DEFAULT ? nullptr : incoming.data(), output.data());
    if (result != S_OK) throw HostError("DevMode " + mode + " failed: " + ResultName(result));
  }

  PrivateDevmode record;
  std::memcpy(&record, output.data(), sizeof record);
  out << (options.Has("--json") ? DevmodeAsJson(record) : DescribeDevmode(record));
  // The raw bytes are written, not the printed text, so the file can serve as IN or as --onto of a
  // later call.
  if (auto path = options.Value("--out"))
    WriteOutputFile(*path, std::string_view(reinterpret_cast<const char*>(output.data()), output.size()));
  return 0;
}

// The three actions take the same five words after profile; only the meaning of the last differs,
// a default for the reads and the new value for set. The words are fetched before the action is
// compared with the known ones.
int ProfileCommand(const Options& options, std::ostream& out) {
  const std::string& action = options.Word(1, "profile action (get, get-int or set)");
  options.ExpectWordsAtMost(6);
  const WString file = FromUtf8(options.Word(2, "INI file"));
  const WString section = FromUtf8(options.Word(3, "section"));
  const WString key = FromUtf8(options.Word(4, "key"));
  const std::string& last = options.Word(5, action == "set" ? "value" : "default");

  if (action == "get") {
    const unsigned long capacity = ParseCount(options.Value("--capacity").value_or("4096"), "--capacity");
    // Checked before the buffer is allocated. 16777216 itself, 1 shifted left by 24, is still
    // allowed.
    if (capacity > (1u << 24)) throw HostError("--capacity is larger than 16777216 units");
    // One zero unit more than the capacity passed on, so the text ends within the buffer even when
    // the read fills all it was told of, or when the capacity is 0.
    std::vector<WCHAR> buffer(capacity + 1, 0);
    const WString fallback = FromUtf8(last);
    Profile().ReadString(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(), static_cast<DWORD>(capacity),
                         file.c_str());
    out << ToUtf8(buffer.data()) << "\n";
  } else if (action == "get-int") {
    char* end = nullptr;
    // Base 0 takes the notation from the prefix: 10 is ten, 0x10 is sixteen and 010 is eight.
    // Anything left after the number, as in 10x, is refused through end.
    const long fallback = std::strtol(last.c_str(), &end, 0);
    if (last.empty() || *end != 0) throw HostError("default must be an integer, not \"" + last + "\"");
    out << Profile().ReadInt(section.c_str(), key.c_str(), static_cast<INT>(fallback), file.c_str()) << "\n";
  } else if (action == "set") {
    const WString value = FromUtf8(last);
    // A successful write prints nothing; the exit status alone tells of it.
    if (!Profile().WriteString(section.c_str(), key.c_str(), value.c_str(), file.c_str()))
      throw HostError("cannot write " + ToUtf8(file) + " (error " + std::to_string(System().LastError()) + ")");
  } else {
    throw HostError("unknown profile action " + action + " (get, get-int or set)");
  }
  return 0;
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  // The options are parsed before the command is known, so the two lists given to Options join
  // those of all commands. The options here take a value, those in the second list stand alone;
  // kCommandFlags narrows them afterwards.
  std::vector<std::string> valueFlags = kPrinterFlags;
  valueFlags.insert(valueFlags.end(), {"--onto", "--out", "--capacity", "--ppd", "--installed", "--png", "--module",
                                       "--input", "--output", "--intent", "--into", "--model", "--report",
                                       "--report-beside", "--other-driver", "--other-plugin"});
  const Options options(arguments, valueFlags, {"--json", "--help", "--sheet", "--statements"});
  // Handled before the lookup, so --help works beside any command, even an unknown one, and
  // kCommandFlags need not list it. A call without words prints the same text but returns 2.
  if (options.Has("--help") || options.Words().empty()) {
    out << kUsage;
    return options.Has("--help") ? 0 : 2;
  }
  const std::string& command = options.Words()[0];
  const auto flags = kCommandFlags.find(command);
  if (flags == kCommandFlags.end()) throw HostError("unknown command " + command + " (try --help)");
  options.ExpectFlagsAmong(command, flags->second);
  if (command == "info") return InfoCommand(options, SessionRequest(options), out);
  if (command == "devmode") return DevModeCommand(options, out);
  if (command == "profile") return ProfileCommand(options, out);
  if (command == "scan") return ScanCommand(options, SetupRequest(options), out);
  if (command == "ppd-model") return PpdModelCommand(options, out);
  if (command == "render") return RenderCommand(options, out);
  // Has to come before the plain layout below, which would otherwise take this form too. The
  // kCommandFlags entry joins the options of both forms, so each narrows them again: --module is
  // refused with --sheet, and --store without it.
  if (command == "layout" && options.Has("--sheet")) {
    // The sheet form takes no template names, only the command word.
    options.ExpectWordsAtMost(1);
    options.ExpectFlagsAmong("layout --sheet", {"--sheet", "--driver", "--store", "--printer", "--plugin"});
    DriverSessionRequest request = SessionRequest(options);
    // The sample installed afresh, as a scenario installs it, with the driver's items the
    // sheet's pages show.
    request.printer.installDriver = true;
    request.readOptions = true;
    return SheetLayoutCommand(request, out);
  }
  if (command == "layout") {
    options.ExpectFlagsAmong("layout", {"--module", "--plugin"});
    return LayoutCommand(options, out);
  }
  if (command == "run") return RunScenarios(options, out);
  if (command == "colour-file") return ColourFileCommand(options, out);
  if (command == "install-inf") return InstallInfCommand(options, out);
  if (command == "check") return CheckCommand(options, out);
  // Only compare is left here, because the lookup above refused every word not in kCommandFlags. A
  // command added to that table needs its own line above, or it would run as a comparison.
  return CompareCommand(options, SessionRequest(options), out);
}

}  // namespace zl::host
