#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "framework/saves/ISaveScheduler.h"
#include "framework/saves/SaveContext.h"
#include "framework/saves/SaveWorker.h"
#include "framework/saves/Saver.h"

namespace Corvath::Saves {

// Coalesces the requests of a frame into one save, made after the frame's updates (the engine's
// end-of-frame phase). A request while saving is blocked is dropped with a warning, not kept for later; a
// request while saves are held is kept until the last hold goes.
class SaveScheduler final : public ISaveScheduler, public ISaveHolding, public ISaveCommits {
 public:
  SaveScheduler(engine::Engine& engine, std::shared_ptr<ISaveContext> context, std::shared_ptr<ISaveWorker> worker,
                std::shared_ptr<ISaver> saver);
  ~SaveScheduler() override;
  SaveScheduler(const SaveScheduler&) = delete;
  SaveScheduler& operator=(const SaveScheduler&) = delete;

  void ScheduleSave() override { frameSaveRequested_ = true; }
  SaveHold HoldSaves() override;
  void ScheduleSaveThen(std::function<void(bool committed)> committed) override;

 private:
  void EndOfFrame();
  void Perform();

  engine::Engine& engine_;
  engine::Engine::HookId hook_;
  std::shared_ptr<ISaveContext> context_;
  std::shared_ptr<ISaveWorker> worker_;
  std::shared_ptr<ISaver> saver_;
  bool frameSaveRequested_ = false;
  // Told when the next save is committed.
  std::vector<std::function<void(bool)>> commitNotices_;
  // Shared by every live hold; expired once the last one went.
  std::weak_ptr<const void> holdToken_;
};

}  // namespace Corvath::Saves
