#pragma once

namespace Game {

// A screen's leaving path: the first Start() begins it, further ones are refused until Clear(), so a
// doubled tap cannot switch the scene twice or open two windows.
class LeavingGuard {
 public:
  bool Start() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
  }
  void Clear() { leaving_ = false; }
  bool IsLeaving() const { return leaving_; }

 private:
  bool leaving_ = false;
};

}  // namespace Game
