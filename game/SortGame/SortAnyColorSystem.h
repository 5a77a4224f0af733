#pragma once

#include <memory>

#include "game/Shared/IChallengesLevelProvider.h"
#include "game/SortGame/ISortAnyColorSystem.h"

namespace Game {

// The any-colour rule: on in challenges other than the time attack. Recomputed at every level start and
// kept until the next one.
class SortAnyColorSystem final : public ISortAnyColorSystem {
 public:
  explicit SortAnyColorSystem(std::shared_ptr<const IChallengesLevelProvider> challenges)
      : challenges_(std::move(challenges)) {}

  bool Active() const override { return active_; }
  // At `LevelStarted`.
  void OnLevelStarted();

 private:
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  bool active_ = false;
};

}  // namespace Game
