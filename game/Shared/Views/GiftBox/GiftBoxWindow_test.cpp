// The level-end gift box window as the level-end command opens and drives it.

#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Text.h"
#include "game/Ads/LevelEndMrec.h"
#include "game/Shared/Challenges/IChallengeWindows.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Views/testing/ChampionshipInfoLoaderStandIn.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestWallet.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Answers LevelCompleted at every call: UpdateStatusTo and AddListener do nothing, so no signal
// can move the state during a test. ListenerContainer throws, so code that reaches for it fails
// loudly instead of running on.
class TestStatus final : public IGameStatusProvider {
 public:
  std::shared_ptr<const GameStatus> CurrentStatus() const override { return status_; }
  void UpdateStatusTo(const GameStatus&) override {}
  engine::DiContainer& ListenerContainer() override { throw std::logic_error("unused"); }
  void AddListener(std::shared_ptr<GameStateChangedAction>) override {}

 private:
  std::shared_ptr<const GameStatus> status_ = std::make_shared<GameStatus>(GameStatus{GameState::LevelCompleted});
};

// CurrentChallenge stays empty whatever active says, so a test that flips active tries only the
// choice between challenge and plain play, with no challenge details behind it.
class NoChallenges final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return active; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return std::nullopt; }
  bool active = false;
};

// Records the challenge windows the level end asks for.
class TestChallengeWindows final : public IChallengeWindows {
 public:
  // The entry tells the two requests apart: false records "Completed" and true "CompletedMrec".
  // The returned reference is to this double's own member, so it is valid only as long as the
  // double is.
  Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) override {
    opened.push_back(withMrec ? "CompletedMrec" : "Completed");
    return window;
  }
  void OpenProgressWindow() override { opened.push_back("Progress"); }
  void OpenPauseWindow() override { opened.push_back("Pause"); }
  std::vector<std::string> opened;
  Corvath::Ui::Window window;
};

// Puts together the container that the level-end command resolves from, with doubles for levels,
// rank, reward and challenges. A test queues boxes with Pending, runs the command, moves the
// engine's clock forward and then reads claimed_, recordBoxes_, reward_ and the app's trace.
class GiftBoxWindowTest : public ::testing::Test {
 protected:
  GiftBoxWindowTest() {
    engine::DiContainer& c = app_.Container();
    // The signals are declared first, ahead of the status objects' Initialize and the Trace and
    // Subscribe calls at the end of this constructor.
    app_.Declare<ClaimGiftBox>();
    app_.Declare<PrepareGiftBox>();
    app_.Declare<GiftBoxStatusUpdated>();
    app_.Declare<ClaimGift>();
    app_.Declare<GiveGiftAnimationStart>();
    app_.Declare<GiftBoxWindowOpening>();
    app_.Declare<GiftBoxWindowClosing>();
    app_.Declare<GiftBoxWindowAnimationSequenceFinished>();
    app_.Declare<ShowRateUs>();
    app_.Declare<RankUpdated>();
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<IRankSystem>().FromInstance(rank_);
    c.Bind<StagedProgressSystems>().AsSingle();
    c.Bind<IStandardLevelReward>().FromInstance(reward_);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(std::make_shared<testing::TestWallet>());
    c.Bind<RankShieldVariants>().FromInstance(std::make_shared<RankShieldVariants>());
    c.Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    c.Bind<StagedProgressBarSettings>().FromInstance(std::make_shared<StagedProgressBarSettings>());
    c.Bind<GiftViewsVariants>().FromInstance(std::make_shared<GiftViewsVariants>());
    c.Bind<IGameStatusProvider>().FromInstance(std::make_shared<TestStatus>());
    c.Bind<IChallengesLevelProvider>().FromInstance(challenges_);
    c.Bind<IChallengeWindows>().FromInstance(challengeWindows_);
    c.Bind<GiftBoxStatus>().AsSingle();
    c.Bind<RankUpdateStatus>().AsSingle();
    c.Bind<MrecWindowsCounter>().AsSingle();
    c.Bind<Ads::ShowMRecCommand>().AsSingle();
    c.Bind<Ads::HideBannerCommand>().AsSingle();
    c.Bind<ILevelEndMrec>().To<Ads::LevelEndMrec>().AsSingle();
    // The binding is AsSingle, so this is the same object that the command and the window are
    // given, and a test can read what they changed in it.
    status_ = c.Resolve<GiftBoxStatus>();
    status_->Initialize();
    // The status works on the fixture's own vector from here on, which lets a test look at the
    // pending boxes directly, even after the window is gone.
    status_->ShareGiftBoxes(recordBoxes_);
    c.Resolve<RankUpdateStatus>()->Initialize();
    app_.Trace<LevelCompleted>("LevelCompleted");
    // Gifts are kept in the order they are granted, so an ElementsAre check on claimed_ covers the
    // order and also catches a gift granted twice.
    app_.Subscribe<ClaimGift>([this](const ClaimGift& gift) { claimed_.push_back(gift.Gift); });
  }

