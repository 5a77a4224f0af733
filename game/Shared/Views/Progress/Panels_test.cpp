// The level-end panels over test services: the numbers they show and when they pay.

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/UiTemplateTypes.h"
#include "game/Shared/Views/Progress/ProgressTemplates.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Shared/Views/Progress/CoinsPanel.h"
#include "game/Shared/Views/Progress/RankPanel.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

// Gives each test its own engine and moves animations on by stepping it in frames or seconds. Make
// puts a component of the wanted type on a new object; Bar also keeps its fill image so that tests
// can read what is drawn.
class PanelsTest : public ::testing::Test {
 protected:
  template <class T>
  T& Make(const std::string& name) {
    return engine::RectTransform::CreateObject(name).AddComponent<T>();
  }
  engine::Text& Label(const std::string& name) { return Make<engine::Text>(name); }
  BaseProgressBar& Bar() {
    BaseProgressBar& bar = Make<BaseProgressBar>("Bar");
    line_ = &bar.GetGameObject().AddComponent<engine::Image>();
    line_->SetType(engine::Image::Type::Filled);
    bar.SetProgressLine(line_);
    return bar;
  }

  engine::testing::TestEngine engine_;
  // Belongs to the newest bar: another call to Bar replaces it.
  engine::Image* line_ = nullptr;
};

TEST_F(PanelsTest, ABarDrawsItsViewValueAndTellsWhenItReachesItsTargetAndFills) {
  BaseProgressBar& bar = Bar();
  int reached = 0;
  int fulfilled = 0;
  bar.OnTargetValueReached().AddListener([&] { ++reached; });
  bar.OnProgressFulfilled().AddListener([&] { ++fulfilled; });
  bar.SetCurrentProgressTo(0);  // the remembered target starts at 0
  // An empty bar still shows a sliver. The view runs from 0.07 to 1, so progress 0.5 is drawn as
  // 0.07 + 0.5 * 0.93 = 0.535.
  EXPECT_FLOAT_EQ(line_->FillAmount(), 0.07f);
  EXPECT_EQ(reached, 1);
  // The target is still 0, so setting 0.5 directly does not count as reaching it.
  bar.SetCurrentProgressTo(0.5f);
  EXPECT_FLOAT_EQ(line_->FillAmount(), 0.535f);

  bar.UpdateProgressTo(0.9f);
  engine_.Frames(3);
  bar.UpdateProgressTo(1.2f);  // the first animation stops; only the newest target counts
  engine_.Seconds(1);
  EXPECT_FLOAT_EQ(line_->FillAmount(), 1);
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 1.2f);
  // One from the start at 0 and one from the arrival at 1.2; the abandoned run to 0.9 adds none.
  EXPECT_EQ(reached, 2);
  // The drawn value is full from progress 1 on, so several steps on the way to 1.2 can each report
  // it.
  EXPECT_GE(fulfilled, 1);
}

// Level 15 is now current, so 14 is the one just completed. The stage's icons cover 10 to 19, the
// bar starts at 0.4, and UpdateView moves it on to 0.5.
TEST_F(PanelsTest, TheStagedPanelShowsTheStagesLevelsAndMovesItsBar) {
  auto levels = std::make_shared<testing::TestLevelProvider>();
  levels->levelNumber = 15;
  auto system = std::make_shared<testing::TestStagedProgressSystem>();
  engine::testing::TempDir folder;
  // The icon template is written to a temporary folder, so the test does not depend on packaged
  // data. The checkMark and levelNumberText values name the template's two children.
  folder.Write("UI/Icon.json", R"({"name": "Icon", "transform": {"type": "RectTransform"},
      "components": [{"type": "StagedLevelIcon", "checkMark": "Check", "levelNumberText": "Number"}],
      "children": [{"name": "Check", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                   {"name": "Number", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]})");
  engine::ResourceStore resources(folder.Path());
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  RegisterProgressTemplates(registry);
  engine::TemplateStore templates(resources, registry);
  StagedProgressPanel& panel = Make<StagedProgressPanel>("Staged");
  StagePointsBar& points = Make<StagePointsBar>("Points");
  BaseProgressBar& bar = Bar();
  panel.SetParts({.progressBar = &bar, .pointsBar = &points});
  panel.Inject(levels, std::make_shared<StagedProgressBarSettings>(StagedProgressBarSettings{"UI/Icon"}), templates);
  engine_.Frame();

  panel.InitializeAfterLevelCompleted(system);
  EXPECT_EQ(panel.Stage().FirstIconLevel(), 10);
  EXPECT_EQ(panel.Stage().LastIconLevel(), 19);
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.4f);
  ASSERT_EQ(points.StagedLevelIcons().size(), 10u);
  int reached = 0;
  for (auto& icon : points.StagedLevelIcons()) {
    const bool checked = icon->GetTransform().Find("Check")->GetGameObject().ActiveSelf();
    // Levels 10 to 14 are checked, which makes the five counted below.
    EXPECT_EQ(checked, icon->LevelNumber() <= 14) << icon->LevelNumber();
    reached += checked ? 1 : 0;
  }
  EXPECT_EQ(reached, 5);
  panel.UpdateView();
  engine_.Seconds(1);
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.5f);
  // The icon of the level just completed takes the current look once the bar arrives.
  EXPECT_TRUE(points.StagedLevelIcons()[4]->GetTransform().Find("Number")->GetGameObject().ActiveSelf());
  // Index 4 is level 10 + 4 = 14, whose check mark gives way to its number.
  EXPECT_FALSE(points.StagedLevelIcons()[4]->GetTransform().Find("Check")->GetGameObject().ActiveSelf());

  // A stage of no length: a full bar, not NaN.
  system->lastReached = system->goal = 20;
  panel.InitializeAfterLevelCompleted(system);
  EXPECT_FLOAT_EQ(line_->FillAmount(), 1);
}

