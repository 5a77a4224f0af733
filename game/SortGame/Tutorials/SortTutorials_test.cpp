/*
 * Plays the sort tutorials through a test app: each test sets bottles and switches, starts a
 * level, acts on the field or fires signals, then checks the window, the blocked bottles and the
 * trace of fired signals in order. The fixtures build on one another, from the common bottles and
 * config access to the extra-bottle hint with its wait and counter. Config and service changes
 * come before the step that reads them, and the trace is cleared wherever only the signals that
 * follow matter.
 */
#include "game/SortGame/Tutorials/SortTutorials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/SortGame/Tutorials/testing/SortTutorialsApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::SortTutorialsApp;

// A missing component counts as not shown, so a reference that has come loose fails only the
// checks that expect it visible. An active object under an inactive parent is not shown either.
bool Shown(const engine::Component* component) {
  return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// Where the hand's tap loop started: above the target by the hand's offset, in screen pixels.
engine::Vector3 HandTarget(const ClickingHandAnimation& hand) {
  // InitialOffset is in canvas units, so it is scaled to pixels before it is taken off the hand's
  // height. The x needs no correction and equals the target's.
  const engine::Vector3 at = hand.ClickingHand->Position();
  return {at.x, at.y - hand.InitialOffset * TutorialTargets::CanvasScale(hand), 0};
}

class SortTutorialsTest : public ::testing::Test {
 protected:
  SortTutorialsTest() {
    // Each inner list is one bottle with its top colour last. The bottles stand 200 pixels apart
    // starting at x 200, so index 1 is at 400 and index 3 at 800.
    app_.field->bottles = {{0, 0, 0}, {0}, {1, 1}, {1, 1}};
  }
  SortTutorialConfig& Config() { return app_.configs->TutorialsConfig.sortTutorialConfig; }
  template <class TView>
  engine::Vector3 HandOf() {
    return HandTarget(*app_.Open<TView>()->clickingHandAnimation.Get());
  }

  SortTutorialsApp app_;
};

// Both captions are switched off here, which leaves the hand as the sole guide and covers the
// combination that the caption cases below leave out.
TEST_F(SortTutorialsTest, FirstLevelLeadsTheSecondBottleOntoTheFirstAndReportsCompletedAtTheLevelEnd) {
  Config().isTapToSelectBlockTextEnabled = false;
  Config().isTapToMoveBlockTextEnabled = false;
  app_.StartSortLevel(1);
  auto* view = app_.Open<FirstSortLevelTutorialView>();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("SortTutorialStarted{1}", "DisableButtons"));
  // The destination is blocked first, so the player cannot start by lifting from the bottle that
  // is to receive the cube.
  EXPECT_THAT(app_.field->blocked, ElementsAre(0));
  EXPECT_EQ(HandOf<FirstSortLevelTutorialView>().x, 400);
  EXPECT_FALSE(Shown(view->tutorialText.Get()));
  // Nothing may follow DisableButtons even after a while: unlike the second level, this tutorial
  // sends no ResumeInput at its start.
  app_.Seconds(0.3);
  EXPECT_EQ(app_.Trace().back(), "DisableButtons");

  app_.ClearTrace();
  app_.field->Lift(2);  // not the guided bottle: nothing changes
  EXPECT_THAT(app_.field->blocked, ElementsAre(0));
  // The wrong bottle's cube is put down without a pour, so the guided lift below starts with
  // nothing held.
  app_.field->held = -1;
  app_.field->Lift(1);
  // The block changes sides with the lift: bottle 0 now takes the tap and bottle 1 no longer does,
  // while the hand moves from x 400 to 200.
  EXPECT_THAT(app_.field->blocked, ElementsAre(1));
  EXPECT_EQ(HandOf<FirstSortLevelTutorialView>().x, 200);
  EXPECT_FALSE(Shown(view->tutorialText.Get()));
  app_.field->PourOnto(0);
  EXPECT_THAT(app_.Trace(), ElementsAre("EnableButtons"));
  EXPECT_FALSE(Shown(view->clickingHand.Get()));
  EXPECT_THAT(app_.field->blocked, ElementsAre(1));  // for the rest of the level

  app_.ClearTrace();
  // The pour ended the guidance without an end report; the level's end sends it. Only the first
  // signal is checked, since the closing may add others after it.
  app_.Signals().Fire<LevelCompleting>();
  EXPECT_EQ(app_.Trace().front(), "SortTutorialEnded{1,Completed}");
}

struct CaptionCase {
  const char* name;
  bool selectText;
  bool moveText;
};

