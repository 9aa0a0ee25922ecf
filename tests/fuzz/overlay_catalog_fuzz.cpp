// The overlay catalog as the Overlay page loads it from the ConfigIni: the input gives the
// private DEVMODE's current overlays and then the file's bytes. The target loads the
// catalog, checks that every count, position and text stays within its table, saves it
// with one change and checks that the next load sees what was saved.
#include <fuzzer/FuzzedDataProvider.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/utf8.h"
#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "fuzz_check.h"
#include "overlay/overlay_catalog.h"
#include "scratch_folder.h"

namespace zl::fuzz {
namespace {

// Loads an INI file of arbitrary bytes into an overlay catalog, checks the tables, makes one
// change, saves, and loads again into a second sheet to compare. Each sheet owns the DEVMODE and
// context of one load and releases its catalog at the end of its scope. The context points into
// its sibling members and the caller's path string, so a sheet must not be copied and the string
// must outlive it.
struct Sheet {
  explicit Sheet(WString& file) {
    sheet.pOEMDM = &devmode;
    context.sheetParameters = &sheet;
    context.configIniPath = file.data();
  }
  ~Sheet() { ReleaseOverlayCatalog(context); }
  PrivateDevmode devmode{};
  OEMUIPSPARAM sheet{};
  DocumentContext context{};
};

// A length equal to the capacity means that no terminator was found. Past that check the text fits
// in capacity - 1 units, so a shorter result from WholeCharacters points to an incomplete last
// character.
void RequireText(const WCHAR* text, std::size_t capacity) {
  const std::size_t length = BoundedLength(text, capacity);
  Require(length < capacity, "a text ends within its field");
  Require(WholeCharacters(WStringView(text, length), capacity - 1).size() == length,
          "a text ends on a whole character");
}

void RequireWithinTables(const DocumentContext& context) {
  const OverlayCatalog& catalog = *context.overlayCatalog;
  // The counts come first because the loops below use them as bounds for fixed tables.
  Require(catalog.definedCount <= kMaxOverlayDefinitions && catalog.historyCount <= kMaxFormNameHistory &&
              catalog.currentCount <= kMaxCurrentOverlays,
          "counts stay within their tables");
  for (std::size_t k = 0; k < catalog.currentCount; ++k)
    Require(catalog.current[k] < catalog.definedCount, "a current overlay names a defined one");
  for (std::size_t i = 0; i < catalog.historyCount; ++i) RequireText(catalog.history[i], kOverlayNameUnits);
  // Goes through the whole table, so that a record beyond the count is caught too: with
  // definedCount 2, slots 0 and 1 must be set and the later ones null.
  for (std::size_t j = 0; j < kMaxOverlayDefinitions; ++j) {
    const OverlayDefinition* definition = context.overlayDefinitions[j];
    Require((definition != nullptr) == (j < catalog.definedCount), "exactly the defined overlays have records");
    if (definition == nullptr) continue;
    Require(definition->formCount <= kMaxOverlayForms && definition->pageMode < kPageModeCount,
            "a definition's form count and page mode are valid");
    RequireText(definition->name, kOverlayNameUnits);
    RequireText(definition->customPages, kCustomPagesUnits);
    for (std::size_t k = 0; k < definition->formCount; ++k) RequireText(definition->formNames[k], kOverlayNameUnits);
  }
}

}  // namespace
}  // namespace zl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zl;
  using namespace zl::fuzz;
  FuzzedDataProvider input(data, size);
  const std::filesystem::path path = ScratchFolder() / "ZLOVERLAY.INI";
  WString file = FromUtf8(path.string());
  Sheet sheet(file);
  for (WORD& position : sheet.devmode.currentOverlays) {
    // Positions up to 39 are passed on whether or not the file defines that many overlays; 40
    // becomes the no-overlay mark.
    position = input.ConsumeIntegralInRange<WORD>(0, 40);
    if (position == 40) position = kNoOverlay;
  }
  {
    // The inner block closes the stream, so the bytes are written out before the load opens the
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Require(LoadOverlayCatalog(sheet.context), "a load succeeds");
  RequireWithinTables(sheet.context);

  // One change, so that the save writes: the page mode of the first overlay, or the history.
  OverlayCatalog& catalog = *sheet.context.overlayCatalog;
  // The modulo keeps the mode valid, the last one wrapping to 0, so the second table check still
  // holds.
  if (catalog.definedCount > 0)
    sheet.context.overlayDefinitions[0]->pageMode =
        static_cast<WORD>((sheet.context.overlayDefinitions[0]->pageMode + 1) % kPageModeCount);
  else
    RememberFormName(catalog, u"FuzzForm");
  // Taken after the change, since remembering a name can alter historyCount.
  const WORD defined = catalog.definedCount;
  const WORD history = catalog.historyCount;
  Require(SaveOverlayCatalog(sheet.context), "a save of a writable file succeeds");

  // The input's current overlays are not given to this sheet, so currentCount is not compared.
  Sheet next(file);
  Require(LoadOverlayCatalog(next.context), "the saved file loads");
  RequireWithinTables(next.context);
  Require(next.context.overlayCatalog->definedCount == defined && next.context.overlayCatalog->historyCount == history,
          "the next load sees the counts saved");
  for (WORD j = 0; j < defined; ++j)
    Require(next.context.overlayDefinitions[j]->pageMode == sheet.context.overlayDefinitions[j]->pageMode &&
                next.context.overlayDefinitions[j]->formCount == sheet.context.overlayDefinitions[j]->formCount,
            "the next load sees each definition's page mode and form count");
  return 0;
}
