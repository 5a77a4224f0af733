/*
 * Decides whether a sequence may go on, by comparing the running version with the target the
 * provider returns. Perform locks the sequence and starts the question; Decide then ends in one of
 * two ways. A pass fires its signal and unlocks, while a failure records the running version and
 * leaves the lock to HeldVersionChecks.
 */
#include "framework/Game/Flow/VersionData/CheckGameVersionCommand.h"

#include "engine/core/Log.h"
#include "framework/Game/Flow/VersionData/GameVersion.h"

namespace Game::Flow::Commands {

void CheckGameVersionCommand::Perform() {
  // Locked before asking, because an answer that is ready at once could reach Unlock inside Check.
  Lock();
  // Kept as a member so that the coroutine lives on after Perform returns.
  check_ = Check();
}

engine::Task<void> CheckGameVersionCommand::Check() {
  engine::Task<VersionData> asking = provider_->GetVersionData();
  const VersionData data = co_await asking;
  Decide(data.TargetAndroidVersion);
}

void CheckGameVersionCommand::Decide(const std::string& target) {
  const std::string& running = running_->Text;
  engine::Log::Info("[VersionDataChecker] userVersion = " + running + ", targetVersion = " + target);
  if (target.empty()) {
    engine::Log::Error("<color=red>[GameVersionChecker] Target version is empty.</color>");
    return Pass();
  }
  const auto runningVersion = GameVersion::Parse(running);
  const auto targetVersion = GameVersion::Parse(target);
  if (!runningVersion || !targetVersion) {
    // A version that cannot be compared never holds the player back.
    engine::Log::Error("<color=red>[GameVersionChecker] Cannot compare versions '" + running + "' and '" + target +
                       "'.</color>");
    return Pass();
  }
  if (*runningVersion >= *targetVersion) {
    // Runs before Pass, so the update is reported before the sequence is released.
    ReportPastFailure();
    return Pass();
  }
  saver_->SetLastUserVersion(running);
  held_->Hold([this] {
    // Canceled before unlocking, so that the sequence does not resume as if the check had passed.
    Cancel();
    Unlock();
  });
  signalBus_->Fire<GameVersionCheckFailed>();
}

void CheckGameVersionCommand::Pass() {
  signalBus_->Fire<GameVersionCheckPassed>();
  Unlock();
}

void CheckGameVersionCommand::ReportPastFailure() {
  const std::string previous = saver_->CurrentSave().LastUserVersion;
  if (!previous.empty()) {
    signalBus_->Fire(UserUpdatedVersion{previous, running_->Text});
  } else {
    engine::Log::Info("[GameVersionChecker] No need to send UserUpdatedVersion event.");
  }
  // Clearing the record makes an update count once: "1.4.9" stored and 1.5.0 running fires the
  // signal now, and the next check finds an empty text.
  saver_->SetLastUserVersion("");
}

}  // namespace Game::Flow::Commands
