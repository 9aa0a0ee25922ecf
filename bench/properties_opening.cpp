/*
 * Plays one opening and cancelling of the property sheet on a given session, and builds PPD texts
 * large enough to make such an opening handle a wanted number of items.
 */
#include "properties_opening.h"

#include <fstream>
#include <iterator>

#include "bench_driver.h"
#include "driver_items.h"
#include "properties_session.h"

namespace zl::bench {

OpeningSize OpenDocumentProperties(host::DriverSession& driver, const std::vector<unsigned char>& defaults) {
  // An earlier opening may have changed the session's record, so each one starts from the same
  // settings.
  driver.Devmode() = defaults;
  host::PropertiesSession session(driver, host::PropertiesKind::kDocument);
  for (int page = 1; page < session.Sheet().PageCount(); ++page) session.Sheet().SelectPage(page);
  const OpeningSize size{session.Items().Count(), session.Sheet().PageCount()};
  session.PressCancel();
  return size;
}

std::string PpdWithItems(std::size_t wantedItems) {
  host::DriverSession& sample = SampleSession();
  const std::size_t sampleItems = host::BuildDocumentItems(sample.Options().model).Count();
  std::ifstream in(sample.Printer().DataFile(), std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // With 40 sample items and 42 wanted, this adds BenchFeature40 and BenchFeature41; at 40 or
  // fewer the text stays the sample's.
  for (std::size_t i = sampleItems; i < wantedItems; ++i) {
    const std::string name = "BenchFeature" + std::to_string(i);
    text += "*OpenUI *" + name + "/Bench Feature " + std::to_string(i) + ": PickOne\n*Default" + name + ": B\n";
    for (const char* choice : {"A", "B", "C"}) text += "*" + name + " " + choice + "/Choice " + choice + ": \"\"\n";
    text += "*CloseUI: *" + name + "\n";
  }
  return text;
}

}  // namespace zl::bench
