// Writes down the message boxes this thread shows, as they open: their caption and text.
// Declared without the Windows headers so that tests reach the pages only through the
// user-interface ports.
#pragma once

#include <vector>

#include "interface/win_types.h"

namespace zl::testing {

class ShownMessageBoxes {
 public:
  struct Box {
    WString caption;
    WString text;
  };

  ShownMessageBoxes();
  ~ShownMessageBoxes();
  ShownMessageBoxes(const ShownMessageBoxes&) = delete;
  ShownMessageBoxes& operator=(const ShownMessageBoxes&) = delete;

  // What opened since the last call, in order.
  std::vector<Box> Take();

 private:
  void* hook_ = nullptr;
};

}  // namespace zl::testing
