// The drawing calls made on a dialog whose picture nobody has asked for yet, kept in order
// and replayed on the picture when it is: a page drawn on but never looked at is never
// rasterised.
#pragma once

#include <functional>
#include <vector>

#include "posix/ui/gfx/picture.h"

namespace zl::posix::ui {

class DeferredDrawing {
 public:
  using Operation = std::function<void(gfx::Picture&)>;

  // An operation drawing within clip (the device context's area in the picture).
  void Add(const gfx::Rect& clip, Operation draw);
  std::size_t Size() const { return operations_.size(); }
  // What a painting of the whole dialog covers is no longer to be drawn.
  void Clear() { operations_.clear(); }
  // Draws every operation onto the picture, oldest first, and forgets them.
  void ReplayOnto(gfx::Picture& picture);

 private:
  std::vector<Operation> operations_;
};

}  // namespace zl::posix::ui
