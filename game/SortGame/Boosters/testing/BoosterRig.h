#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "engine/io/testing/TempDir.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortPourEvents.h"
#include "game/SortGame/Rules/AdditionalBottleParts.h"
#include "game/SortGame/Rules/SortUndoRules.h"
#include "game/SortGame/SortLevelController.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/SortGame/SortSignals.h"

namespace Game::testing {

// The sort field on the plain rules, acting at once (nothing flies unless the test says so), and
// counting what the boosters asked of it.
class TestSortLevelField final : public ISortLevelField {
 public:
  void Load(LevelContent content) {
    content_ = std::move(content);
    field_.emplace(content_.Glasses);
    covers_.emplace(*field_);
  }
  void Clear() { field_.reset(); }

  bool HasLevel() const override { return field_.has_value(); }
  const LevelContent& Content() const override { return content_; }
  const SortField& Field() const override { return *field_; }
  SortField& Field() { return *field_; }
  bool CubesMoving() const override { return cubesMoving; }
  void RevertPour(int from, int to, int cubes) override {
    SortUndoRules::Revert(*field_, UndoStep{from, to, cubes, nullptr, nullptr});
    ++reverts;
  }
  void WidenLastBottle(int slots) override { AdditionalBottleParts::Apply(*field_, {slots, {}, 0}); }
  void AddEmptyBottle(int slots) override { AdditionalBottleParts::Apply(*field_, {0, {slots}, 0}); }
  void Rebuild() override {
    field_.emplace(content_.Glasses);
    covers_.emplace(*field_);
    ++rebuilds;
  }
  CubeCovers& Covers() override { return *covers_; }
  void ShowCovers() override { ++coverShows; }

  // Last-slot sizes of the bottles, for checking extra bottles.
  std::vector<int> Capacities() const {
    std::vector<int> sizes;
    for (const BottleStack& bottle : field_->Bottles()) sizes.push_back(bottle.MaxStackSize());
    return sizes;
  }

  bool cubesMoving = false;
  int reverts = 0;
  int rebuilds = 0;
  int coverShows = 0;

 private:
  LevelContent content_;
  std::optional<SortField> field_;
  std::optional<CubeCovers> covers_;
};

// The parts every booster test shares: a signal bus with the signals they use, the sort mode current at
// a plain level, the history that records each field change as the module's chain does, a rewarded ad
// double and a preferences store of the test's own.
struct BoosterRig {
  BoosterRig() {
    DeclareAll<Flow::SwitchToSort, Flow::SwitchToMordane, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges,
               Flow::BackToDailyChallenges, SwitchingToHome, Flow::PrepareHomeWindow, Flow::InitializeHome,
               LevelStarting, LevelStarted, LevelCreated, LevelRestarting, LevelRestarted, LevelCompleting,
               LevelCompleted, DebugMoveToLevel, ClaimGift, BlockInput, ResumeInput, SortLevelViewUpdated,
               SortLevelModelUpdated, ResetSortLevelModel, AdditionalBottleUsed, ColorHintReceived, ColorHintOpened,
               ColorHintReset, SortUndoUsed, TryUseAdditionalBottle, ScoreUpdated, StageProgressGoalReached, Remind,
               StopRemind, RemindedButtonClicked>();
    levels->mode = GameMode::Sort;
    levels->levelNumber = 3;
    recording = signals->Subscribe<SortLevelViewUpdated>([this] { Record(); });
    resetting = signals->Subscribe<ResetSortLevelModel>([this] { controller->Reset(); });
  }

  template <class... Signals>
  void DeclareAll() {
    (signals->DeclareSignal<Signals>().OptionalSubscriber(), ...);
  }
  // How often the signal fires from now on.
  template <class Signal>
  std::shared_ptr<int> Count() {
    auto count = std::make_shared<int>(0);
    counters.push_back(signals->Subscribe<Signal>([count] { ++*count; }));
    return count;
  }

  // Builds the level as the module does: the field from its glasses, the history started over with its
  // first snapshot.
  void Build(std::vector<Glass> glasses, std::int32_t emptyBottles = 0, bool hidden = false) {
    LevelContent content;
    content.LevelId = "SortLevel_0003";
    content.Level = levels->levelNumber;
    content.Glasses = std::move(glasses);
    content.EmptyBottles = emptyBottles;
    content.Parameters.Hidden.IsEnabled = hidden ? 1 : 0;
    field->Load(std::move(content));
    signals->Fire<LevelCreated>();
    signals->Fire<ResetSortLevelModel>();
    Record();
  }
  // A player's pour, recorded once its cubes have landed.
  void Pour(int from, int to) {
    const SortMoveResult move = field->Field().Move(from, to, false);
    pours->Raise(SortCubesTaken{from, to, move.cubes});
    pours->Raise(SortPourFinished{});
    signals->Fire<SortLevelViewUpdated>();
  }
  void Record() {
    if (field->HasLevel()) {
      controller->Update(std::make_shared<LevelContent>(field->Field().Snapshot(levels->levelNumber)));
    }
  }
  std::vector<std::int32_t> Colors(int bottle) const {
    std::vector<std::int32_t> colors;
    for (const Glass& glass : field->Field().Snapshot(0).Glasses) {
      if (glass.Position == bottle) colors = glass.Colors;
    }
    return colors;
  }

  engine::testing::TempDir folder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore store{folder.Path() / "preferences.json", writer};
  engine::Preferences::Scope scope{store};
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<TestLevelProvider> levels = std::make_shared<TestLevelProvider>();
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();
  std::shared_ptr<SortModeConfigs> configs = std::make_shared<SortModeConfigs>();
  std::shared_ptr<SortLevelModel> model = std::make_shared<SortLevelModel>();
  std::shared_ptr<SortLevelController> controller = std::make_shared<SortLevelController>(model, levels, challenges);
  std::shared_ptr<TestSortLevelField> field = std::make_shared<TestSortLevelField>();
  std::shared_ptr<SortPourEvents> pours = std::make_shared<SortPourEvents>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::vector<engine::Subscription> counters;
  engine::Subscription recording;
  engine::Subscription resetting;
};

}  // namespace Game::testing
