/*
 * Translates between resource names and numbers by walking ResourceNameTable, with the name's
 * prefix deciding its kind. ResourceNumber turns a scenario's word into a number, and
 * ResourceLabel goes the other way for printed text. When a word fits nothing, the names of its
 * kind are ranked by edit distance to give the error its suggestions.
 */
#include "resource_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zl::host {
namespace {

// Whether a name of the header is of this kind; controls include the dialog buttons.
bool IsOfKind(ResourceKind kind, const std::string& name) {
  switch (kind) {
    case ResourceKind::kDialog: return name.rfind("IDD_", 0) == 0;
    case ResourceKind::kControl: return name.rfind("IDC_", 0) == 0 || name == "IDOK" || name == "IDCANCEL";
    case ResourceKind::kString: return name.rfind("IDS_", 0) == 0;
    case ResourceKind::kBitmap: return name.rfind("IDB_", 0) == 0;
    case ResourceKind::kIcon: return name.rfind("IDI_", 0) == 0;
  }
  return false;
}

const char* KindWord(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::kDialog: return "dialog";
    case ResourceKind::kControl: return "control";
    case ResourceKind::kString: return "string";
    case ResourceKind::kBitmap: return "bitmap";
    case ResourceKind::kIcon: return "icon";
  }
  return "resource";
}

// Levenshtein distance with a single row kept: before row[j] is overwritten it holds the value for
// one character less of a, and diagonal holds that row's value at j - 1. "IDOC" against "IDOK"
// gives 1, for one replaced letter.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The three names of this kind nearest to word, nearest first.
std::string NearestNames(ResourceKind kind, const std::string& word) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const ResourceName& entry : ResourceNameTable())
    if (IsOfKind(kind, entry.name)) ranked.emplace_back(EditDistance(word, entry.name), entry.name);
  // The stable sort keeps names of equal distance in header order, so the message is the same on
  // each run.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string names;
  for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) names += (i == 0 ? "" : ", ") + ranked[i].second;
  return names.empty() ? "none" : names;
}

}  // namespace

// Digits are taken as a number without looking it up in the table. The limit of nine digits keeps
// the value at 999999999 or less, which fits a 32-bit long, so stol cannot overflow; a longer run
// of digits is treated as a name.
long ResourceNumber(ResourceKind kind, const std::string& word) {
  if (!word.empty() && word.size() <= 9 &&
      std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return std::stol(word);
  for (const ResourceName& entry : ResourceNameTable())
    if (IsOfKind(kind, entry.name) && word == entry.name) return entry.number;
  throw UnknownResourceName("no " + std::string(KindWord(kind)) + " is named \"" + word +
                            "\" (nearest: " + NearestNames(kind, word) + ")");
}

std::string ResourceLabel(ResourceKind kind, long number) {
  for (const ResourceName& entry : ResourceNameTable())
    if (IsOfKind(kind, entry.name) && entry.number == number) return std::to_string(number) + " " + entry.name;
  return std::to_string(number);
}

}  // namespace zl::host
