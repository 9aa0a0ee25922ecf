// The record all document pages share, one per document-properties build, allocated from
// the driver's OEM heap (the driver frees that heap; the plug-in never frees the record).
#pragma once

#include "docui/feature_table.h"
#include "interface/compstui.h"

namespace zl {

struct IccSetting;
struct OverlayCatalog;
struct OverlayDefinition;
struct StoredOverlays;

inline constexpr std::size_t kMaxIccSettings = 16;
inline constexpr std::size_t kMaxOverlayDefinitions = 32;

struct DocumentContext {
  HANDLE sheet;  // hComPropSheet of the document sheet
  HANDLE jobOptionsPage;
  HANDLE colourPage;
  HANDLE overlayPage;
  OEMUIPSPARAM* sheetParameters;   // its pOEMDM is the private DEVMODE
  OEMCUIPPARAM* commonParameters;  // its pDrvOptItems and cDrvOptItems are the driver's items
  PFNCOMPROPSHEET sheetFunction;
  FeatureTables features;

  // The Colour page's state.
  DWORD userColorSetting;
  WORD selectedIccSetting;
  WORD iccSettingCount;
  IccSetting* iccSettings[kMaxIccSettings];

  // The Overlay page's state.
  OverlayCatalog* overlayCatalog;
  OverlayDefinition* overlayDefinitions[kMaxOverlayDefinitions];
  StoredOverlays* storedOverlays;
  BOOL overlaysReleased;
  WORD editedOverlay;

  WCHAR* configIniPath;  // the ConfigIni buffer of the CommonUIProp call that built this
  WCHAR* helpFile;       // this build's help file, for its pages and the driver's items
  HANDLE supportPage;
  HMODULE supportLibrary;  // the support library of this sheet's driver, for its page

  // The Job Options page's own state, set afresh when the page is built.
  BOOL jobPinIdle;           // no Job PIN dialog opened by a job-type choice is open
  BOOL heldJobTypesOffered;  // cleared when such a dialog is cancelled, set again by "normal"
};

}  // namespace zl

namespace zl {

// The context of the latest document-properties build; null before the first.
DocumentContext* CurrentDocumentContext();

// Every document build starts with no current context: the previous build's context lives
// in a heap the driver frees with that build, so a build that fails before it makes its
// own must leave none behind.
void ForgetDocumentContext();

// The current context when param is the OEMCUIPPARAM it was built for; null for any other
// (an earlier build, another sheet), so that a late call never reads a gone build's state.
DocumentContext* DocumentContextBuiltFor(const OEMCUIPPARAM* param);

// The current context's sheet was given its pages / was destroyed: once its sheet is gone
// the context is no longer current (its heap goes with the sheet).
void DocumentSheetStarted(HANDLE sheet);
void DocumentSheetDestroyed(HANDLE sheet);

// The help file of the context's own build: another driver's later build rebuilds the
// process-wide path, never this one. The process-wide path without a context.
const WCHAR* HelpFileOf(const DocumentContext* context);

// Whether the sheet was opened for a user without the right to change the settings
// (DM_NOPERMISSION): every control of the plug-in's pages is then disabled.
bool WithoutPermission(const DocumentContext& context);

// The document branch of CommonUIProp. The driver's first call asks how many items the
// plug-in adds (none); the second builds the document context: it probes whether the
// printer's data can be written, scans the driver's items and installs the document
// callback. configIni is this call's ConfigIni buffer, which the context keeps.
HRESULT DocumentCommonUIProp(OEMCUIPPARAM* param, WCHAR* configIni);

}  // namespace zl
