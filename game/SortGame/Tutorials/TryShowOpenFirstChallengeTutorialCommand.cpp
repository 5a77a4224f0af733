/*
 * Activates the page tutorial once the challenge list, the availability check and the saves
 * together show that challenge number 1 is still to be unlocked.
 */
#include "game/SortGame/Tutorials/TryShowOpenFirstChallengeTutorialCommand.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

constexpr std::int32_t FirstChallenge = 1;

}  // namespace

engine::Task<void> TryShowOpenFirstChallengeTutorialCommand::Execute() {
  const std::vector<ChallengeLevelInfo> challenges = levels_->Challenges();
  const auto first = std::ranges::find(challenges, FirstChallenge, &ChallengeLevelInfo::LevelNumber);
  if (first == challenges.end()) {
    throw std::runtime_error("[ChallengesPageTutorial]: no challenge number 1 is configured");
  }
  const std::vector<ChallengeSaveData>& saves = saver_->Challenges();
  const auto save = std::ranges::find(saves, FirstChallenge, &ChallengeSaveData::LevelNumber);
  // No save record counts as not unlocked, so an empty save list still opens the tutorial; a
  // record stops it only with Unlocked set.
  if (availability_->IsChallengeAvailable(*first) && (save == saves.end() || !save->Unlocked)) tutorial_->Activate();
  co_return;
}

}  // namespace Game
