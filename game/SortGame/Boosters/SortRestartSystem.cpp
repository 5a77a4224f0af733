/*
 * Decides whether the sort level may start over and does it in place. SortRestartRule judges the
 * last state against the level's content and the challenge flag; the field is rebuilt only when
 * the rule agrees.
 */
#include "game/SortGame/Boosters/SortRestartSystem.h"

#include "game/SortGame/SortRestartRule.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

SortRestartSystem::SortRestartSystem(std::shared_ptr<ISortLevelField> field,
                                     std::shared_ptr<SortLevelController> controller,
                                     std::shared_ptr<const IChallengesLevelProvider> challenges,
                                     std::shared_ptr<engine::SignalBus> signalBus)
    : field_(std::move(field)),
      controller_(std::move(controller)),
      challenges_(std::move(challenges)),
      signalBus_(std::move(signalBus)) {}

bool SortRestartSystem::CanRestart() const {
  // Asked before Content(), which throws on a field slot without a level.
  if (!field_->HasLevel()) return false;
  return SortRestartRule::CanRestart(controller_->GetLastState().get(), field_->Content(), challenges_->Active());
}

void SortRestartSystem::Restart() {
  if (!field_->HasLevel()) return;
  if (!SortRestartRule::Restart(*controller_, field_->Content(), challenges_->Active())) return;
  field_->Rebuild();
  // Both signals follow the rebuild, so listeners find the new field; SortSaver schedules its
  // write on the second.
  signalBus_->Fire<ResetSortLevelModel>();
  signalBus_->Fire<SortLevelViewUpdated>();
}

void SortRestartSystem::RestartLevel(const std::function<void()>& restarted) {
  Restart();
  restarted();
}

}  // namespace Game
