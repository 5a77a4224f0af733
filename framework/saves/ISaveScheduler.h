#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Corvath::Saves {

class ISaveScheduler {
 public:
  virtual ~ISaveScheduler() = default;
  // Asks for a save after this frame's updates; any number of requests in one frame make one save.
  virtual void ScheduleSave() = 0;
};

// For a change that something outside the game may act on only once it is stored (a store purchase is
// confirmed to the store only once its grant is in the file).
class ISaveCommits {
 public:
  virtual ~ISaveCommits() = default;
  // Asks for a save as ScheduleSave does, and tells `committed` on the main thread whether the save file
  // then holds every change made before the call: true once that save is committed, false when it could
  // not be made (saving blocked) or written.
  virtual void ScheduleSaveThen(std::function<void(bool committed)> committed) = 0;
};

// While any hold lives no save is made; the requests meanwhile are kept and make one save after the updates
// of the frame in which the last hold went. An empty hold holds nothing.
class SaveHold {
 public:
  SaveHold() = default;
  explicit SaveHold(std::shared_ptr<const void> token) : token_(std::move(token)) {}

  bool Holds() const { return token_ != nullptr; }
  void Release() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_;
};

// For changes of several records that must reach the file in one save: none of them is written before the
// hold is released.
class ISaveHolding {
 public:
  virtual ~ISaveHolding() = default;
  virtual SaveHold HoldSaves() = 0;
};

}  // namespace Corvath::Saves
