#pragma once

namespace Corvath::Saves {

class ISaveScheduler {
 public:
  virtual ~ISaveScheduler() = default;
  // Asks for a save after this frame's updates; any number of requests in one frame make one save.
  virtual void ScheduleSave() = 0;
};

}  // namespace Corvath::Saves
