/*
 * Queues drawing calls, each bound to its own clip, until a picture is there.
 */
#include "posix/ui/deferred_drawing.h"

#include <utility>

namespace zl::posix::ui {

void DeferredDrawing::Add(const gfx::Rect& clip, Operation draw) {
  operations_.push_back([clip, draw = std::move(draw)](gfx::Picture& picture) {
    gfx::ClipScope scope(picture, clip);
    draw(picture);
  });
}

void DeferredDrawing::ReplayOnto(gfx::Picture& picture) {
  // Emptied before drawing, so an operation that calls Add queues for the next replay and leaves
  // this loop's vector alone.
  std::vector<Operation> operations = std::move(operations_);
  operations_.clear();
  for (const Operation& draw : operations) draw(picture);
}

}  // namespace zl::posix::ui