// The service already reports rank 3, yet the panel must first show the rank left behind, 2, with
// that rank's 70 of 100. The animation then fills the old goal, and the new state appears when it
// is asked for.
TEST_F(PanelsTest, TheRankPanelAfterARankUpFillsTheOldRanksBarAndCountsToItsGoal) {
  auto rank = std::make_shared<testing::TestRankSystem>();
  rank->rank = 3;
  RankPanel& panel = Make<RankPanel>("Rank");
  engine::Text& rankText = Label("RankText");
  engine::Text& progressText = Label("Progress");
  auto& progress = progressText.GetGameObject().AddComponent<AnimatedIntProgress>();
  progress.Configure(&progressText, 0.3f, engine::Ease::Linear);
  BaseProgressBar& bar = Bar();
  panel.SetParts({.rankText = &rankText, .animatedIntProgress = &progress, .rankProgressBar = &bar});
  panel.Inject(rank, nullptr, nullptr);

  const RankUpdated update{.Rank = 3, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30};
  panel.InitViewAfterRankUp(update);
  panel.SetRankProgressText(70, 100);
  EXPECT_EQ(rankText.GetText(), "2");
  EXPECT_EQ(progressText.GetText(), "70/100");
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.7f);
  panel.UpdateViewAfterRankUp(update);
  engine_.Seconds(1.5);
  EXPECT_EQ(progressText.GetText(), "100/100");
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 1);

  // The new rank's own progress, which the next call shows in place of the old 100/100.
  rank->progress = 40;
  rank->goal = 150;
  panel.UpdateViewToCurrentRankState();
  EXPECT_EQ(rankText.GetText(), "3");
  EXPECT_EQ(progressText.GetText(), "40/150");
}

// The parts leave out the fader and the coin flight, so those steps are skipped and the payment
// still happens. A reward of 0 is applied too, and each UpdateCoins call applies it once.
TEST_F(PanelsTest, TheCoinsPanelCountsUpThenPaysOnceEvenNothing) {
  auto reward = std::make_shared<testing::TestLevelReward>();
  reward->reward = 0;
  StandardLevelCoinsPanel& panel = Make<StandardLevelCoinsPanel>("Coins");
  engine::Text& coinsText = Label("CoinsText");
  auto& count = coinsText.GetGameObject().AddComponent<TextNumberIncreaseAnimation>();
  count.Configure(&coinsText, 0.3f, engine::Ease::Linear);
  panel.SetParts({.coinsText = &count});
  panel.Inject(reward);
  // The sequence plays without the caller keeping it.
  panel.UpdateCoins();
  engine_.Seconds(1);
  EXPECT_EQ(coinsText.GetText(), "0");
  EXPECT_EQ(reward->applied, 1);

  reward->reward = 25;
  panel.UpdateCoins();
  // Two frames fall within the 0.3 s count, so the second payment must still be pending.
  engine_.Frames(2);
  EXPECT_EQ(reward->applied, 1);  // paid after the count
  engine_.Seconds(1);
  EXPECT_EQ(coinsText.GetText(), "25");
  EXPECT_EQ(reward->applied, 2);
}

// Counts its starts, and is a component so that it can sit on an object like the panel's other
// parts.
class RecordingInfoLoader final : public engine::Component, public IChampionshipInfoLoader {
 public:
  void StartLoader() override { ++started; }
  int started = 0;
};

// Active unless the test says otherwise.
class TestChampionshipBar final : public IChampionshipBar {
 public:
  bool IsBarActive() const override { return active; }
  bool active = true;
};

// An active championship bar makes the panel fade to 0 and start the loader after its pause. With
// an inactive one the panel stays at full alpha and the loader is left alone.
TEST_F(PanelsTest, TheStagedPanelGivesWayToTheChampionshipBarOnlyWhileThatBarIsActive) {
  for (const bool active : {true, false}) {
    auto levels = std::make_shared<testing::TestLevelProvider>();
    levels->levelNumber = 15;
    auto championship = std::make_shared<TestChampionshipBar>();
    championship->active = active;
    // Nothing is written to this folder: the parts include no points bar, so no icon template is
    // needed.
    engine::testing::TempDir folder;
    engine::ResourceStore resources(folder.Path());
    engine::ComponentRegistry registry;
    engine::TemplateStore templates(resources, registry);
    StagedProgressPanel& panel = Make<StagedProgressPanel>("Staged");
    auto& fader = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& loader = Make<RecordingInfoLoader>("Loader");
    panel.SetParts({.progressBar = &Bar(), .progressPanelFader = &fader, .hideDelay = 0.5f, .infoLoader = &loader});
    panel.Inject(levels, std::make_shared<StagedProgressBarSettings>(), templates, {championship});
    engine_.Frame();

    panel.InitializeAfterLevelCompleted(std::make_shared<testing::TestStagedProgressSystem>());
    panel.UpdateView();
    engine_.Seconds(0.9);  // the bar arrived; the panel waits its pause
    EXPECT_EQ(loader.started, 0);
    engine_.Seconds(1);  // then it fades out and the loader starts
    EXPECT_EQ(loader.started, active ? 1 : 0) << active;
    EXPECT_FLOAT_EQ(fader.Alpha(), active ? 0 : 1) << active;
  }
}

}  // namespace
}  // namespace Game
