#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/LevelFlow/LevelLoading.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/TimeAttack/TimeAttackConfigs.h"

namespace Game {

// Beside the sort scene's level area holder (from its start until it goes): on each new area it chooses the level's sort id from the
// level number and has the area's LevelInitialization build it.
class SortLevelParent final : public engine::Component {
 public:
  void Inject(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent,
              std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<SortModeConfigs> configs,
              std::vector<std::shared_ptr<LevelLoading>> loading,
              std::vector<std::shared_ptr<IChallengeModeLevel>> challengeLevel,
              std::vector<std::shared_ptr<TimeAttackConfigs>> timeAttack) {
    parent_ = std::move(parent);
    challenges_ = std::move(challenges);
    configs_ = std::move(configs);
    loading_ = loading.empty() ? nullptr : loading.front();
    challengeLevel_ = challengeLevel.empty() ? nullptr : challengeLevel.front();
    timeAttack_ = timeAttack.empty() ? nullptr : timeAttack.front();
  }
  void Start() override;
  void OnDestroy() override;
  void OnLevelInstantiated(const std::shared_ptr<Level>& level, LevelArea& area);
  // The sort id of that level number, during a sort challenge the level it replays, and during the time
  // attack the board of the time-attack level of that number; std::invalid_argument when there is none.
  std::string ChooseLevelId(int levelNumber) const;

 private:
  std::string ChooseTimeAttackLevelId(int levelNumber) const;

  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<SortModeConfigs> configs_;
  std::shared_ptr<LevelLoading> loading_;
  std::shared_ptr<IChallengeModeLevel> challengeLevel_;
  std::shared_ptr<TimeAttackConfigs> timeAttack_;
  engine::WeakRef<LevelAreaParent> subscribedTo_;
  engine::UiEvent<const std::shared_ptr<Level>&, LevelArea&>::ListenerId listener_ = 0;
};

}  // namespace Game
