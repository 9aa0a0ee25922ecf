// What a driver folder must offer the plug-in: the PPD features its pages drive with the
// meaning of each choice position, the installable options it asks the driver about, and
// the capability-file keys it reads. docs/driver-folder.md describes the same contract; a
// unit test keeps the two in step.
#pragma once

#include <string>
#include <vector>

namespace zl::host {

struct PageFeature {
  std::string keyword;
  // What each choice position means to the pages, in order; the PPD needs at least this
  // many choices. A feature whose pages take any number of choices has one entry.
  std::vector<std::string> positions;
  bool anyCount = false;    // a list of the driver's choices: any number of them, at least one
  std::string control;      // the page and control that drive it
  std::string whenMissing;  // what a user sees without the feature; empty: nothing, the feature is optional
};

// The document features of the plug-in's pages, in the order of its document scan.
const std::vector<PageFeature>& PageFeatures();

struct InstallableFeature {
  std::string keyword;
  std::size_t truePosition;  // the position of the choice "True" (installed)
  std::string use;           // what depends on it
};

// The installable options whose "True" choice the pages ask the driver for.
const std::vector<InstallableFeature>& InstallableFeatures();

enum class CapabilityValue { Integer, FileName, Address };

struct CapabilityKey {
  std::string name;
  CapabilityValue value;
  std::string meaning;  // and what its absence gives
};

// The keys of a model section of the capability file.
const std::vector<CapabilityKey>& CapabilityKeys();

}  // namespace zl::host
