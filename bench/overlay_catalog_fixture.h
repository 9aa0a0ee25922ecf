// A document context holding a full overlay catalog, for the benchmarks of the overlay
// store: `count` overlays, each with three forms and custom pages, and a full form-name
// history, on the ConfigIni `file`. It keeps no record of what the file holds, so that
// every save writes the whole catalog instead of finding nothing changed.
#pragma once

#include <string>

#include "common/utf8.h"
#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "overlay/overlay_catalog.h"

namespace zl::bench {

struct Catalog {
  Catalog(WString& file, int count) {
    devmode.currentOverlays[0] = kNoOverlay;
    sheet.pOEMDM = &devmode;
    context.sheetParameters = &sheet;
    context.configIniPath = file.data();
    LoadOverlayCatalog(context);
    OverlayCatalog& catalog = *context.overlayCatalog;
    for (std::size_t i = 0; i < kMaxFormNameHistory; ++i)
      RememberFormName(catalog, FromUtf8("Form" + std::to_string(i)).c_str());
    for (int j = 0; j < count; ++j) {
      auto* definition = new OverlayDefinition{};
      CopyTruncated(definition->name, kOverlayNameUnits, FromUtf8("Overlay " + std::to_string(j)));
      definition->pageMode = kCustomPages;
      CopyTruncated(definition->customPages, kCustomPagesUnits, u"1-3,5,7-9999");
      definition->formCount = kMaxOverlayForms;
      for (std::size_t k = 0; k < kMaxOverlayForms; ++k)
        CopyTruncated(definition->formNames[k], kOverlayNameUnits, FromUtf8("Form" + std::to_string(k)));
      context.overlayDefinitions[j] = definition;
    }
    catalog.definedCount = static_cast<WORD>(count);
    delete context.storedOverlays;
    context.storedOverlays = nullptr;
  }
  ~Catalog() { ReleaseOverlayCatalog(context); }

  PrivateDevmode devmode{};
  OEMUIPSPARAM sheet{};
  DocumentContext context{};
};

}  // namespace zl::bench
