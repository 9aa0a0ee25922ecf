// A store's reads or writes as one batch of the profile port: one parse of a file for a
// load, one atomic replacement for a save.
#pragma once

#include "platform/platform.h"

namespace zl {

class ProfileBatch {
 public:
  ProfileBatch() { Profile().BeginBatch(); }
  ~ProfileBatch() {
    if (!ended_) Profile().EndBatch();
  }
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;

  // Ends the batch; false when a file could not be replaced (the last error says why).
  bool End() {
    ended_ = true;
    return Profile().EndBatch();
  }

 private:
  bool ended_ = false;
};

}  // namespace zl
