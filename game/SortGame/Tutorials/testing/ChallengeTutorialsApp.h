#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Shared/Input/testing/CountingInput.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Challenges/IChallengeTutorialServices.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"
#include "game/Shared/TutorialsSystem/testing/TutorialsTestApp.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Tutorials/ChallengeLevelLimits.h"
#include "game/SortGame/Tutorials/ChallengesTutorial.h"
#include "game/SortGame/Tutorials/testing/SortTutorialsApp.h"

namespace Game::testing {

// The challenges record, set by the test.
class TestChallengeSaves final : public IChallengesSaver {
 public:
  std::vector<ChallengeSaveData>& Challenges() override { return saves; }
  void SaveLastExistedSaveChallenge() override {}
  std::vector<ChallengeSaveData> saves;
};

// The configured challenges and whether the player may buy one, set by the test.
class TestChallengeConfigs final : public IChallengeLevelsLoader, public IChallengeAvailabilityChecker {
 public:
  void Load() override {}
  std::vector<ChallengeLevelInfo> Challenges() const override { return configured; }
  bool IsChallengeAvailable(const ChallengeLevelInfo& challenge) const override {
    asked.push_back(challenge.LevelNumber);
    return available;
  }

  std::vector<ChallengeLevelInfo> configured{{.LevelNumber = 2}, {.LevelNumber = 1}};
  bool available = true;
  mutable std::vector<std::int32_t> asked;
};

class TestLevelLimits final : public IChallengeLevelLimits {
 public:
  bool IsSortLevelLimitedByTime() const override { return time; }
  bool IsSortLevelLimitedByMoves() const override { return moves; }
  bool time = false;
  bool moves = false;
};

// The challenge tutorials as their installer binds them, over the window framework, with doubles around
// them: the sort field, the challenge feature and its records, the sort level's limits, play input, the
// quit notification and a home window whose first challenge card carries the buy and play markers. The
// challenges feature's signals are declared here, as that feature will. Every signal the tutorials fire
// is traced as "Name" or "Name{payload}".
class ChallengeTutorialsApp : public TutorialsTestApp {
 public:
  // The buy and play markers' centres on the 1080 x 1920 reference canvas (pixels from the bottom left).
  static constexpr float BuyX = 740, BuyY = 960, PlayX = 340, PlayY = 960;

  explicit ChallengeTutorialsApp(int screenWidth = 1080);
  ~ChallengeTutorialsApp();

  void Frame() { app_.Engine().Frame(); }

  // The level flow's start of a level: a sort level, or the challenge given, then LevelStarted.
  void StartSortLevel(int level);
  void StartChallenge(ChallengeLevelInfo challenge);
  // The level is laid out: LevelCreated, and the explanations' delay.
  void CreateLevel();
  // The limit explanation's window closes; a window it lets open starts in the next frame.
  void CloseExplanation() {
    signals_->Fire<ChallengesTutorialWindowClosed>();
    Frame();
  }
  // The scene component of the explanations, placed as a game scene's template would.
  ChallengesTutorial& PlaceChallengesTutorial();
  // The home window open on the Global root, the challenges page with its cards shown.
  void OpenHome();
  // The first card's markers switched off, as on a page that has not built them.
  void HideMarkers();
  void TouchScreen() { input->OnPointerDown().Invoke(engine::Vector2{10, 10}); }
  // A preference entry's stored text, "" when absent.
  static std::string Stored(const std::string& key);
  void ShotIfAsked(const std::string& name) { testing::ShotIfAsked(app_.Engine().GetWorld(), name); }

  std::shared_ptr<TestTutorialField> field = std::make_shared<TestTutorialField>();
  std::shared_ptr<TestChallengeSaves> saves = std::make_shared<TestChallengeSaves>();
  std::shared_ptr<TestChallengeConfigs> challengeConfigs = std::make_shared<TestChallengeConfigs>();
  std::shared_ptr<TestLevelLimits> limits = std::make_shared<TestLevelLimits>();
  std::shared_ptr<VelloricGames::Input::testing::CountingInput> input =
      std::make_shared<VelloricGames::Input::testing::CountingInput>();
  std::shared_ptr<TestApplicationEvents> applicationEvents = std::make_shared<TestApplicationEvents>();
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  LevelProviderParts levels;
  std::shared_ptr<LevelProvider> levelProvider;

 private:
  void BindServices();
  void TracePayloads();
};

}  // namespace Game::testing
