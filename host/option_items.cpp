/*
 * Builds OPTITEM records together with all they point to. AddList and AddUpDown fill parameters
 * with Text, wrap them in an option type with Type and pass that to Add, which appends item and
 * name at the same index. The items form one array in a vector, so an Add may move them; what they
 * point to sits in deques, whose elements stay in place as more are appended.
 */
#include "option_items.h"

#include <algorithm>

namespace zl::host {

std::optional<std::size_t> OptionItems::Find(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

std::optional<std::size_t> OptionItems::IndexOf(const void* item) const {
  // Compared as integers, since the order of pointers into unrelated arrays is not specified.
  const auto address = reinterpret_cast<std::uintptr_t>(item);
  const auto first = reinterpret_cast<std::uintptr_t>(items_.data());
  if (items_.empty() || address < first) return std::nullopt;
  const std::uintptr_t offset = address - first;
  // Refuses an address in the middle of an item as well as one past the last: with two items, an
  // offset of twice the item size would be index 2.
  if (offset % sizeof(OPTITEM) != 0 || offset / sizeof(OPTITEM) >= items_.size()) return std::nullopt;
  return offset / sizeof(OPTITEM);
}

// The pointer is taken only once the string is in the deque, because a short text can lie inside
// the string object itself and would move with it.
WCHAR* OptionItems::Text(WString text) { return texts_.emplace_back(std::move(text)).data(); }

OPTTYPE* OptionItems::Type(BYTE type, std::vector<OPTPARAM> params) {
  OPTTYPE& optType = types_.emplace_back();
  optType.cbSize = sizeof(OPTTYPE);
  optType.Type = type;
  optType.Count = static_cast<WORD>(params.size());
  optType.pOptParam = params_.emplace_back(std::move(params)).data();
  return &optType;
}

OPTITEM& OptionItems::Add(std::string name, WCHAR* displayName, OPTTYPE* type) {
  names_.push_back(std::move(name));
  OPTITEM& item = items_.emplace_back();
  item.cbSize = sizeof(OPTITEM);
  item.Level = 1;
  item.pName = displayName;
  item.pOptType = type;
  item.DMPubID = DMPUB_NONE;
  return item;
}

OPTITEM& OptionItems::AddList(std::string name, WCHAR* displayName, BYTE type, const std::vector<WString>& options,
                              LONG sel) {
  std::vector<OPTPARAM> params(options.size());
  for (std::size_t i = 0; i < options.size(); ++i) {
    params[i].cbSize = sizeof(OPTPARAM);
    params[i].pData = Text(options[i]);
  }
  OPTITEM& item = Add(std::move(name), displayName, Type(type, std::move(params)));
  item.Sel = sel;
  return item;
}

OPTITEM& OptionItems::AddUpDown(std::string name, WCHAR* displayName, const WString& unit, LONG low, LONG high,
                                LONG sel) {
  // An up-down item's first parameter holds the unit text, its second the range.
  std::vector<OPTPARAM> params(2);
  params[0].cbSize = params[1].cbSize = sizeof(OPTPARAM);
  params[0].pData = Text(unit);
  // The range travels in two unrelated fields: for 1 to 999, IconID holds 1 and lParam 999.
  params[1].IconID = static_cast<ULONG_PTR>(low);
  params[1].lParam = high;
  OPTITEM& item = Add(std::move(name), displayName, Type(TVOT_UDARROW, std::move(params)));
  item.Sel = sel;
  return item;
}

OPTITEM& OptionItems::AddHeader(std::string name, WCHAR* displayName) {
  // A header has no option type, so code that walks the items must expect a null pOptType.
  return Add(std::move(name), displayName, nullptr);
}

// The item must be the latest one added or looked up anew, since an Add may have moved it. The
// record and its keyword do not move, so the address stored in the item outlasts later calls.
void OptionItems::AttachUserData(OPTITEM& item, ULONG_PTR itemId, const std::string& keyword) {
  USERDATA& data = userData_.emplace_back();
  data.dwSize = sizeof(USERDATA);
  data.dwItemID = itemId;
  // The keyword is copied, so the caller's string may go; without one the pointer is null rather
  // than an empty text.
  data.pKeyWordName = keyword.empty() ? nullptr : keywords_.emplace_back(keyword).data();
  item.UserData = reinterpret_cast<ULONG_PTR>(&data);
}

}  // namespace zl::host
