/*
 * Implements four shell interfaces over plain public fields: a test writes a field, and the code
 * under test reads it through the interface. Calls that change state write to the same fields, so
 * the test can check the outcome there. Nothing is saved, and the classes do not depend on each
 * other.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Rank/RankSystem.h"

// Stand-ins for the shell's services in the window and panel tests: each answers what the test sets.
namespace Game::testing {

// Both level getters return null, so this suits code that needs the level's number, mode or
// attempt counts but not the level itself.
class TestLevelProvider final : public ILevelProvider {
 public:
  std::int32_t CurrentLevelNumber() override { return levelNumber; }
  std::shared_ptr<Level> CurrentLevel() const override { return nullptr; }
  void MoveToNext() override { ++levelNumber; }
  void MoveTo(std::int32_t number) override { levelNumber = number; }
  std::shared_ptr<Level> GetLevelByNumber(std::int32_t) override { return nullptr; }
  bool IsTutorialLevel() override { return tutorial; }
  std::int32_t TutorialLevelsCount() const override { return 0; }
  GameMode CurrentMode() const override { return mode; }
  std::int32_t MordaneAttemptsCount() const override { return mordaneAttempts; }
  void SetMordaneAttemptsCount(std::int32_t count) override { mordaneAttempts = count; }
  std::int32_t SortAttemptsCount() const override { return sortAttempts; }
  void SetSortAttemptsCount(std::int32_t count) override { sortAttempts = count; }
  std::int32_t CurrentSessionPlayedLevelsCount() const override { return 0; }

  std::int32_t levelNumber = 2;
  GameMode mode = GameMode::Mordane;
  bool tutorial = false;
  std::int32_t mordaneAttempts = 0;
  std::int32_t sortAttempts = 0;
};

// Rank and progress are independent here: with progress 90 and goal 100, adding 20 points gives
// 110 and leaves rank, goal and previous as they were. A test that needs a rank change sets those
// fields itself.
class TestRankSystem final : public IRankSystem {
 public:
  bool IsActive() const override { return active; }
  std::int32_t CurrentRankLevel() const override { return rank; }
  std::int32_t CurrentRankProgress() const override { return progress; }
  std::int32_t CurrentRankProgressGoal() const override { return goal; }
  std::int32_t PreviousRankProgress() const override { return previous; }
  void UpRankProgress(std::int32_t points) override { progress += points; }

  bool active = true;
  std::int32_t rank = 1;
  std::int32_t progress = 0;
  std::int32_t goal = 100;
  std::int32_t previous = 0;
};

// A level reward that counts what it pays.
class TestLevelReward final : public IStandardLevelReward {
 public:
  std::int32_t Reward() const override { return reward; }
  Game::CoinSource CoinSource() const override { return Game::CoinSource::LevelCompletion; }
  bool Applied() const override { return applied > 0; }
  // Counts as calculated from the start, so Calculate need not run before Apply.
  bool Calculated() const override { return true; }
  const std::string& AdditionalSourceInfo() const override { return info_; }
  // Does not stop a second payment but records it: two calls with the starting reward of 30 leave
  // applied at 2 and paid at 60.
  void Apply() override {
    ++applied;
    paid += reward;
  }
  std::int32_t Calculate() override { return reward; }
  void NotApply() override {}
  // After an Apply the extra is paid at once; before it, the extra only raises the reward that
  // Apply will pay. Either way, 30 increased by 20 and applied once ends with paid at 50.
  void Increase(std::int32_t value) override {
    reward += value;
    if (applied > 0) paid += value;
  }

  std::int32_t reward = 30;
  int applied = 0;
  std::int32_t paid = 0;

 private:
  // Backs the reference that AdditionalSourceInfo returns, which must outlive the call.
  std::string info_;
};

// The starting values describe neighbouring stages, 0 to 10 and then 10 to 20, so the previous
// goal equals the last one reached. Nothing enforces this when a test changes one of them.
class TestStagedProgressSystem final : public IStagedProgressSystem {
 public:
  int CurrentLastReachedGoal() const override { return lastReached; }
  int CurrentGoal() const override { return goal; }
  int PreviousLastReachedGoal() const override { return previousLastReached; }
  int PreviousGoal() const override { return previousGoal; }

  int lastReached = 10;
  int goal = 20;
  int previousLastReached = 0;
  int previousGoal = 10;
};

}  // namespace Game::testing
