// Scenario files: a session with the plug-in written line by line as a user lives it, with
// what must hold after each step. The language is described in docs/scenarios.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zl::host {

enum class StatementKind {
  // The printer before anything is opened.
  kDriverSample, kDriverFolder, kPpd, kInstalled, kRefuseUpdates, kPrinterAccess, kWithoutSupportLibrary,
  // What the user does.
  kOpenDocument, kOpenPrinter, kSetDriverItem, kGoToPage, kClick, kType, kChoose, kAnswerDialog,
  kAnswerMessageBox, kPressOk, kPressApply, kPressCancel,
  // Changes to the installed driver's files between two openings.
  kRemoveDriverFile, kReplaceDriverFile, kReinstallDriverWithout, kInstallProfile,
  // What must hold.
  kExpectPages, kExpectControl, kExpectText, kExpectUpdate, kExpectNoMoreUpdates, kExpectDevmode,
  kExpectMessageBox, kExpectNoMoreMessageBoxes, kExpectBeeps, kExpectIni, kExpectFile, kExpectSupportLibraryLoaded,
  kExpectSupportLibraryReused,
  // Added for the job options: the printer and the user, what the user does, what must hold.
  kPrinterShared, kPrinterNetwork, kSystemVersion, kWithoutPermission,
  kPaste, kAskHelp, kRightClick, kEnter, kEscape,
  kExpectFocus, kExpectSelection, kExpectEntries, kExpectSelectedEntry, kExpectMessageBoxDetails, kExpectHelp,
  kExpectShellOpen, kExpectNoShellOpen, kSelectText, kGoToPageRefused, kPressOkRefused, kSnapshot,
  // The printer properties and the simulated networked printer.
  kSimulatedPrinter, kWithoutNetworkLibrary, kPressItem, kFocusItem, kExpectItem, kExpectItemSelection,
  kExpectPrinterData, kExpectLibraryCall, kExpectNoMoreLibraryCalls,
  // Printer events and the driver files' security.
  kPrinterEvent, kSetPrinterData, kSetDriverFileSecurity, kTakeOwnershipPrivilege, kExpectEventAnswer,
  kExpectDriverFileSecurity, kExpectTakeOwnershipPrivilege, kExpectDriverSetting,
  // The overlay store and list views.
  kWriteIni, kCurrentOverlays, kSelectRows, kFocus, kDoubleClickRow, kExpectRows, kExpectSelectedRows,
  kExpectIniAbsent, kSelectAllText,
  // The colour settings: lists by text, the open-file dialog, data files, the Windows directory.
  kChooseText, kAnswerOpenFile, kCancelOpenFile, kExpectOpenFile, kExpectDataFile, kExpectDataFileSize,
  kExpectWindowsIni, kExpectWindowsIniAbsent, kWriteWindowsIni,
  // What an owner-drawn control shows.
  kExpectBitmap,
  // The account the process runs as.
  kRunAsAdministrator, kRunAsOrdinaryUser,
  // Where Wine differs from Windows in a way the scenario meets: the scenario is skipped there.
  kSkipOnWine,
};

struct Statement {
  StatementKind kind;
  int line = 0;
  // The statement's variable parts, in order: numbers and words as written, quoted texts
  // without their quotes.
  std::vector<std::string> arguments;
  // kAnswerDialog only: what the user does and what must hold inside the dialog.
  std::vector<Statement> dialogStatements;
};

struct Scenario {
  std::filesystem::path file;
  std::vector<Statement> statements;
};

// A line that is not a statement of the language, or a file that cannot be read.
class ScenarioSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a scenario; name is what errors call the file ("FILE:LINE: …").
Scenario ParseScenario(const std::string& text, const std::filesystem::path& name);
Scenario ReadScenario(const std::filesystem::path& file);

}  // namespace zl::host
