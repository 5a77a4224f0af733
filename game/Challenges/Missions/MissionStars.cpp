/*
 * Turns the moves or seconds a challenge has left into stars through the configured tables and
 * stores them in the shared status. CountStarsCommand picks the counter by mission type, while
 * ReviveCountSystem separately counts revives during challenge play.
 */
#include "game/Challenges/Missions/MissionStars.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

void StoreStars(ChallengeStarsStatus& status, std::int32_t stars) {
  status.SetCurrentChallengeStars(stars);
  engine::Log::Info("Earned " + std::to_string(stars) + " Stars!");
}

}  // namespace

void LimitedMovesStarsSystem::CountStars() {
  const std::int32_t left = moves_ ? moves_->MovesLeft() : 0;
  StoreStars(*status_, configs_->LimitedMovesStars.StarsFor(left));
}

void LimitedTimeStarsSystem::CountStars() {
  // The table is asked for whole seconds, so 12.4 left is looked up as 12.
  const double left = clock_ ? std::floor(static_cast<double>(clock_->TimeLeft())) : 0;
  StoreStars(*status_, configs_->LimitedTimeStars.StarsFor(left));
}

engine::Task<void> CountStarsCommand::Execute() {
  const auto& challenge = challenges_->CurrentChallengeConfig();
  if (!challenges_->Active() || !challenge || challenge->IsTimeAttack) co_return;
  if (challenge->Mission.Type == ChallengeType::LimitedTime) time_->CountStars();
  if (challenge->Mission.Type == ChallengeType::LimitedMoves) moves_->CountStars();
}

void ReviveCountSystem::Initialize() {
  switches_.push_back(signalBus_->Subscribe<SwitchToChallenges>([this] {
    // A repeated switch would otherwise count each revive twice.
    counting_.clear();
    counting_.push_back(signalBus_->Subscribe<LevelStarting>([this] { count_ = 0; }));
    counting_.push_back(signalBus_->Subscribe<Game::ReviveUsed>([this] { ++count_; }));
  }));
  // count_ keeps its value here until the next LevelStarting heard in challenge play.
  switches_.push_back(signalBus_->Subscribe<SwitchFromChallenges>([this] { counting_.clear(); }));
}

}  // namespace Game
