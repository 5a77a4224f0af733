#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelBuilder.h"

namespace Game::testing {

// Builds a level of id "<mode>_<number>" for every number but those marked unbuildable, and records what
// it was asked for.
class TestLevelBuilder final : public ILevelBuilder {
 public:
  std::shared_ptr<Level> BuildLevel(std::int32_t levelNumber, GameMode mode) override {
    built.emplace_back(levelNumber, mode);
    if (unbuildable.contains(levelNumber)) throw std::invalid_argument("Cannot find config for a removed level");
    auto config = std::make_shared<LevelConfig>();
    config->LevelId = ToString(mode) + "_" + std::to_string(levelNumber);
    return std::make_shared<Level>(levelNumber, std::move(config), LevelAreaTemplate{"Levels/Test/" + ToString(mode)});
  }

  std::vector<std::pair<std::int32_t, GameMode>> built;
  std::set<std::int32_t> unbuildable;
};

// A challenge feature the test sets by hand.
class TestChallenges final : public IChallengesLevelProvider, public ITimeAttackLevelProvider {
 public:
  bool Active() const override { return active; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return challenge; }
  std::int32_t CurrentLevel() const override { return timeAttackLevel; }

  void Start(ChallengeLevelInfo info) {
    active = true;
    challenge = info;
  }

  bool active = false;
  std::optional<ChallengeLevelInfo> challenge;
  std::int32_t timeAttackLevel = 1;
};

}  // namespace Game::testing
