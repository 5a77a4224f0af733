#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "framework/Shared/Input/testing/CountingInput.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/TutorialsSystem/HomeTutorials.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"
#include "game/Shared/TutorialsSystem/testing/TutorialsTestApp.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::testing {

// The application's quit notification, sent by the test.
class TestApplicationEvents final : public Corvath::Utils::IApplicationEventsTracker {
 public:
  SubscriptionId SubscribeApplicationPause(BoolCallback) override { return 0; }
  void UnsubscribeApplicationPause(SubscriptionId) override {}
  SubscriptionId SubscribeApplicationQuitting(Callback callback) override { return quitting_.Add(std::move(callback)); }
  void UnsubscribeApplicationQuitting(SubscriptionId id) override { quitting_.Remove(id); }
  SubscriptionId SubscribeApplicationFocus(BoolCallback) override { return 0; }
  void UnsubscribeApplicationFocus(SubscriptionId) override {}
  void Quit() const { quitting_.Invoke(); }

 private:
  Corvath::Utils::SubscriberList<Callback> quitting_;
};

class TestGameStatus final : public IGameStatusProvider {
 public:
  std::shared_ptr<const GameStatus> CurrentStatus() const override { return status_; }
  void UpdateStatusTo(const GameStatus& newStatus) override { status_ = std::make_shared<GameStatus>(newStatus); }

 protected:
  engine::DiContainer& ListenerContainer() override { throw std::logic_error("no listeners in this test"); }
  void AddListener(std::shared_ptr<GameStateChangedAction>) override {}

 private:
  std::shared_ptr<const GameStatus> status_ = std::make_shared<GameStatus>();
};

// The sort game window's pause button: an element the test places on the screen.
class TestSortGameWindowButtons final : public ISortGameWindowButtonsProvider {
 public:
  engine::RectTransform* PauseButton() const override { return pauseButton.Get(); }
  engine::WeakRef<engine::RectTransform> pauseButton;
};

// A sort pause window with its home button, from the fixture template "UI/TestSortPauseWindow".
class TestSortPauseWindow final : public PauseWindow, public ISortPauseWindow {
 public:
  engine::RectTransform* HomeButton() const override;
};

// The home-screen tutorials over the window framework, with doubles around them: a fixture home window
// (sort button, carousel with a challenges tab), a sort pause window, the sort game window's pause button,
// play input, the quit notification, the game status and the level provider. Every signal the tutorials
// fire is traced as "Name" or "Name{payload}".
class HomeTutorialsApp : public TutorialsTestApp {
 public:
  // On a portrait screen of the given width (9:16); the screen size goes back afterwards.
  explicit HomeTutorialsApp(int screenWidth = 1080);
  ~HomeTutorialsApp();

  Corvath::Core::testing::TestApp& App() { return app_; }

  // The home window as the game has it: open on the Global root from the start, shown on the home page and
  // hidden while a mode is played.
  Corvath::Ui::Window& OpenHome(bool shown = true);
  // The sort game window's pause button at the top right, as the sort mode shows it.
  engine::RectTransform& ShowPauseButton();
  TestSortPauseWindow& OpenPauseWindow();
  // See testing::ShotIfAsked.
  void ShotIfAsked(const std::string& name) { testing::ShotIfAsked(app_.Engine().GetWorld(), name); }

  std::shared_ptr<VelloricGames::Input::testing::CountingInput> input =
      std::make_shared<VelloricGames::Input::testing::CountingInput>();
  std::shared_ptr<TestApplicationEvents> applicationEvents = std::make_shared<TestApplicationEvents>();
  std::shared_ptr<TestGameStatus> status = std::make_shared<TestGameStatus>();
  // The sort mode shows its banner when the tutorial starts.
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser = [] {
    auto advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
    advertiser->bannerVisible = true;
    return advertiser;
  }();
  std::shared_ptr<TestSortGameWindowButtons> sortButtons = std::make_shared<TestSortGameWindowButtons>();
  // The tutorial record's save requests.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<MordaneTutorialsDataSaver> saver;
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  LevelProviderParts levels;
  std::shared_ptr<LevelProvider> levelProvider;

 private:
  void BindServices();

  engine::GameObject* globalRoot_ = nullptr;
};

}  // namespace Game::testing
