#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelBuilder.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ShellSignals.h"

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

// What a level provider needs besides its saves: the signal bus with the signals it follows, a test
// builder and a test challenge feature.
struct LevelProviderParts {
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<TestLevelBuilder> builder = std::make_shared<TestLevelBuilder>();
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();

  LevelProviderParts() {
    signals->DeclareSignal<Flow::SwitchToMordane>();
    signals->DeclareSignal<Flow::SwitchToSort>();
    signals->DeclareSignal<LevelCompleted>();
  }
  // Initialised, so enrolled with the saves and following its signals.
  std::shared_ptr<LevelProvider> Make(std::shared_ptr<Corvath::Saves::SaveableServices> saves) {
    auto provider = std::make_shared<LevelProvider>(std::move(saves), builder, signals, challenges, challenges);
    provider->Initialize();
    return provider;
  }
};

}  // namespace Game::testing