  // Goes through the signal instead of writing to recordBoxes_. Call it before RunLevelEnd,
  // because the command picks its window by what is pending at that moment.
  void Pending(GiftSource source, std::vector<GiftType> gifts) { app_.Signals().Fire(PrepareGiftBox{source, gifts}); }
  // Makes a fresh command for each level end, so what carries over from one to the next lives in
  // the container's shared objects. The frame lets the engine take up the new window before a test
  // looks at it.
  void RunLevelEnd() {
    auto command = app_.Container().Instantiate<OpenLevelCompletedOrGiftBoxWindowCommand>();
    command->Execute();
    app_.Engine().Frame();
  }
  // Throws when the command opened something else, so a test never goes on with a null window. The
  // challenge test also uses the absence of that throw as its check.
  GiftBoxWindow& OpenLevelEnd() {
    RunLevelEnd();
    GiftBoxWindow* window = app_.Windows().FindWindow<GiftBoxWindow>();
    if (window == nullptr) throw std::logic_error("no gift box window");
    return *window;
  }
  // The path and the component are not checked, so a path must name an object with a button in the
  // window's layout.
  engine::Button& ButtonAt(const GiftBoxWindow& window, const std::string& path) {
    return *window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>();
  }
  bool Closed() { return app_.Windows().FindWindow<GiftBoxWindow>() == nullptr; }

  // This has to stay declared ahead of app_: members are destroyed in reverse order, so the app
  // goes first, while the list still exists.
  std::vector<GiftBoxModel> recordBoxes_;  // the saved list; it outlives the windows
  testing::WindowTestApp app_{
      {"UI/GiftBoxWindow", "UI/GiftBoxWindowMrec", "UI/LevelCompletedWindow", "UI/LevelCompletedWindowMrec",
       "Animations/GiftBox"}};
  // Member initialisers run before the constructor's body, so these doubles already exist when it
  // binds them, although they are declared below it.
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<testing::TestRankSystem> rank_ = std::make_shared<testing::TestRankSystem>();
  std::shared_ptr<testing::TestLevelReward> reward_ = std::make_shared<testing::TestLevelReward>();
  std::shared_ptr<GiftBoxStatus> status_;
  std::vector<GiftType> claimed_;
  std::shared_ptr<NoChallenges> challenges_ = std::make_shared<NoChallenges>();
  std::shared_ptr<TestChallengeWindows> challengeWindows_ = std::make_shared<TestChallengeWindows>();
};

// The same pending box meets two level ends. With a challenge active only the challenge window is
// asked for and the box is left alone; with it off again, OpenLevelEnd finds the box's window.
TEST_F(GiftBoxWindowTest, InChallengePlayTheChallengeWindowOpensAndAPendingBoxWaits) {
  Pending(GiftSource::StageGoalReached, {GiftType::SortAdditionalBottle});
  challenges_->active = true;
  RunLevelEnd();
  EXPECT_THAT(challengeWindows_->opened, ElementsAre("Completed"));
  EXPECT_EQ(app_.Windows().FindWindow<GiftBoxWindow>(), nullptr);
  EXPECT_TRUE(status_->NeedToShowStageGoalReachedWindow());
  challenges_->active = false;
  EXPECT_NO_THROW(OpenLevelEnd()) << "the next plain level shows the box";
}

constexpr const char* Claim = "Panel/RankBox/Buttons/ClaimButton";
constexpr const char* Decline = "Panel/StageBox/Buttons/DeclineButton";

