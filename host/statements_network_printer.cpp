// The scenario statements of one topic: the printer properties and the networked printer.

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "scenario_run.h"
#include "scenario_statements.h"

namespace zl::host {
namespace {

bool IsWholeNumber(const std::string& text, unsigned long most) {
  // At most nine digits, so the std::stoul below cannot overflow. The cast is needed because
  // isdigit is undefined for negative values, which a byte above 127 becomes where char is signed.
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  return std::stoul(text) <= most;
}

// The keys the simulated printer knows and the values each takes.
void CheckSimulatedKey(const std::vector<std::string>& arguments) {
  // Both arguments are read without a test of their number: the form this check belongs to,
  // "simulated printer KEY VALUE", supplies exactly two.
  const std::string& key = arguments[0];
  const std::string& value = arguments[1];
  // Throws on every call, so the branches below need no return after it. A wrong value gives, for
  // example: simulated printer trays takes 0 to 4, not "5". The exception is std::invalid_argument
  // because that is what a row's check has to throw.
  const auto refuse = [&](const std::string& wanted) {
    throw std::invalid_argument("simulated printer " + key + " takes " + wanted + ", not \"" + value + "\"");
  };
  if (key == "capable" || key == "feeder" || key == "duplex" || key == "finisher" || key == "harddisk") {
    // Compared as text, so just these two spellings pass; "01" is refused, although "04" passes
    // for trays, which is read as a number.
    if (value != "0" && value != "1") refuse("0 or 1");
  } else if (key == "trays") {
    if (!IsWholeNumber(value, 4)) refuse("0 to 4");
  } else if (key == "memory" || key == "punch") {
    // 999999 is accepted and 1000000 refused, here by the limit and not by the number of digits.
    if (!IsWholeNumber(value, 999999)) refuse("a whole number");
  } else if (key == "port") {
    if (value != "valid" && value != "invalid") refuse("valid or invalid");
  } else if (key == "fault") {
    if (value != "read-fails" && value != "no-result-file" && value != "missing-section" &&
        value != "unterminated-path")
      refuse("read-fails, no-result-file, missing-section or unterminated-path");
  } else if (key == "uri") {
    // One line of the simulation file: a line break would start a key of its own.
    if (value.rfind("ipp://", 0) != 0 || value.size() == 6 || value.find_first_of("\r\n") != std::string::npos)
      refuse("an address ipp://HOST:PORT/PATH");
  } else {
    // A misspelt key stops the scenario here and is not passed on. The names in the message are
    // written out by hand, so a branch added above needs its key added here too.
    throw std::invalid_argument(
        "the simulated printer has no key \"" + key +
        "\" (capable, port, trays, feeder, duplex, finisher, harddisk, memory, punch, fault, uri)");
  }
}

}  // namespace

// All these rows stand at the top level only. The first has its arguments checked while the
// scenario is read; the others have no check, so a wrong name in them can show only when the
// statement is played.
StatementTopic NetworkPrinterStatements() {
  return {"The printer properties and the networked printer",
          {
              {"simulated printer KEY VALUE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // By now CheckSimulatedKey has accepted the pair, so Simulate gets a known key
                 // with a value in its range.
                 run.Simulate(a[0], a[1]);
               },
               "what the networked printer answers (at any time; the next call of the library sees it): `capable` 0/1 "
               "(default 1), `port` `valid`/`invalid`, `trays` 0–4, `feeder`, `duplex`, `finisher`, `harddisk` 0/1, "
               "`memory` megabytes, `punch` a punch type (0 none), `fault` `read-fails`, `no-result-file`, "
               "`missing-section` or `unterminated-path`; `uri` `ipp://HOST:PORT/PATH`: a real IPP printer answers for "
               "the equipment (Linux build: trays, feeder, duplex, finisher, punch and hard disk from its attributes; "
               "one that cannot be reached or has not answered in full within 3 seconds is not capable, and the "
               "library keeps that answer for a minute instead of asking again). Without any, the library serves no "
               "printer; an unknown key or value fails at this line",
               CheckSimulatedKey},
              {"without network library", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) { run.Setup(), run.printer().networkLibrary.reset(); },
               "do not install the network-extension library beside the driver's files"},
              {"press item NAME", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // Works on OpenSheet, as does focusing an item, because both act on the sheet.
                 // The expectations about items read LatestSheet instead.
                 run.printerStatements_.PressItem(run.OpenSheet(), a[0]);
               },
               "press an item of the open sheet (the plug-in's push button, `PLUGIN_1`): the plug-in's callback with "
               "`CPSUICB_REASON_SEL_CHANGED`; a hidden or disabled item cannot be pressed"},
              {"focus item NAME", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 run.printerStatements_.FocusItem(run.OpenSheet(), a[0]);
               },
               "the item takes the focus: the callback with `CPSUICB_REASON_OPTITEM_SETFOCUS`"},
              {"expect item NAME STATE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // STATE is an open word in the form, not a choice of alternatives, so the form
                 // accepts any word and a[1] reaches ExpectItem as written.
                 run.printerStatements_.ExpectItem(run.LatestSheet(), a[0], a[1]);
               },
               "the state of an item of the latest sheet, `hidden`, `visible`, `disabled` or `enabled`: a driver item "
               "by its name as in `set`, the plug-in's items as `PLUGIN_1`, `PLUGIN_2` …"},
              {"expect item NAME selection N", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The selection is converted to a number here, while the state in the row above
                 // stays a word. The fixed word selection tells the two forms apart.
                 run.printerStatements_.ExpectItemSelection(run.LatestSheet(), a[0], Number(a[1]));
               },
               "the item's selection (`Sel`)"},
              {"expect printer data NAME VALUE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // EnsureDriver has to come first: the printer handle is reached through
                 // run.driver_, which is dereferenced in the second half. The comma guarantees
                 // that order. VALUE stays text, since it may be the word none and not a number.
                 run.EnsureDriver(),
                     run.printerStatements_.ExpectPrinterData(run.driver_->Printer().Handle(), a[0], a[1]);
               },
               "a printer-data value as a 4-byte number, or `none` when the printer has no such value"},
              {"expect library call \"CALL\"", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The driver's folder is passed because the library is installed there, beside
                 // the driver's files. The call is one quoted argument, with its brackets, inner
                 // quotes and result.
                 run.printerStatements_.ExpectLibraryCall(run.DriverFolder(), a[0]);
               },
               "the next call the network-extension library recorded, as it records it: `IsValidPort('ZL Sample "
               "Printer') = 1`"},
              {"expect no more library calls", Place::kTopLevel,
               [](ScenarioRun& run, const Statement&) {
                 // Asks the same printerStatements_ object about the same folder as the row above,
                 // so that what counts as more is measured from the calls already expected.
                 run.printerStatements_.ExpectNoMoreLibraryCalls(run.DriverFolder());
               },
               "no call recorded beyond those expected"},
              {"expect driver setting KEYWORD CHOICE", Place::kTopLevel,
               [](ScenarioRun& run, const Statement& statement) {
                 const auto& a = statement.arguments;
                 // The driver itself is passed here, not just its printer handle, because the
                 // answer comes from the driver's settings. EnsureDriver again runs before
                 // run.driver_ is dereferenced.
                 run.EnsureDriver(), run.printerStatements_.ExpectDriverSetting(*run.driver_, a[0], a[1]);
               },
               "what `DrvGetDriverSetting` answers the plug-in for an installable option (`True`, `False` …)"},
          }};
}

}  // namespace zl::host