class FirstLevelCaptions : public SortTutorialsTest, public ::testing::WithParamInterface<CaptionCase> {};

// The text is set whether or not the caption is visible, so the phrase is checked in each case and
// the visibility separately. A switch that is off hides its own step and leaves the other alone.
TEST_P(FirstLevelCaptions, EachCaptionShowsOnlyWithItsSwitch) {
  Config().isTapToSelectBlockTextEnabled = GetParam().selectText;
  Config().isTapToMoveBlockTextEnabled = GetParam().moveText;
  app_.StartSortLevel(1);
  auto* view = app_.Open<FirstSortLevelTutorialView>();
  EXPECT_EQ(Shown(view->tutorialText.Get()), GetParam().selectText);
  EXPECT_EQ(view->tutorialText->GetText(), view->firstPhrase);
  app_.field->Lift(1);
  EXPECT_EQ(Shown(view->tutorialText.Get()), GetParam().moveText);
  EXPECT_EQ(view->tutorialText->GetText(), view->secondPhrase);
  app_.field->PourOnto(0);
  EXPECT_FALSE(Shown(view->tutorialText.Get()));
}

INSTANTIATE_TEST_SUITE_P(Switches, FirstLevelCaptions,
                         ::testing::Values(CaptionCase{"Both", true, true}, CaptionCase{"SelectOnly", true, false},
                                           CaptionCase{"MoveOnly", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The quit reports the unfinished tutorial at once. The failing level then closes the window,
// which gives the buttons back but must not report a second end for the same run.
TEST_F(SortTutorialsTest, QuittingBeforeTheFirstLevelMoveReportsUncompletedAndTheLevelEndNothingMore) {
  app_.StartSortLevel(1);
  app_.ClearTrace();
  app_.applicationEvents->Quit();
  app_.Signals().Fire<LevelFailing>();
  app_.Seconds(1);
  EXPECT_THAT(app_.Trace(), ElementsAre("SortTutorialEnded{1,Uncompleted}", "EnableButtons"));
}

TEST_F(SortTutorialsTest, SecondLevelLeadsTheSecondBottleOntoTheThirdAndQuittingAfterwardsAddsUncompleted) {
  // The guided move needs colour 3 on top of the second and third bottles. The first also has it
  // on top and the fourth does not, so both kinds of marker appear.
  app_.field->bottles = {{1, 3}, {2, 3}, {3}, {4, 5}};
  app_.StartSortLevel(2);
  auto* view = app_.Open<SecondSortLevelTutorialView>();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("SortTutorialStarted{2}", "DisableButtons", "ResumeInput"));
  // Index 1 is left free for the lift. After it the block passes from index 2 to index 1, so the
  // third bottle can take the pour and the cube cannot go back.
  EXPECT_THAT(app_.field->blocked, ElementsAre(0, 2));
  EXPECT_EQ(HandOf<SecondSortLevelTutorialView>().x, 400);
  EXPECT_TRUE(Shown(view->tutorialText.Get()));

  // Colour 3 held: bottles 1 and 3 have it on top, bottle 4 another colour.
  app_.field->Lift(1);
  EXPECT_THAT(app_.field->blocked, ElementsAre(0, 1));
  EXPECT_EQ(HandOf<SecondSortLevelTutorialView>().x, 600);
  const float scale = TutorialTargets::CanvasScale(*view);
  // Markers are handed out in bottle order, leaving out the bottle the cube came from at x 400.
  // The matching bottles at 200 and 600 take the first two target markers, and the one at 800 the
  // first wrong marker.
  const std::vector<std::pair<engine::RectTransform*, float>> shown = {
      {view->targetBottleHints[0].Get(), 200}, {view->targetBottleHints[1].Get(), 600}, {view->wrongBottleHints[0].Get(), 800}};
  for (const auto& [marker, x] : shown) {
    EXPECT_TRUE(Shown(marker)) << x;
    EXPECT_EQ(marker->Position().x, x);
    EXPECT_FLOAT_EQ(marker->Position().y, 1000 + view->hintOffset * scale);
  }
  for (engine::RectTransform* hidden : {view->targetBottleHints[2].Get(), view->wrongBottleHints[1].Get(), view->wrongBottleHints[2].Get()}) {
    EXPECT_FALSE(Shown(hidden));
  }

  app_.ClearTrace();
  app_.field->PourOnto(2);
  // Here the pour itself reports Completed and frees the bottles, where the first level waits for
  // the level's end and keeps its block.
  EXPECT_THAT(app_.Trace(), ElementsAre("EnableButtons", "SortTutorialEnded{2,Completed}"));
  EXPECT_THAT(app_.field->blocked, IsEmpty());
  for (const auto& marker : view->targetBottleHints) EXPECT_FALSE(Shown(marker.Get()));
  app_.field->Lift(0);  // the guidance is over: no markers follow the held cube
  for (const auto& marker : view->targetBottleHints) EXPECT_FALSE(Shown(marker.Get()));

  app_.ClearTrace();
  // The quit is still listened for after the guidance is over, so a level left unfinished adds its
  // own Uncompleted after the Completed already sent.
  app_.applicationEvents->Quit();
  EXPECT_THAT(app_.Trace(), ElementsAre("SortTutorialEnded{2,Uncompleted}"));
}

TEST_F(SortTutorialsTest, BottlesPastTheEndOfAMarkerListGetNoMarker) {
  // With index 1 lifted, five bottles match, at x 200, 600, 800, 1000 and 1200. The first three
  // take the markers in that order and the last two go without, so the marker index must stop at
  // the list's end.
  app_.field->bottles = {{3}, {3}, {3}, {3}, {3}, {3}};
  app_.StartSortLevel(2);
  auto* view = app_.Open<SecondSortLevelTutorialView>();
  app_.field->Lift(1);
  const std::vector<float> xs = {200, 600, 800};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    EXPECT_TRUE(Shown(view->targetBottleHints[i].Get()));
    EXPECT_EQ(view->targetBottleHints[i]->Position().x, xs[i]);
  }
}

struct TooFewCase {
  const char* name;
  int level;
  std::vector<std::vector<std::int32_t>> bottles;
};

class TooFewBottles : public SortTutorialsTest, public ::testing::WithParamInterface<TooFewCase> {};

// The one signal expected is EnableButtons: a tutorial that cannot be played must neither report a
// start nor leave anything switched off.
TEST_P(TooFewBottles, TheTutorialEndsAtOnceWithEveryBottleTakingTapsAndTheButtonsBack) {
  app_.field->bottles = GetParam().bottles;
  app_.StartSortLevel(GetParam().level);
  app_.Seconds(1);
  EXPECT_THAT(app_.Trace(), ElementsAre("EnableButtons"));
  EXPECT_THAT(app_.field->blocked, IsEmpty());
  EXPECT_THAT(app_.Windows().CurrentWindows(), IsEmpty());
}

// Each guided move names bottles by position: the first level needs two and the second three. The
// first two cases are one bottle short of that, and the last has none at all.
INSTANTIATE_TEST_SUITE_P(Levels, TooFewBottles,
                         ::testing::Values(TooFewCase{"FirstLevelOneBottle", 1, {{0}}},
                                           TooFewCase{"SecondLevelTwoBottles", 2, {{0}, {1}}},
                                           TooFewCase{"NoLevel", 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ExtraBottleHintTest : public SortTutorialsTest {
 protected:
  // Null once the window has closed, which the tests use to tell a hint that was given up from one
  // still waiting.
  AdditionalFlaskTutorialView* Hint() { return app_.Open<AdditionalFlaskTutorialView>(); }
  // The player's action, then the whole wait.
  void ActAndWait() {
    app_.field->Lift(0);
    // The extra tenth of a second carries the clock past the end of the wait, so the result does
    // not hang on the exact frame.
    app_.Seconds(Config().additionalFlaskTutorialWaitTime + 0.1);
  }
  int Counter() const { return app_.saver->Record().AdditionalFlaskTutorialCounter; }
};

TEST_F(ExtraBottleHintTest, AnActionThenTheWaitPointsAtTheButtonAndSavesTheRaisedCounter) {
  app_.StartSortLevel(3);
  ASSERT_NE(Hint(), nullptr);
  app_.field->Lift(0);
  // Stops 0.2 seconds short of the wait. The pour then starts it anew, so the next stretch is also
  // 0.2 short, and the last 0.3 seconds reach 0.1 past the end counted from the pour.
  app_.Seconds(Config().additionalFlaskTutorialWaitTime - 0.2);
  EXPECT_FALSE(Hint()->IsHintShown());
  app_.field->PourOnto(1);  // another action starts the wait again
  app_.Seconds(Config().additionalFlaskTutorialWaitTime - 0.2);
  EXPECT_FALSE(Hint()->IsHintShown());
  app_.Seconds(0.3);
  ASSERT_TRUE(Hint()->IsHintShown());
  EXPECT_EQ(Counter(), 1);
  // One request for one hint: the counter is saved as soon as it is raised, without waiting for
  // another record's save.
  EXPECT_EQ(app_.saves->requests, 1);
  EXPECT_TRUE(Shown(Hint()->clickingHand.Get()));
  const engine::Vector3 button = TutorialTargets::CentreOf(app_.ExtraBottleButton());
  const ClickingHandAnimation& hand = *Hint()->clickingHandAnimation.Get();
  EXPECT_FLOAT_EQ(HandTarget(hand).x, button.x);
  // The hand taps up and down from its start below the button.
  EXPECT_NEAR(HandTarget(hand).y, button.y, hand.Offset * TutorialTargets::CanvasScale(hand));
}

TEST_F(ExtraBottleHintTest, APlayerWhoNeverActsIsNeverHinted) {
  app_.StartSortLevel(3);
  // Time alone does not start the wait. Even after three whole waits the window is idle, so
  // neither the hint nor the counter may have moved.
  app_.Seconds(Config().additionalFlaskTutorialWaitTime * 3);
  EXPECT_FALSE(Hint()->IsWaiting());
  EXPECT_FALSE(Hint()->IsHintShown());
  EXPECT_EQ(Counter(), 0);
}

struct UnavailableCase {
  const char* name;
  int stock;
  bool adReady;
  bool able;
  GameState state;
};

class HintUnavailable : public ExtraBottleHintTest, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(HintUnavailable, TheFirstActionClosesTheWindowWithoutAHint) {
  app_.bottles->stock = GetParam().stock;
  app_.advertiser->rewardedReady = GetParam().adReady;
  app_.bottles->able = GetParam().able;
  app_.StartSortLevel(3);
  // Set after the level start, so the case's state is the one in force when the player acts.
  app_.status->UpdateStatusTo(GameStatus{GetParam().state});
  ActAndWait();
  EXPECT_EQ(Hint(), nullptr);
  EXPECT_EQ(Counter(), 0);
  // The end signal belongs to a hint that was seen. Closing without one reports nothing and leaves
  // the counter for a later level.
  EXPECT_THAT(app_.Trace(), IsEmpty());
}

// Each case takes away one thing the hint depends on: a way to get a bottle, room for another
// bottle, or a level in play. The first has to remove both stock and ad, because either one is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintUnavailable,
    ::testing::Values(UnavailableCase{"NoStockNoAd", 0, false, true, GameState::LevelStarted},
                      UnavailableCase{"NoMoreBottlesFit", 1, true, false, GameState::LevelStarted},
                      UnavailableCase{"LevelCompleting", 1, true, true, GameState::LevelCompleting}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the NoStockNoAd case: with the stock still empty, a ready ad alone lets the
// hint show.
TEST_F(ExtraBottleHintTest, AnAdReadyWithoutStockIsEnoughForTheHint) {
  app_.bottles->stock = 0;
  app_.StartSortLevel(3);
  ActAndWait();
  EXPECT_TRUE(Hint()->IsHintShown());
}

struct HideCase {
  const char* name;
  std::function<void(engine::SignalBus&)> act;
  const char* reported;
};

class HintHidden : public ExtraBottleHintTest, public ::testing::WithParamInterface<HideCase> {};

// The signals are fired directly at the bus, so the window's own reaction is tested without the
// button or the ad behind them. The report and the closing are expected before any further frame.
TEST_P(HintHidden, TheHidingActionIsReportedAndTheWindowCloses) {
  app_.StartSortLevel(3);
  ActAndWait();
  ASSERT_TRUE(Hint()->IsHintShown());
  GetParam().act(app_.Signals());
  EXPECT_THAT(app_.Trace(), ElementsAre(GetParam().reported));
  EXPECT_EQ(Hint(), nullptr);
  EXPECT_EQ(Counter(), 1);  // raised when it showed
}

// The first field says that a stored bottle was used and decides on its own. Otherwise the second
// tells the ad's outcome: true gives AdCompleted, false AdUncompleted, and no value No, the same
// result as an unrelated action.
INSTANTIATE_TEST_SUITE_P(
    Actions, HintHidden,
    ::testing::Values(
        HideCase{"StoredBottle", [](engine::SignalBus& s) { s.Fire(TryUseAdditionalBottle{true, std::nullopt}); },
                 "AdditionalFlaskTutorialSignal{3,Used}"},
        HideCase{"AdWatched", [](engine::SignalBus& s) { s.Fire(TryUseAdditionalBottle{false, true}); },
                 "AdditionalFlaskTutorialSignal{3,AdCompleted}"},
        HideCase{"AdSkipped", [](engine::SignalBus& s) { s.Fire(TryUseAdditionalBottle{false, false}); },
                 "AdditionalFlaskTutorialSignal{3,AdUncompleted}"},
        HideCase{"NoAdTried", [](engine::SignalBus& s) { s.Fire(TryUseAdditionalBottle{false, std::nullopt}); },
                 "AdditionalFlaskTutorialSignal{3,No}"},
        HideCase{"Pause", [](engine::SignalBus& s) { s.Fire<PauseGame>(); }, "AdditionalFlaskTutorialSignal{3,No}"},
        HideCase{"Undo", [](engine::SignalBus& s) { s.Fire<UndoPressed>(); }, "AdditionalFlaskTutorialSignal{3,No}"}),
    [](const auto& info) { return std::string(info.param.name); });

// The signals that hide a visible hint are ignored while it is still waiting: they neither report,
// close the window nor restart the wait.
TEST_F(ExtraBottleHintTest, PauseOrAUseBeforeTheHintShowsLeavesTheWaitRunning) {
  app_.StartSortLevel(3);
  app_.field->Lift(0);
  app_.Signals().Fire<PauseGame>();
  app_.Signals().Fire(TryUseAdditionalBottle{true, std::nullopt});
  EXPECT_TRUE(Hint()->IsWaiting());
  app_.Seconds(Config().additionalFlaskTutorialWaitTime + 0.1);
  EXPECT_TRUE(Hint()->IsHintShown());
  EXPECT_THAT(app_.Trace(), IsEmpty());
}

TEST_F(ExtraBottleHintTest, AnOpenRouletteHoldsTheHintBackForAnotherWholeWait) {
  app_.StartSortLevel(3);
  app_.roulette->open = true;
  ActAndWait();
  EXPECT_FALSE(Hint()->IsHintShown());
  EXPECT_TRUE(Hint()->IsWaiting());
  app_.roulette->open = false;
  // The first wait ran out 0.1 seconds before this point and began again. Another wait less 0.2
  // seconds still falls 0.1 short, and the 0.3 after it goes past the end.
  app_.Seconds(Config().additionalFlaskTutorialWaitTime - 0.2);
  EXPECT_FALSE(Hint()->IsHintShown());
  app_.Seconds(0.3);
  EXPECT_TRUE(Hint()->IsHintShown());
  EXPECT_EQ(Counter(), 1);
}

struct MaximumCase {
  const char* name;
  int maximum;
  int shown;
};

class HintMaximum : public ExtraBottleHintTest, public ::testing::WithParamInterface<MaximumCase> {};

// With a maximum of 2, the first two rounds show the hint and raise the counter to 2, so the last
// two find no window. With 0 no round opens one.
TEST_P(HintMaximum, TheHintShowsAtMostItsMaximumOverRestartsAndLevels) {
  Config().maxAdditionalFlaskTutorialCount = GetParam().maximum;
  int shown = 0;
  app_.StartSortLevel(3);
  for (int occasion = 0; occasion < 4; ++occasion) {
    if (Hint() != nullptr) {
      ActAndWait();
      if (Hint() != nullptr && Hint()->IsHintShown()) ++shown;
    }
    // A restart closes the current window and asks for the tutorial again, so each round meets the
    // counter as the one before left it.
    app_.Signals().Fire<LevelRestarted>();
    app_.Seconds(0.1);
  }
  app_.StartSortLevel(4);
  // For both cases the maximum equals the number shown, so the next level must open no window
  // either: the limit spans levels as well as restarts.
  EXPECT_EQ(Hint() != nullptr, GetParam().maximum > GetParam().shown);
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(Counter(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Maximum, HintMaximum,
                         ::testing::Values(MaximumCase{"Zero", 0, 0}, MaximumCase{"Two", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The levels follow one another in a single app, so a count of exactly one also proves that the
// previous level's window has gone. No hint gets shown on the way, which keeps the counter below
// its maximum for level 7.
TEST_F(SortTutorialsTest, EachLevelOpensItsOwnTutorial) {
  const std::vector<std::pair<int, const char*>> levels = {{1, "FirstSortLevelTutorialView"},
                                                            {2, "SecondSortLevelTutorialView"},
                                                            {3, "AdditionalFlaskTutorialView"},
                                                            {7, "AdditionalFlaskTutorialView"}};
  for (const auto& [level, view] : levels) {
    app_.StartSortLevel(level);
    ASSERT_EQ(app_.Windows().CurrentWindows().size(), 1u) << level;
    EXPECT_EQ(app_.Windows().CurrentWindows().front()->GetGameObject().Name(), view);
  }
}

}  // namespace
}  // namespace Game
