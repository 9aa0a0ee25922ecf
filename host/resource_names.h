// The names of resources/resource_ids.h (IDD_ dialogs, IDC_ controls, IDS_ strings, IDB_
// bitmaps, IDI_ icons) for the scenario language, which takes a name wherever it takes a
// resource number, and for its transcript, which prints both.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zl::host {

struct ResourceName {
  const char* name;
  long number;
};

// Every name of the header in its order; made by the build from the header itself.
const std::vector<ResourceName>& ResourceNameTable();

enum class ResourceKind { kDialog, kControl, kString, kBitmap, kIcon };

// A word that is neither a number nor a name of its kind; the message lists the nearest names.
class UnknownResourceName : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The number a scenario's word stands for: the number as written, or a name of this kind.
long ResourceNumber(ResourceKind kind, const std::string& word);

// "1008 IDC_PIN_EDIT": the number and its first name of this kind; the number alone when
// the header names none.
std::string ResourceLabel(ResourceKind kind, long number);

}  // namespace zl::host
