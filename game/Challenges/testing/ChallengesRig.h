/*
 * Builds the challenge services for tests, wired to one another over one signal bus and one
 * detached save. The level and scene fakes answer from public maps and flags, so a test sets
 * those, calls Configure for the challenge data and then drives the services. The constructor
 * makes the set-up calls, but loading the challenges is left to the test.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/SceneController.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengeStarsStatus.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::testing {

// Level ids of a mode mapped to their numbers; any other id is absent.
class TestShapesLevels final : public Shapes::IMordaneLevelLoadingService {
 public:
  std::string GetLevelId(int) const override { return {}; }
  // An unknown id gives 0 here but -1 in TestSortLevels, so the two fakes differ in a test of
  // absent levels.
  int GetLevelNumber(const std::string& id) const override {
    const auto found = numbers.find(id);
    return found == numbers.end() ? 0 : found->second;
  }
  const Shapes::MordaneLevelsOrder& LevelsOrder() const override { return order; }

  std::map<std::string, int> numbers;
  Shapes::MordaneLevelsOrder order;
};

// Level numbers come from the map, with -1 for an absent id. The content is always null, so this
// fake serves only code that needs no loaded level.
class TestSortLevels final : public ISortLevelLoadingService {
 public:
  std::shared_ptr<LevelContent> LoadLevelContent(const std::string&) override { return nullptr; }
  int GetLevelNumber(const std::string& id) const override {
    const auto found = numbers.find(id);
    return found == numbers.end() ? -1 : found->second;
  }

  std::map<std::string, int> numbers;
};

// Both flags start false, meaning neither scene. A test sets them directly on the object that the
// rig hands to the provider.
class TestScenes final : public Flow::ISceneController {
 public:
  bool IsSort() const override { return sort; }
  bool IsMordane() const override { return mordane; }
  bool sort = false;
  bool mordane = false;
};

// The challenges' services over a test configuration, a detached save and the test level provider.
struct ChallengesRig {
  ChallengesRig() {
    // The signals are declared first, before the services on this bus are prepared.
    signals->DeclareSignal<SwitchToChallenges>();
    signals->DeclareSignal<SwitchFromChallenges>();
    signals->DeclareSignal<ChallengeStarting>();
    signals->DeclareSignal<ChallengeStarted>();
    signals->DeclareSignal<PrepareChallengeLevel>();
    signals->DeclareSignal<LevelStarting>();
    levels->PrepareInitial();
    saver->PrepareInitial();
    provider->Initialize();
  }

  // A pool record of the mode, replaying the level id, under a moves limit.
  static ChallengeConfig Record(std::string id, GameMode mode = GameMode::Sort, std::string levelId = "") {
    ChallengeConfig config;
    config.ChallengeLevelId = std::move(id);
    config.Mode = mode;
    config.ModeLevelId = std::move(levelId);
    // The rule's mode stays Sort whatever `mode` is; a test that needs another sets it on the
    // returned record.
    config.OpenRule.Mode = ChallengeRuleMode::Sort;
    return config;
  }
  // Challenges named "c1".."cN" with one unlock rule of the step.
  void Configure(int count, int step = 5) {
    for (int i = 1; i <= count; ++i) {
      const std::string id = "c" + std::to_string(i);
      // The same id goes into the pool and the main order, so each id added to the order has its
      // record: Configure(2) puts c1 and c2 in both.
      configs->ChallengesLevels.levels.push_back(Record(id));
      configs->ChallengeLevelsOrder.Main.push_back(id);
    }
    // The rules are replaced while the lists above grow, so a second call would add c1 again but
    // still leave one rule.
    configs->ChallengesUnlockStep.UnlockRules = {{{1, 1000}, step}};
  }
  // Valid only once the loader has filled its data, which the constructor does not ask for.
  const ChallengeConfig& Loaded(std::size_t index) const { return *loader->ChallengesData().at(index).Config; }

  // Members are initialised in declaration order, and each service takes ones declared above it:
  // saves needs scheduler, saver needs provider, loader needs saver. Moving one above what it uses
  // would read a member not yet constructed.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<Corvath::Saves::SaveableServices> saves = Corvath::Saves::testing::DetachedServices(scheduler);
  LevelProviderParts parts;
  // Taken from `parts` rather than made anew, so both names mean one bus.
  std::shared_ptr<engine::SignalBus> signals = parts.signals;
  std::shared_ptr<LevelProvider> levels = parts.Make(saves);
  std::shared_ptr<ChallengeConfigs> configs = std::make_shared<ChallengeConfigs>();
  std::shared_ptr<TestShapesLevels> shapesLevels = std::make_shared<TestShapesLevels>();
  std::shared_ptr<TestSortLevels> sortLevels = std::make_shared<TestSortLevels>();
  std::shared_ptr<TestScenes> scenes = std::make_shared<TestScenes>();
  std::shared_ptr<ChallengesLevelProvider> provider = std::make_shared<ChallengesLevelProvider>(signals, scenes);
  std::shared_ptr<ChallengeStarsStatus> stars = std::make_shared<ChallengeStarsStatus>();
  std::shared_ptr<ChallengesSaver> saver = std::make_shared<ChallengesSaver>(saves, provider, stars, configs);
  std::shared_ptr<ChallengeLevelsLoader> loader = std::make_shared<ChallengeLevelsLoader>(
      configs, std::make_shared<ChallengesLevelLoadingService>(configs, shapesLevels, sortLevels),
      std::make_shared<ChallengesRewardsCalculatingService>(configs, saver));
  std::shared_ptr<ChallengeAvailabilityChecker> availability =
      std::make_shared<ChallengeAvailabilityChecker>(levels, saver, loader, parts.challenges);
};

}  // namespace Game::testing
