// The plug-in's process-wide state, all of it in one owner: the DLL's handles and counters,
// the support libraries, the driver's files found last, what the document pages share
// across sheets and the contexts of the latest builds. Everything else lives with a build
// (in its heap) or with a page or dialog.
#pragma once

#include <atomic>
#include <utility>
#include <vector>

#include "core/driver_files.h"
#include "interface/compstui.h"

namespace zl {

struct DocumentContext;
struct PrinterContext;

struct ModuleState {
  HMODULE module = nullptr;  // this DLL; resources are loaded from it
  std::atomic<LONG> serverLocks{0};
  std::atomic<LONG> liveObjects{0};

  // The support libraries mapped so far, by full path.
  std::vector<std::pair<WString, HMODULE>> supportLibraries;

  // What the latest CommonUIProp found: the CapabilityFile and the help file's full path.
  WCHAR capabilityFile[kPathUnits] = {};
  WCHAR helpFile[kPathUnits] = {};

  // Whether the printer's data could be written at the latest document build, and the
  // page-activity bits (core/page_activity.h), which are never cleared.
  bool printerDataWritable = false;
  DWORD pageActivityFlags = 0;

  // The latest document build's context, and what identifies its build and its sheet,
  // kept in the plug-in's own memory: they are compared without reading the context, whose
  // heap may be gone by the time a late call comes.
  DocumentContext* documentContext = nullptr;
  const OEMCUIPPARAM* documentParameters = nullptr;
  HANDLE documentSheet = nullptr;

  // The latest printer-properties build's context.
  PrinterContext* printerContext = nullptr;
};

ModuleState& Module();

// The support library at fullPath, mapped for its resources only: loaded once per file
// and kept for every later sheet of a driver that names the same file, so that each
// driver's sheet shows its own library's page. Null when it does not load (tried again at
// the next call).
HMODULE SupportLibraryAt(const WString& fullPath);
// Releases every support library; called when the last plug-in object goes.
void ReleaseSupportLibraries();

// The DLL entry's work, called by the platform's loader glue. processEnding tells a
// detach at process exit (DllMain's reserved argument non-null), when no library may be
// released: the loader lock is held and the libraries may be gone already.
void OnProcessAttach(HMODULE module);
void OnProcessDetach(bool processEnding);

}  // namespace zl
