/*
 * Gives the daily event's level check its few inputs through a small interface, whose
 * implementation forwards to the game's level and status providers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/LevelProvider.h"

namespace Game {

// What the daily event's level gate reads: the level numbers of the two modes and of the time attack, and
// whether the game is still in its first status.
class IDailyEventLevels {
 public:
  // Lets an implementation be destroyed correctly through a pointer to the interface.
  virtual ~IDailyEventLevels() = default;
  virtual std::int32_t ShapesLevel() const = 0;
  virtual std::int32_t SortLevel() const = 0;
  virtual std::int32_t TimeAttackLevel() const = 0;
  virtual bool IsInitialStatus() const = 0;
};

// Stores no level itself: each call asks its provider again. The shared pointers keep the
// providers alive, and they are used without null checks, so all three must be set.
class DailyEventLevels final : public IDailyEventLevels {
 public:
  using Inject = engine::Constructor<std::shared_ptr<LevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>,
                                     std::shared_ptr<IGameStatusProvider>>;
  // The parameters follow the types and order of the Inject list above; change both together.
  DailyEventLevels(std::shared_ptr<LevelProvider> levels, std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                   std::shared_ptr<IGameStatusProvider> status)
      : levels_(std::move(levels)), timeAttack_(std::move(timeAttack)), status_(std::move(status)) {}

  std::int32_t ShapesLevel() const override { return levels_->CurrentMordaneLevelNumber().Get(); }
  std::int32_t SortLevel() const override { return levels_->CurrentSortLevelNumber().Get(); }
  std::int32_t TimeAttackLevel() const override { return timeAttack_->CurrentLevel(); }
  // The status is dereferenced directly, so the provider must have one by the time this is called.
  bool IsInitialStatus() const override { return status_->CurrentStatus()->State == GameState::Initial; }

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<IGameStatusProvider> status_;
};

}  // namespace Game
