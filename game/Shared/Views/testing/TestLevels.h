#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/ILevelProvider.h"

namespace Game::testing {

// A level provider that answers what the test sets: the mode, the level number and whether it is a
// tutorial level.
class TestLevels final : public ILevelProvider {
 public:
  std::int32_t CurrentLevelNumber() override { return number; }
  std::shared_ptr<Level> CurrentLevel() const override { return nullptr; }
  void MoveToNext() override { ++number; }
  void MoveTo(std::int32_t levelNumber) override { number = levelNumber; }
  std::shared_ptr<Level> GetLevelByNumber(std::int32_t) override { return nullptr; }
  bool IsTutorialLevel() override { return tutorial; }
  std::int32_t TutorialLevelsCount() const override { return 0; }
  GameMode CurrentMode() const override { return mode; }
  std::int32_t MordaneAttemptsCount() const override { return 0; }
  void SetMordaneAttemptsCount(std::int32_t) override {}
  std::int32_t SortAttemptsCount() const override { return 0; }
  void SetSortAttemptsCount(std::int32_t) override {}
  std::int32_t CurrentSessionPlayedLevelsCount() const override { return 0; }

  GameMode mode = GameMode::Mordane;
  std::int32_t number = 1;
  bool tutorial = false;
};

}  // namespace Game::testing
