#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"
#include "game/Shared/TutorialsSystem/testing/TutorialsTestApp.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/Shared/IRouletteWindowState.h"
#include "game/SortGame/Tutorials/ISortTutorialField.h"
#include "game/SortGame/Tutorials/SortTutorialsSaver.h"

namespace Game::testing {

// A sort field of plain colour stacks: bottle i stands at x = 200 (i + 1), its near edge at y = 600 and
// its far edge at y = 1000 on the overlay canvas. Blocking and the held cube are the test's to read.
class TestTutorialField final : public ISortTutorialField {
 public:
  int BottleCount() const override { return static_cast<int>(bottles.size()); }
  Top TopOf(int bottle) const override;
  std::optional<std::int32_t> HeldColor() const override;
  void SetBlocked(int bottle, bool blocked) override;
  engine::Vector3 PointingPosition(int bottle) const override { return {200.0f * (bottle + 1), 600, 0}; }
  engine::Vector3 MarkerPosition(int bottle) const override { return {200.0f * (bottle + 1), 1000, 0}; }
  engine::UiEvent<int>& OnBottleSelected() override { return selected_; }
  engine::UiEvent<>& OnCubeTakenAway() override { return taken_; }
  engine::UiEvent<>& OnCubePutInAnotherBottle() override { return putInAnother_; }
  engine::UiEvent<>& OnCubePut() override { return put_; }

  // The player lifts the bottle's top cube, then pours it onto another bottle (which lands at once).
  void Lift(int bottle);
  void PourOnto(int bottle);

  // Colours from the bottom up.
  std::vector<std::vector<std::int32_t>> bottles;
  std::set<int> blocked;
  int held = -1;

 private:
  engine::UiEvent<int> selected_;
  engine::UiEvent<> taken_;
  engine::UiEvent<> putInAnother_;
  engine::UiEvent<> put_;
};

class TestAdditionalBottles final : public IAdditionalBottleSystem {
 public:
  int AdditionalBottlesCount() const override { return stock; }
  void SetAdditionalBottlesCount(int count) override { stock = count; }
  float AdditionalBottleUsed() const override { return 0; }
  bool HaveAdditionalBottles() const override { return stock > 0; }
  float AdBottleUsed() const override { return 0; }
  bool DEV_FreeBottles() const override { return false; }
  void SetDEV_FreeBottles(bool) override {}
  bool AbleToUseAdditionalBottle() const override { return able; }
  void TryGetAdditionalBottle() override {}
  void AddAdditionalBottles(int count) override { stock += count; }
  engine::Subscription OnAdditionalBottlesCountChanged(std::function<void(const AdditionalBottlesCountChanged&)>) override {
    return {};
  }
  engine::Subscription OnAbleToUseAdditionalBottleChanged(
      std::function<void(const AbleToUseAdditionalBottleChanged&)>) override {
    return {};
  }

  int stock = 1;
  bool able = true;
};

class TestRoulette final : public IRouletteWindowState {
 public:
  bool IsRouletteWindowOpen() const override { return open; }
  bool open = false;
};

// The sort tutorials and their loaders over the window framework, with doubles around them: the field,
// the extra-bottle stock, the HUD's extra-bottle button, the advertiser, the roulette, the quit
// notification and the game status. Every signal the tutorials fire is traced as "Name" or "Name{payload}".
class SortTutorialsApp : public TutorialsTestApp {
 public:
  explicit SortTutorialsApp(int screenWidth = 1080);
  ~SortTutorialsApp();

  // The sort level as the level flow starts it: the level number, the status and LevelStarted.
  void StartSortLevel(int level);
  // The HUD's extra-bottle button, bottom right as the sort HUD has it.
  engine::RectTransform& ExtraBottleButton() { return *button_; }

  std::shared_ptr<TestTutorialField> field = std::make_shared<TestTutorialField>();
  std::shared_ptr<TestAdditionalBottles> bottles = std::make_shared<TestAdditionalBottles>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<TestRoulette> roulette = std::make_shared<TestRoulette>();
  std::shared_ptr<TestApplicationEvents> applicationEvents = std::make_shared<TestApplicationEvents>();
  std::shared_ptr<TestGameStatus> status = std::make_shared<TestGameStatus>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<SortTutorialsSaver> saver;
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  LevelProviderParts levels;
  std::shared_ptr<LevelProvider> levelProvider;

 private:
  void BindServices();
  void PlaceHud(engine::GameObject& root);

  std::shared_ptr<Corvath::Core::Provider<SortGameWindowButtonsProvider>> buttons_ =
      std::make_shared<Corvath::Core::Provider<SortGameWindowButtonsProvider>>();
  engine::RectTransform* button_ = nullptr;
};

}  // namespace Game::testing
