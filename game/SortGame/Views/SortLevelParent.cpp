/*
 * Picks a level id for each new level area and has the board inside that area built from it. An
 * active challenge goes before the normal level order. Time attack takes two lookups, from level
 * number to record id and from record to board id. A failed choice is thrown as an exception,
 * reported to the level loading if there is one, and thrown on.
 */
#include "game/SortGame/Views/SortLevelParent.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "game/SortGame/Rules/SortLevelChoice.h"
#include "game/SortGame/Views/LevelInitialization.h"

namespace Game {

void SortLevelParent::Start() {
  LevelAreaParent* parent = parent_->Instance();
  if (parent == nullptr) return;
  // Kept so that OnDestroy removes the listener from the same object it was added to, or does
  // nothing if that one is gone.
  subscribedTo_ = engine::MakeWeak(parent);
  listener_ = parent->LevelInstantiated().AddListener(
      [this](const std::shared_ptr<Level>& level, LevelArea& area) { OnLevelInstantiated(level, area); });
}

void SortLevelParent::OnDestroy() {
  if (LevelAreaParent* parent = subscribedTo_.Get()) parent->LevelInstantiated().RemoveListener(listener_);
  subscribedTo_ = {};
}

void SortLevelParent::OnLevelInstantiated(const std::shared_ptr<Level>& level, LevelArea& area) {
  auto* initialization = area.GetGameObject().GetComponentInChildren<LevelInitialization>();
  if (initialization == nullptr) {
    engine::Log::Error("LevelInitialization is null");
    return;
  }
  try {
    const std::string levelId = ChooseLevelId(level->LevelNumber());
    engine::Log::Info(levelId);
    initialization->InitializeLevel(levelId, level->LevelNumber());
  } catch (const std::exception& error) {
    // The area's event only logs a failure; the level start must learn that no bottle stands.
    if (loading_) loading_->ReportFailure(error.what());
    throw;
  }
}

// A challenge names its own level; a time-attack level names a record of the time attack's content, whose
// board is played.
std::string SortLevelParent::ChooseLevelId(int levelNumber) const {
  if (challenges_->Active()) {
    const auto challenge = challenges_->CurrentChallenge();
    // An active challenge with no current data is also treated as time attack.
    if (!challenge || challenge->IsTimeAttack) return ChooseTimeAttackLevelId(levelNumber);
    if (challengeLevel_ && challengeLevel_->Mode() == GameMode::Sort) {
      return challengeLevel_->ModeLevelId();
    }
    throw std::invalid_argument("No challenge level list serves level " + std::to_string(levelNumber));
  }
  const ModeLevelsOrder& order = configs_->LevelsOrder.Vantrel;
  // Tutorial ids come before main ones: with two tutorial ids, level 2 takes the second and level
  // 3 the first main id.
  const SortLevelChoice choice =
      SortLevelChoice::ForSort({order.TutorialLevelsOrder, order.MainLevelsOrder}, levelNumber);
  engine::Log::Info(choice.LogLine());
  return choice.levelId;
}

std::string SortLevelParent::ChooseTimeAttackLevelId(int levelNumber) const {
  if (!timeAttack_) throw std::invalid_argument("No time attack serves level " + std::to_string(levelNumber));
  const ModeLevelsOrder& order = timeAttack_->TimeAttackLevels.TimeAttack;
  // With one tutorial id and two main ids, level 3 takes the second main id and level 4 wraps to
  // the first.
  const std::string id =
      SortLevelChoice::ForTimeAttack({order.TutorialLevelsOrder, order.MainLevelsOrder}, levelNumber);
  const ChallengeConfig* content = timeAttack_->TimeAttackLevelsContentConfig.GetLevelById(id);
  if (content == nullptr) throw std::invalid_argument("No time-attack level content for " + id);
  return content->ModeLevelId;
}

}  // namespace Game
