/*
 * Gathers save requests during a frame and makes at most one save from them in the end-of-frame
 * hook. EndOfFrame waits while a hold's token lives; Perform then either reports the blockers or
 * passes a new save and the collected notices to the worker.
 */
#include "framework/saves/SaveScheduler.h"

#include <string>

#include "engine/core/Log.h"

namespace Corvath::Saves {

SaveScheduler::SaveScheduler(engine::Engine& engine, std::shared_ptr<ISaveContext> context,
                             std::shared_ptr<ISaveWorker> worker, std::shared_ptr<ISaver> saver)
    : engine_(engine),
      hook_(engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); })),
      context_(std::move(context)),
      worker_(std::move(worker)),
      saver_(std::move(saver)) {}

// The hook captures this, so it must go first; the engine therefore has to outlive the scheduler.
SaveScheduler::~SaveScheduler() { engine_.RemoveFrameHook(hook_); }

SaveHold SaveScheduler::HoldSaves() {
  std::shared_ptr<const void> token = holdToken_.lock();
  if (!token) {
    token = std::make_shared<int>(0);
    holdToken_ = token;
  }
  return SaveHold(std::move(token));
}

void SaveScheduler::ScheduleSaveThen(std::function<void(bool committed)> committed) {
  frameSaveRequested_ = true;
  commitNotices_.push_back(std::move(committed));
}

void SaveScheduler::EndOfFrame() {
  if (!frameSaveRequested_ || !holdToken_.expired()) return;
  // Cleared before Perform, so a request made by a notice counts for the next frame.
  frameSaveRequested_ = false;
  Perform();
}

void SaveScheduler::Perform() {
  auto notices = std::move(commitNotices_);
  commitNotices_.clear();
  const auto notifyAll = [&notices](bool committed) {
    for (const auto& notice : notices) notice(committed);
  };
  if (context_->IsBlocked()) {
    std::string names;
    for (const auto blocker : context_->SaveBlockers()) {
      if (!names.empty()) names += ",";
      names += engine::EnumToName(blocker);
    }
    engine::Log::Warning("Save was not performed - " + names);
    notifyAll(false);
    return;
  }
  SaveCommitNotice notice;
  if (!notices.empty()) {
    // Holds its own copy of the notices: the worker may call it after Perform has returned, and
    // the catch below still needs the originals.
    notice = [notices](bool committed) {
      for (const auto& each : notices) each(committed);
    };
  }
  try {
    worker_->Write(saver_->CreateSave(), std::move(notice));
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    notifyAll(false);
  }
}

}  // namespace Corvath::Saves
