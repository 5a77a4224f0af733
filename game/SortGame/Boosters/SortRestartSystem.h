#pragma once

#include <functional>
#include <memory>

#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IRestartSystem.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/SortLevelController.h"

namespace Game {

// The sort mode's restart in place: the field built again from the level's content (extra bottles
// gone) and the state history started over, once the field differs from its start.
class SortRestartSystem final : public IRestartSystem {
 public:
  SortRestartSystem(std::shared_ptr<ISortLevelField> field, std::shared_ptr<SortLevelController> controller,
                    std::shared_ptr<const IChallengesLevelProvider> challenges,
                    std::shared_ptr<engine::SignalBus> signalBus);

  void Restart() override;
  bool CanRestart() const override;
  // The level loop's restart of the sort mode: `restarted` follows whether or not anything was rebuilt.
  void RestartLevel(const std::function<void()>& restarted);

 private:
  std::shared_ptr<ISortLevelField> field_;
  std::shared_ptr<SortLevelController> controller_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
