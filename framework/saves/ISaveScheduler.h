#pragma once

#include <memory>
#include <utility>

namespace Corvath::Saves {

class ISaveScheduler {
 public:
  virtual ~ISaveScheduler() = default;
  // Asks for a save after this frame's updates; any number of requests in one frame make one save.
  virtual void ScheduleSave() = 0;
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
