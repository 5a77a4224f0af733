#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortPlaySubscriptions.h"
#include "game/SortGame/Boosters/SortPourEvents.h"

namespace Game {

class ICubeHidingSystem {
 public:
  virtual ~ICubeHidingSystem() = default;
  // Covers the cubes again when the current level hides them.
  virtual void TryUpdateHiddenCubes() = 0;
};

// On hidden plain sort levels every cube but each bottle's top one starts covered; pours and completed
// bottles uncover, nothing covers again during play (an undo neither).
class CubeHidingSystem final : public ICubeHidingSystem, public engine::IInitializable {
 public:
  CubeHidingSystem(std::shared_ptr<ISortLevelField> field, std::shared_ptr<SortPourEvents> pours,
                   std::shared_ptr<const IChallengesLevelProvider> challenges,
                   std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  void TryUpdateHiddenCubes() override;

 private:
  void OnCubesTaken(const SortCubesTaken& taken);
  void OnBottleFilled(const SortBottleFilled& filled);

  std::shared_ptr<ISortLevelField> field_;
  std::shared_ptr<SortPourEvents> pours_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  SortPlaySubscriptions play_;
};

}  // namespace Game
