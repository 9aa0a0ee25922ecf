// The driver's option items as the plug-in meets them, with everything they point to
// (texts, option types, option parameters, USERDATA records) owned by one object, and the
// name the host reports each item by.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/compstui.h"

namespace zl::host {

class OptionItems {
 public:
  OptionItems() = default;
  // Moving keeps every pointer the items hold valid; a copy would point into the original.
  OptionItems(OptionItems&&) = default;
  OptionItems& operator=(OptionItems&&) = default;
  OptionItems(const OptionItems&) = delete;
  OptionItems& operator=(const OptionItems&) = delete;

  OPTITEM* Items() { return items_.data(); }
  const OPTITEM* Items() const { return items_.data(); }
  DWORD Count() const { return static_cast<DWORD>(items_.size()); }
  OPTITEM& operator[](std::size_t index) { return items_[index]; }
  const OPTITEM& operator[](std::size_t index) const { return items_[index]; }

  // The PPD keyword of a feature's item, or the name of one of the driver's own items
  // ("DMPUB_ORIENTATION", "ITEM_25", …).
  const std::string& NameOf(std::size_t index) const { return names_[index]; }
  std::optional<std::size_t> Find(std::string_view name) const;
  // The position of an item given by its address; nothing for an address outside the items.
  std::optional<std::size_t> IndexOf(const void* item) const;

  // Each Add answers the new item, valid until the next Add.
  // An item whose options are the given texts (a list box or a two-state item).
  OPTITEM& AddList(std::string name, WCHAR* displayName, BYTE type, const std::vector<WString>& options, LONG sel);
  // An up-down item for a number from low to high, shown with unit after it.
  OPTITEM& AddUpDown(std::string name, WCHAR* displayName, const WString& unit, LONG low, LONG high, LONG sel);
  // A header item that only groups the items after it.
  OPTITEM& AddHeader(std::string name, WCHAR* displayName);

  // A text the items may point to, alive as long as this object.
  WCHAR* Text(WString text);
  // Hangs a USERDATA on the item, with the PPD keyword when one is given.
  void AttachUserData(OPTITEM& item, ULONG_PTR itemId, const std::string& keyword);

 private:
  OPTITEM& Add(std::string name, WCHAR* displayName, OPTTYPE* type);
  OPTTYPE* Type(BYTE type, std::vector<OPTPARAM> params);

  std::vector<OPTITEM> items_;
  std::vector<std::string> names_;
  std::deque<WString> texts_;
  std::deque<std::string> keywords_;
  std::deque<USERDATA> userData_;
  std::deque<OPTTYPE> types_;
  std::deque<std::vector<OPTPARAM>> params_;
};

}  // namespace zl::host
