// The shared help table: (control id, help context id) pairs that every page and dialog
// hands to WinHelp with HELP_WM_HELP (12) and HELP_CONTEXTMENU (10), together with the
// help-file path of the driver's configuration.
#ifndef ZL_CORE_HELP_TABLE_H
#define ZL_CORE_HELP_TABLE_H

#include <cstddef>
#include <cstdint>

namespace zl {

// One entry; laid out as two consecutive 32-bit values, which is what WinHelp expects
// (an array of DWORD pairs).
struct HelpPair {
  std::uint32_t controlId;
  std::uint32_t helpContextId;
};

// Number of real pairs; the table holds one more entry, the (0, 0) terminator.
inline constexpr std::size_t kHelpPairCount = 190;
inline constexpr std::size_t kHelpTableSize = kHelpPairCount + 1;

// The pairs in their stored order (control 1249 stands twice: first with 1301, later
// with 1400), ended by {0, 0}. Defined, and checked at compile time, in help_table.cpp.
extern const HelpPair kHelpTable[kHelpTableSize];

// The same table as the flat array of 2 * kHelpTableSize 32-bit values that WinHelp's
// dwData argument takes for HELP_WM_HELP and HELP_CONTEXTMENU.
const std::uint32_t* HelpTableWords() noexcept;

}  // namespace zl

#endif  // ZL_CORE_HELP_TABLE_H
