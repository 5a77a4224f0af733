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

// A challenge names its own level; time-attack levels are chosen from the time attack's lists, which come
// with it.
std::string SortLevelParent::ChooseLevelId(int levelNumber) const {
  if (challenges_->Active()) {
    const auto challenge = challenges_->CurrentChallenge();
    if (challenge && !challenge->IsTimeAttack && challengeLevel_ && challengeLevel_->Mode() == GameMode::Sort) {
      return challengeLevel_->ModeLevelId();
    }
    throw std::invalid_argument("No challenge level list serves level " + std::to_string(levelNumber));
  }
  const ModeLevelsOrder& order = configs_->LevelsOrder.Vantrel;
  const SortLevelChoice choice =
      SortLevelChoice::ForSort({order.TutorialLevelsOrder, order.MainLevelsOrder}, levelNumber);
  engine::Log::Info(choice.LogLine());
  return choice.levelId;
}

}  // namespace Game