// The score of 30 on top of 70 just reaches the goal of 100, which makes this a rank-up. The box
// needs no press to open: its gift and the reward come while time runs, and the claim button only
// ends the window.
TEST_F(GiftBoxWindowTest, ARankUpBoxOpensByItselfAndOnePressContinues) {
  app_.Signals().Fire(RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  EXPECT_EQ(window.GiftBoxesCount(), 1);
  EXPECT_TRUE(status_->NeedToShowRankUpdatedWindow());  // pending until its gifts are granted
  EXPECT_FALSE(ButtonAt(window, Claim).IsInteractable());
  // Long enough for the whole opening. Before it the claim button is off and the box is pending;
  // after it the gift is granted and the box is off the list.
  app_.Engine().Seconds(9);
  EXPECT_THAT(claimed_, ElementsAre(GiftType::ShapesHint));
  EXPECT_FALSE(status_->NeedToShowRankUpdatedWindow());
  EXPECT_EQ(reward_->applied, 1);
  ButtonAt(window, Claim).Press();
  // The second press lands while the window is still closing. The trace below must hold a single
  // LevelCompleted, or the level would be completed twice.
  ButtonAt(window, Claim).Press();
  app_.Engine().Seconds(1);
  EXPECT_THAT(app_.trace, ElementsAre("LevelCompleted"));
  EXPECT_TRUE(Closed());
}

// The loader is checked twice: no start at half a second, while the box is still animating, and
// exactly one start at nine and a half seconds. A start at opening or a repeated one would fail.
TEST_F(GiftBoxWindowTest, TheChampionshipBarsLoaderStartsOnceWhenTheBoxesAnimationsHaveEnded) {
  app_.Signals().Fire(RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  auto* loader = window.GetTransform().Find("Panel/ChampionshipBar")->GetGameObject()
                     .GetComponent<testing::ChampionshipInfoLoaderStandIn>();
  ASSERT_NE(loader, nullptr);
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(loader->starts, 0);
  app_.Engine().Seconds(9);
  EXPECT_EQ(loader->starts, 1);
}

TEST_F(GiftBoxWindowTest, TheChampionshipBarAndTheDailyTasksShownAfterTheBoxesDoNotOverlap) {
  app_.Signals().Fire(RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  app_.Engine().Seconds(9);
  // Reads the rectangle anew at each call, so it must be called after the nine seconds, when both
  // panels have reached their final places.
  const auto rectOf = [&window](const char* path) {
    return static_cast<engine::RectTransform&>(*window.GetTransform().Find(path)).ScreenRect();
  };
  const engine::Rect bar = rectOf("Panel/ChampionshipBar");
  const engine::Rect tasks = rectOf("Panel/DailyTasks");
  // Two rectangles are apart when one ends before the other begins on either axis. Touching edges
  // count as apart: a bar at y 0 to 100 and tasks at y 100 to 200 pass, since 100 <= 100.
  const bool apart = bar.XMax() <= tasks.XMin() || tasks.XMax() <= bar.XMin() || bar.YMax() <= tasks.YMin() ||
                     tasks.YMax() <= bar.YMin();
  EXPECT_TRUE(apart) << "bar y " << bar.YMin() << ".." << bar.YMax() << ", tasks y " << tasks.YMin() << ".." << tasks.YMax();
}

// The stage box is settled first and the rank-up part follows. Declining gives up
// SortAdditionalBottle for good, so only ShapesHint is granted, the reward is paid once, and the
// level is completed by the second press, on the claim button.
TEST_F(GiftBoxWindowTest, BothBoxesNeedTwoPressesAndDecliningTheStageBoxLosesIt) {
  app_.Signals().Fire(RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  Pending(GiftSource::StageGoalReached, {GiftType::SortAdditionalBottle});
  GiftBoxWindow& window = OpenLevelEnd();
  EXPECT_EQ(window.GiftBoxesCount(), 2);
  app_.Engine().Seconds(1.5);
  EXPECT_EQ(reward_->applied, 0);  // the rank-up part waits for the stage box's outcome
  // This makes three seconds in all, by which time the stage box's buttons take presses.
  app_.Engine().Seconds(1.5);
  EXPECT_TRUE(ButtonAt(window, Decline).IsInteractable());
  ButtonAt(window, Decline).Press();
  app_.Engine().Seconds(9);
  EXPECT_EQ(reward_->applied, 1);
  EXPECT_THAT(claimed_, ElementsAre(GiftType::ShapesHint));
  // An empty ElementsAre demands an empty trace: the decline alone must not complete the level
  // while the rank-up box is still to be closed.
  EXPECT_THAT(app_.trace, ElementsAre());
  ButtonAt(window, Claim).Press();
  app_.Engine().Seconds(1);
  EXPECT_THAT(app_.trace, ElementsAre("LevelCompleted"));
  EXPECT_FALSE(status_->NeedToShowStageGoalReachedWindow());
}

// Time runs in two steps: at half a second the decline button is still off, at three and a half it
// is on. The window is then destroyed without a press, which must not count as declining.
TEST_F(GiftBoxWindowTest, AStageBoxAloneWaitsASecondAndTheWindowGoingEarlyKeepsItPending) {
  Pending(GiftSource::StageGoalReached, {GiftType::SortAdditionalBottle});
  GiftBoxWindow& window = OpenLevelEnd();
  EXPECT_EQ(window.GiftBoxesCount(), 1);
  app_.Engine().Seconds(0.5);
  EXPECT_FALSE(ButtonAt(window, Decline).IsInteractable());
  app_.Engine().Seconds(3);
  EXPECT_TRUE(ButtonAt(window, Decline).IsInteractable());
  // The scene goes before the player chose: the box, still the one pending box, waits for the next level end.
  engine::Destroy(window.GetGameObject());
  // A frame has to pass before the checks, so that the engine carries out the destruction and
  // whatever the window does when it goes.
  app_.Engine().Frame();
  EXPECT_EQ(recordBoxes_.size(), 1u);
  EXPECT_TRUE(status_->NeedToShowStageGoalReachedWindow());
  // The reward does not depend on the player's choice: it was paid once although neither button
  // was pressed.
  EXPECT_EQ(reward_->applied, 1);
}

// A window with the rank-up box alone keeps the stage box's buttons out of sight; the opened rank box stands at
// its place, its floating lid below the box's title and its body above the claim button.
TEST_F(GiftBoxWindowTest, ARankBoxAloneShowsNoStageButtonsAndOpensClearOfItsTitleAndButton) {
  app_.Signals().Fire(RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  app_.Engine().Seconds(9);
  const auto find = [&window](const std::string& path) -> engine::RectTransform& {
    return static_cast<engine::RectTransform&>(*window.GetTransform().Find(path));
  };
  // ActiveInHierarchy is also false when only a parent is off, so it does not matter whether the
  // window hides the buttons themselves or a panel above them.
  for (const char* button : {"Panel/StageBox/Buttons/AdButton", "Panel/StageBox/Buttons/DeclineButton"}) {
    EXPECT_FALSE(find(button).GetGameObject().ActiveInHierarchy()) << button;
  }
  ASSERT_TRUE(find(Claim).GetGameObject().ActiveInHierarchy());
  // The centres are compared within one unit, which leaves room for rounding in the tween and the
  // layout.
  EXPECT_NEAR(find("Panel/RankBox/Box").ScreenRect().Center().y, find("Panel/RankBox/BoxTarget").ScreenRect().Center().y,
              1.0f);
  // Screen y grows downwards here, so YMax is a rectangle's lower edge. The lid's top must be at
  // or below the title's bottom, and the body's bottom at or above the button's top.
  EXPECT_GE(find("Panel/RankBox/Box/Lid").ScreenRect().YMin(), find("Panel/RankBox/Title").ScreenRect().YMax());
  EXPECT_LE(find("Panel/RankBox/Box/Body").ScreenRect().YMax(), find(Claim).ScreenRect().YMin());
}

// A rank box stays in the saved list while its window shows it, until its gifts are granted; a window that
// goes before that (a quit) leaves it there, once.
TEST_F(GiftBoxWindowTest, ARankBoxLeavesTheListOnlyWhenItsGiftsAreGranted) {
  app_.Signals().Fire(
      RankUpdated{.Rank = 2, .RankProgressBeforeUpdate = 70, .RankProgressGoalBeforeUpdate = 100, .Score = 30});
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint, GiftType::SortUndo});
  GiftBoxWindow& window = OpenLevelEnd();
  // One second is too short for the grant, so the window goes while its box is still pending. The
  // assertion on claimed_ guards that timing, without which the rest would prove nothing.
  app_.Engine().Seconds(1);
  ASSERT_TRUE(claimed_.empty());
  EXPECT_EQ(recordBoxes_.size(), 1u);
  engine::Destroy(window.GetGameObject());
  app_.Engine().Frame();
  // An assertion, not an expectation, because front() on an empty list is undefined. The size also
  // rules out a second copy put back by the closing window, and the next line that one of the two
  // gifts was lost.
  ASSERT_EQ(recordBoxes_.size(), 1u);
  EXPECT_EQ(recordBoxes_.front().Gifts.size(), 2u);

  // The next level end shows it again, and granting it takes it off.
  OpenLevelEnd();
  app_.Engine().Seconds(9);
  EXPECT_THAT(claimed_, ElementsAre(GiftType::ShapesHint, GiftType::SortUndo));
  EXPECT_TRUE(recordBoxes_.empty());
}

// A rank box from an earlier run (no rank-up in this one): the panel shows this level's progress, not a
// rank-up of nothing, and the box still opens and grants its gifts.
TEST_F(GiftBoxWindowTest, ARankBoxFromAnEarlierRunOpensOverThisLevelsProgress) {
  // No RankUpdated is fired here, so the panel has only these values to go by. The bar starts at
  // the previous progress and runs up to the current one against the same goal: "40/150" first,
  // "90/150" at the end.
  rank_->rank = 3;
  rank_->previous = 40;
  rank_->progress = 90;
  rank_->goal = 150;
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  const auto text = [&](const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>();
  };
  // The pointer is kept so that the same text is read before and after the bar has run.
  const engine::Text* progress = text("Panel/Rank/Bar/Progress");
  EXPECT_EQ(progress->GetText(), "40/150");
  EXPECT_EQ(text("Panel/Rank/Shield/Number")->GetText(), "3");
  app_.Engine().Seconds(8);
  EXPECT_EQ(progress->GetText(), "90/150");
  EXPECT_THAT(claimed_, ElementsAre(GiftType::ShapesHint));
  EXPECT_TRUE(recordBoxes_.empty());
}

// With the rank system off there is no rank progress to show, yet the reward is still due. It is
// counted before and after the claim press, so a payment on both occasions would show up as 2.
TEST_F(GiftBoxWindowTest, WithTheRankSystemOffARankUpBoxStillPaysTheCoinsOnce) {
  rank_->active = false;
  Pending(GiftSource::RankUpdate, {GiftType::ShapesHint});
  GiftBoxWindow& window = OpenLevelEnd();
  app_.Engine().Seconds(3);
  EXPECT_EQ(reward_->applied, 1);
  ButtonAt(window, Claim).Press();
  app_.Engine().Seconds(1);
  EXPECT_EQ(reward_->applied, 1);
}

// The jigsaw tutorial as the gallery answers it, recording what the window and its boxes ask.
class TestJigsawTutorial final : public IGreenGiftBoxJigsawTutorial {
 public:
  // Answers with due and notes each question. The method is const, so asked has to be mutable.
  bool NeedShowTutorial(bool isChipReceived) const override {
    asked.push_back(isChipReceived);
    return due;
  }
  bool due = false;
  mutable std::vector<bool> asked;
};

// Adds the gallery's tutorial to the base fixture. The base constructor has run by then, so the
// container and the trace are ready, and no window has been opened yet that could miss the
// binding.
class JigsawTutorialGiftBoxWindowTest : public GiftBoxWindowTest {
 protected:
  JigsawTutorialGiftBoxWindowTest() {
    app_.Container().Bind<IGreenGiftBoxJigsawTutorial>().FromInstance(tutorial_);
    app_.Declare<TryStartGreenGiftBoxJigsawTutorial>();
    app_.Trace<TryStartGreenGiftBoxJigsawTutorial>("TryStartGreenGiftBoxJigsawTutorial");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<GiftBoxWindowClosing>("GiftBoxWindowClosing");
    // The source goes into the entry as its number, so one trace check covers the signal, its
    // place in the order and its source: a source with the value 2 reads "SwitchToJigsawGallery
    // 2".
    app_.Subscribe<Flow::SwitchToJigsawGallery>([this](const Flow::SwitchToJigsawGallery& s) {
      app_.trace.push_back("SwitchToJigsawGallery " + std::to_string(static_cast<int>(s.Source)));
    });
  }
  // A stage box alone, declined once its buttons show.
  GiftBoxWindow& DeclineTheStageBox() {
    Pending(GiftSource::StageGoalReached, {GiftType::SortAdditionalBottle});
    GiftBoxWindow& window = OpenLevelEnd();
    // The decline button is off at first, so the press has to wait; the same three and a half
    // seconds are checked in the test of a stage box alone.
    app_.Engine().Seconds(3.5);
    ButtonAt(window, Decline).Press();
    app_.Engine().Seconds(1);
    // The reference is good only if the window stayed open, as it does with the tutorial due. When
    // it is not due the window has closed by now, and the caller must not use the result.
    return window;
  }
  float StageBoxAlpha(const GiftBoxWindow& window) {
    return window.GetTransform().Find("Panel/StageBox")->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
  }

  std::shared_ptr<TestJigsawTutorial> tutorial_ = std::make_shared<TestJigsawTutorial>();
};

// The closing press is diverted: the tutorial signal goes out in place of LevelCompleted, and the
// window stays open with the stage box fully opaque. The decline itself still takes effect in the
// status.
TEST_F(JigsawTutorialGiftBoxWindowTest, WhileTheTutorialIsDueTheClosingPressStartsItAndKeepsTheDeclinedBox) {
  tutorial_->due = true;
  GiftBoxWindow& window = DeclineTheStageBox();
  EXPECT_THAT(app_.trace, Contains("TryStartGreenGiftBoxJigsawTutorial"));
  EXPECT_THAT(app_.trace, Not(Contains("LevelCompleted")));
  EXPECT_FALSE(Closed());
  EXPECT_FLOAT_EQ(StageBoxAlpha(window), 1.0f);
  EXPECT_FALSE(status_->NeedToShowStageGoalReachedWindow());  // declined all the same
  EXPECT_THAT(tutorial_->asked, ::testing::Each(false));       // the packaged box hands out no chips
}

// The counterpart of the test above, with due left at false: the same press completes the level
// and closes the window.
TEST_F(JigsawTutorialGiftBoxWindowTest, NotDueTheWindowClosesAsWithoutTheGallery) {
  DeclineTheStageBox();
  EXPECT_THAT(app_.trace, Contains("LevelCompleted"));
  EXPECT_THAT(app_.trace, Not(Contains("TryStartGreenGiftBoxJigsawTutorial")));
  EXPECT_TRUE(Closed());
}

TEST_F(JigsawTutorialGiftBoxWindowTest, TheGalleryButtonDarkensTheScreenAndLeavesWithoutCompletingTheLevel) {
  tutorial_->due = true;
  GiftBoxWindow& window = DeclineTheStageBox();
  // Drops the entries of the decline, so the checks below see only what leaving for the gallery
  // fires.
  app_.trace.clear();
  window.SwitchToJigsawGallery();
  // A repeated call must not start a second fade; the trace still holds a single FadeIn.
  window.SwitchToJigsawGallery();
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn"));
  app_.Engine().Seconds(1.1);
  // The match is exact, so it proves the order, with input resumed and the window closing before
  // the switch, and also that no LevelCompleted is fired on this way out.
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "ResumeInput", "GiftBoxWindowClosing", "SwitchToJigsawGallery 2"));
}

class ShownBar final : public IChampionshipBar {
 public:
  bool IsBarActive() const override { return true; }
};

// The ad layer with medium rectangles from the third level-end window on while the championship bar shows.
class MrecLevelEndTest : public GiftBoxWindowTest {
 protected:
  MrecLevelEndTest() {
    auto configs = std::make_shared<Corvath::Ads::AdsConfigs>();
    configs->General.ShowMRec = true;
    configs->General.LevelToShowMRec = -1;  // no player data here: the overall level counts as 0
    // The closing 3 is the number of the window that carries the rectangle: the first and second
    // level-end windows go without it.
    configs->General.AdditionalMrecConfigs =
        Corvath::Ads::AdditionalMrecConfigs{{}, Corvath::Ads::MrecRuleType::MrecWindowNumberBased, false, 3};
    engine::DiContainer& c = app_.Container();
    c.Bind<Corvath::Ads::AdsConfigs>().FromInstance(configs);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
    c.Bind<IChampionshipBar>().FromInstance(std::make_shared<ShownBar>());
    c.Bind<GiftBoxSaver>().FromInstance(saver_);
    // The banner starts out visible, so a test can see it go when the rectangle comes.
    advertiser_->bannerVisible = true;
  }
  // Replaces the saved statistics with a single entry, so count is the whole number of rank-up
  // boxes and does not add to an earlier call's.
  void HadRankUpBoxes(int count) { saver_->CurrentBoxSave().GiftBoxesStats = {{{GiftSource::RankUpdate, count}}}; }
  // FindWindow also finds a derived window under its base type: the Mrec variant turns up as a
  // LevelCompletedWindow. Comparing the dynamic type with T tells the variants apart.
  template <class T>
  bool OpenIsExactly() {
    const Corvath::Ui::Window* window = app_.Windows().FindWindow<T>();
    return window != nullptr && typeid(*window) == typeid(T);
  }
  // Needed between two level ends in one test, so that a lookup after the next one cannot find the
  // earlier window.
  void CloseAll() {
    for (Corvath::Ui::Window* window : app_.Windows().CurrentWindows()) engine::Destroy(window->GetGameObject());
    app_.Engine().Frame();
  }

  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Its initialiser needs scheduler_, so it must stay declared after it. status_ is already set,
  // since the base constructor runs before this class's members are initialised.
  std::shared_ptr<GiftBoxSaver> saver_ = std::make_shared<GiftBoxSaver>(
      Corvath::Saves::testing::DetachedServices(scheduler_), app_.Container().Resolve<engine::SignalBus>(), status_,
      nullptr);
};

// Four level ends in a row give no, no, yes, no. The fourth shows that the count starts over after
// the window with the rectangle, so the next one would be the sixth.
TEST_F(MrecLevelEndTest, TheThirdLevelCompletedWindowCarriesTheMrecAndTheCountStartsAgain) {
  std::vector<bool> carried;
  for (int i = 0; i < 4; ++i) {
    RunLevelEnd();
    ASSERT_NE(app_.Windows().FindWindow<LevelCompletedWindow>(), nullptr);
    carried.push_back(OpenIsExactly<LevelCompletedWindowMrec>());
    if (i == 2) {
      // The rectangle comes once the window has opened.
      app_.Engine().Seconds(1);
      EXPECT_TRUE(advertiser_->mrecVisible && !advertiser_->bannerVisible);
    }
    CloseAll();
  }
  EXPECT_EQ(carried, (std::vector<bool>{false, false, true, false}));
}

// What decides here is the saved number of rank-up boxes: 2 gives the plain window and 3 the one
// with the rectangle. The box being opened is a stage box in both cases.
TEST_F(MrecLevelEndTest, TheGiftBoxWindowCarriesItOnlyAfterMoreThanTwoRankUpBoxesAndCountsNoWindow) {
  struct Case {
    int rankUpBoxes;
    bool carries;
  };
  for (const Case c : {Case{2, false}, Case{3, true}}) {
    HadRankUpBoxes(c.rankUpBoxes);
    Pending(GiftSource::StageGoalReached, {GiftType::SortAdditionalBottle});
    OpenLevelEnd();
    EXPECT_EQ(OpenIsExactly<GiftBoxWindowMrec>(), c.carries) << c.rankUpBoxes;
    app_.Engine().Seconds(1);
    EXPECT_EQ(advertiser_->mrecVisible, c.carries) << c.rankUpBoxes;
    CloseAll();
  }
  // Two gift box windows have been opened by now, one of them with the rectangle, and the counter
  // for level-end windows has not moved.
  EXPECT_EQ(app_.Container().Resolve<MrecWindowsCounter>()->MrecWindowNumber(), 0);
}

}  // namespace
}  // namespace Game
