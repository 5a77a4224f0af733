/*
 * Drives the challenge tutorials through ChallengeTutorialsApp and checks them from outside: which
 * window is open, where the hand points, which bottles refuse taps, what is stored, and which
 * signals were traced in which order. After a layout check of both templates come the challenges
 * page, then the first challenge level, and last the limit explanations, whose fixture also places
 * the ChallengesTutorial component. Tests often clear the trace midway, so that an exact list
 * covers one step alone. Fakes and configuration are set before the action that reads them.
 */
#include "game/SortGame/Tutorials/ChallengeTutorials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/testing/TestNames.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialTemplateTypes.h"
#include "game/SortGame/Tutorials/testing/ChallengeTutorialsApp.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ChallengeTutorialsApp;

// LevelNumber is the challenge's own number, the one expected in the traced {1}; ModeLevelNumber
// differs from it, so the two can't be mistaken for each other. The fields left out keep defaults
// that make this a moves-limited sort challenge.
constexpr ChallengeLevelInfo MovesChallenge1{.LevelNumber = 1, .ModeLevelNumber = 7};
constexpr ChallengeLevelInfo MovesChallenge2{.LevelNumber = 2, .ModeLevelNumber = 9};
// Differs from MovesChallenge1 in the mission alone, so a different request can come only from the
// mission.
constexpr ChallengeLevelInfo TimeChallenge1{.LevelNumber = 1, .ModeLevelNumber = 7, .Mission = ChallengeType::LimitedTime};
// Number 1 again, but not in sort mode, which is what IsSortChallenge turns down.
constexpr ChallengeLevelInfo ShapesChallenge1{.LevelNumber = 1, .ModeLevelNumber = 4, .Mode = GameMode::Mordane};

// Null counts as not shown, and so does an active object under an inactive parent. An EXPECT_FALSE
// therefore also passes for a missing component.
bool Shown(const engine::Component* component) {
  return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// Where the hand's tap loop started: the target, before the hand's own offset below it.
engine::Vector3 HandTarget(const ClickingHandAnimation& hand) {
  // The position is in screen units and InitialOffset in canvas units, hence the scale. With a
  // scale of 0.5 and an offset of -40, a hand at y 180 gives a target at 180 + 20 = 200.
  const engine::Vector3 at = hand.ClickingHand->Position();
  return {at.x, at.y - hand.InitialOffset * TutorialTargets::CanvasScale(hand), 0};
}

class ChallengeTutorialsTest : public ::testing::Test {
 protected:
  // Bottles are addressed by their index here, 0 to 4, the last one empty. The guided move goes
  // from bottle 1 to bottle 0, whose entries differ in both places, so it is not a move between
  // matching colours.
  ChallengeTutorialsTest() { app_.field->bottles = {{0, 1}, {2, 0}, {1, 2}, {2, 1}, {}}; }
  ChallengesTutorialConfig& Config() { return app_.configs->TutorialsConfig.challengesTutorialConfig; }
  FirstChallengeLevelTutorialView* LevelView() { return app_.Open<FirstChallengeLevelTutorialView>(); }
  OpenFirstChallengeTutorialView* PageView() { return app_.Open<OpenFirstChallengeTutorialView>(); }
  // Follows the view pointer unchecked, so it may be called only while the level window is open;
  // PageHand has the same condition for the page's window.
  engine::Vector3 LevelHand() { return HandTarget(*LevelView()->clickingHandAnimation.Get()); }
  engine::Vector3 PageHand() { return HandTarget(*PageView()->clickingHandAnimation.Get()); }
  // The home window has to be open before the signal, and a frame has to run after it, before a
  // test looks for the tutorial window.
  void OpenPage() {
    app_.OpenHome();
    app_.Signals().Fire<ChallengesScreenOpened>();
    app_.Frame();
  }

  ChallengeTutorialsApp app_;
};

// The registry gets the engine, framework, shell and tutorial types before a template is checked,
// since a template may be built from any of them. CheckTemplateLayout returns the problems it
// found, so an empty result is the pass, and the path and screen are printed on a failure.
TEST(ChallengeTutorialTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  RegisterTutorialTemplateTypes(registry);
  SortTutorialTemplateTypes::Register(registry);
  for (const char* path : {"UI/FirstChallengeLevelTutorialView", "UI/OpenFirstChallengeTutorialView"}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), IsEmpty())
          << path << " " << screen.Describe();
    }
  }
}

// The challenges page tutorial.

TEST_F(ChallengeTutorialsTest, TheInstallerDeclaresTheTutorialSignalsAndFollowsTheChallengesPageDeclaredAfterIt) {
  // Asked before anything opens, so the declarations must come from the installation and not from
  // the tutorials running.
  EXPECT_TRUE(app_.Signals().IsDeclared<ChallengeLevelTutorialStarted>());
  EXPECT_TRUE(app_.Signals().IsDeclared<ChallengeLevelTutorialEnded>());
  EXPECT_TRUE(app_.Signals().IsDeclared<ChallengesPageTutorialStarted>());
  EXPECT_TRUE(app_.Signals().IsDeclared<ChallengesPageTutorialEnded>());
  OpenPage();
  EXPECT_NE(PageView(), nullptr);
  EXPECT_THAT(app_.challengeConfigs->asked, ElementsAre(1)) << "challenge number 1, not the first listed";
}

// One row of the page offer: the player's saved challenges, what the challenge configuration
// answers about availability, the tutorial's switch, and whether the window is expected.
struct OfferCase {
  const char* name;
  std::vector<ChallengeSaveData> saves;
  bool available;
  bool enabled;
  bool opens;
};

class PageOffer : public ChallengeTutorialsTest, public ::testing::WithParamInterface<OfferCase> {};

// The tutorial opens only if the challenge is available, not yet unlocked and the switch is on.
// Each closed case below breaks one of these, so a failure points at its condition.
TEST_P(PageOffer, ThePageTutorialOpensWhileTheFirstChallengeCanBeBoughtAndIsNot) {
  app_.saves->saves = GetParam().saves;
  app_.challengeConfigs->available = GetParam().available;
  Config().isOpenFirstChallengeTutorialEnabled = GetParam().enabled;
  OpenPage();
  EXPECT_EQ(PageView() != nullptr, GetParam().opens);
}

// In SavedNotBought the unlocked entry belongs to challenge 2 and stands first, while challenge 1
// has an entry that is not unlocked. The window still opens, so the entry must be found by its
// number, and having an entry must not count as a purchase.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageOffer,
    ::testing::Values(OfferCase{"NoSave", {}, true, true, true},
                      OfferCase{"SavedNotBought", {{.LevelNumber = 2, .Unlocked = true}, {.LevelNumber = 1}}, true, true, true},
                      OfferCase{"Bought", {{.LevelNumber = 1, .Unlocked = true}}, true, true, false},
                      OfferCase{"NotAvailable", {}, false, true, false},
                      OfferCase{"SwitchedOff", {}, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeTutorialsTest, NoChallengeNumberOneEndsTheSequenceWithALoggedError) {
  app_.challengeConfigs->configured = {MovesChallenge2};
  // The capture has to exist before the page opens, as the error is logged during the opening.
  engine::testing::LogCapture log;
  OpenPage();
  EXPECT_EQ(PageView(), nullptr);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("no challenge number 1 is configured")));
}

// Builds its own app because the screen size is a constructor argument. GoogleTest sets the
// parameter before it constructs the fixture, so GetParam already works in the member initializer.
class PageSteps : public ::testing::TestWithParam<int> {
 protected:
  ChallengeTutorialsApp app_{GetParam()};
};

// Step 1 ends at any touch; any challenge's purchase starts step 2, whose next touch closes the window.
TEST_P(PageSteps, TheHandGoesFromTheBuyButtonToThePlayButtonAfterAPurchase) {
  app_.OpenHome();
  app_.Signals().Fire<ChallengesScreenOpened>();
  app_.Frame();
  auto* view = app_.Open<OpenFirstChallengeTutorialView>();
  ASSERT_NE(view, nullptr);
  // The marker constants are in canvas units and the hand's position is in screen units, so
  // expected points are multiplied by the scale; half a unit is left for rounding.
  const float scale = TutorialTargets::CanvasScale(*view);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengesPageTutorialStarted{1}"));
  EXPECT_TRUE(Shown(view->clickingHand.Get()));
  const engine::Vector3 buy = HandTarget(*view->clickingHandAnimation.Get());
  EXPECT_NEAR(buy.x, ChallengeTutorialsApp::BuyX * scale, 0.5);
  // The buy step raises the target by verticalHandOffset. The play step further down adds no such
  // offset and points at the marker itself.
  EXPECT_NEAR(buy.y, (ChallengeTutorialsApp::BuyY + view->verticalHandOffset) * scale, 0.5);
  app_.ShotIfAsked("challenges_page_buy");

  app_.ClearTrace();
  app_.TouchScreen();  // anywhere, not only on the buy button
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengesPageTutorialEnded{1,Completed}"));
  EXPECT_FALSE(Shown(view->clickingHand.Get()));
  // Zero means no step is under way; the window stays open, waiting for a purchase.
  EXPECT_EQ(view->CurrentActiveTutorial(), 0);
  // Between the steps neither a touch nor a second opening of the page may change anything: the
  // count stays at two windows.
  app_.TouchScreen();
  app_.Signals().Fire<ChallengesScreenOpened>();
  app_.Frame();
  EXPECT_EQ(app_.Windows().CurrentWindows().size(), 2u) << "the home window and the one tutorial window";

  app_.ClearTrace();
  // The bought challenge is number 2, although step 1 pointed at number 1, so step 2 can't depend
  // on the number.
  app_.Signals().Fire(ChallengeBought{MovesChallenge2});
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengesPageTutorialStarted{2}"));
  EXPECT_TRUE(Shown(view->clickingHand.Get()));
  const engine::Vector3 play = HandTarget(*view->clickingHandAnimation.Get());
  EXPECT_NEAR(play.x, ChallengeTutorialsApp::PlayX * scale, 0.5);
  EXPECT_NEAR(play.y, ChallengeTutorialsApp::PlayY * scale, 0.5);
  app_.ShotIfAsked("challenges_page_play");

  app_.ClearTrace();
  app_.Signals().Fire(ChallengeBought{MovesChallenge1});  // a second purchase starts nothing more
  app_.TouchScreen();
  // A single entry shows both that the touch ended step 2 and that the second purchase did not
  // start it again.
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengesPageTutorialEnded{2,Completed}"));
  EXPECT_EQ(app_.Open<OpenFirstChallengeTutorialView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageSteps, ::testing::Values(1080, 720),
                         engine::testing::PortraitScreenName());

// With the play step switched off there is nothing to wait for, so the first touch closes the
// window, and a later purchase finds no listener that would start step 2.
TEST_F(ChallengeTutorialsTest, WithoutThePlayStepTheWindowClosesAfterTheFirstTouch) {
  Config().isPlayFirstChallengeTutorialEnabled = false;
  OpenPage();
  app_.TouchScreen();
  EXPECT_EQ(PageView(), nullptr);
  app_.ClearTrace();
  app_.Signals().Fire(ChallengeBought{MovesChallenge1});
  EXPECT_THAT(app_.Trace(), IsEmpty());
}

// The touches and the purchase bring the tutorial to a given moment before the quit; reported is
// the exact trace expected from the quit alone.
struct QuitCase {
  const char* name;
  int touches;
  bool bought;
  std::vector<std::string> reported;
};

class PageQuit : public ChallengeTutorialsTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(PageQuit, QuittingReportsTheStepUnderWayUncompletedAndNothingBetweenTheSteps) {
  OpenPage();
  for (int touch = 0; touch < GetParam().touches; ++touch) app_.TouchScreen();
  // The purchase comes after the touches because step 2 can start only once step 1 has ended. In
  // PlayStep one touch ends step 1 and the purchase starts step 2, so the quit reports 2.
  if (GetParam().bought) app_.Signals().Fire(ChallengeBought{MovesChallenge1});
  app_.ClearTrace();
  app_.applicationEvents->Quit();
  EXPECT_EQ(app_.Trace(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PageQuit,
    ::testing::Values(QuitCase{"BuyStep", 0, false, {"ChallengesPageTutorialEnded{1,Uncompleted}"}},
                      QuitCase{"WaitingForThePurchase", 1, false, {}},
                      QuitCase{"PlayStep", 1, true, {"ChallengesPageTutorialEnded{2,Uncompleted}"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeTutorialsTest, MissingMarkersKeepTheHandHiddenWhileTheStepsRunOn) {
  app_.OpenHome();
  // The markers are hidden after the home window opens and before the tutorial looks for them. The
  // steps move on by touches and purchases, not by the hand, so all four signals still arrive in
  // order.
  app_.HideMarkers();
  app_.Signals().Fire<ChallengesScreenOpened>();
  app_.Frame();
  ASSERT_NE(PageView(), nullptr);
  EXPECT_FALSE(Shown(PageView()->clickingHand.Get()));
  app_.TouchScreen();
  app_.Signals().Fire(ChallengeBought{MovesChallenge1});
  EXPECT_FALSE(Shown(PageView()->clickingHand.Get()));
  app_.TouchScreen();
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengesPageTutorialStarted{1}", "ChallengesPageTutorialEnded{1,Completed}",
                                        "ChallengesPageTutorialStarted{2}", "ChallengesPageTutorialEnded{2,Completed}"));
}

// The first challenge level tutorial.

TEST_F(ChallengeTutorialsTest, AfterTheExplanationTheHandLeadsTheSecondBottleOntoTheFirst) {
  // Starting the challenge only arms the wait in FirstChallengeTutorial::Activate; the closing
  // signal is what opens the window.
  app_.StartChallenge(MovesChallenge1);
  EXPECT_EQ(LevelView(), nullptr) << "it waits for the explanation's window";
  app_.CloseExplanation();
  auto* view = LevelView();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialStarted{1}", "DisableButtons"));
  // Of the first four bottles only the guided one, bottle 1, still takes taps. Bottle 4 is not
  // blocked in either step.
  EXPECT_THAT(app_.field->blocked, ElementsAre(0, 2, 3));
  // Bottle 1 stands at x 400 and bottle 0 at x 200, so the x alone tells which bottle the hand
  // points at.
  EXPECT_EQ(LevelHand().x, 400);
  EXPECT_FALSE(Shown(view->tutorialText.Get()));
  EXPECT_TRUE(Shown(view->clickingHand.Get()));
  app_.Seconds(0.3);
  // The last entry is still DisableButtons, so the buttons have not been given back while the
  // guidance runs.
  EXPECT_EQ(app_.Trace().back(), "DisableButtons");
  app_.ShotIfAsked("first_challenge_level_second_bottle");

  app_.ClearTrace();
  app_.field->Lift(4);  // not the guided bottle: nothing changes
  EXPECT_THAT(app_.field->blocked, ElementsAre(0, 2, 3));
  // Empties the fake's hand without a pour, so that the next Lift counts as a fresh one.
  app_.field->held = -1;
  app_.field->Lift(1);
  // The roles swap once bottle 1 is lifted: bottle 0 becomes the target and opens, and bottle 1 is
  // blocked. The caption belongs to this second step, so it appears only now.
  EXPECT_THAT(app_.field->blocked, ElementsAre(1, 2, 3));
  EXPECT_EQ(LevelHand().x, 200);
  EXPECT_TRUE(Shown(view->tutorialText.Get()));
  app_.ShotIfAsked("first_challenge_level_first_bottle");
  app_.field->PourOnto(0);
  // When the pour finishes the guidance, the buttons come back before the end is reported; when
  // the level's end closes the window, the order is the reverse.
  EXPECT_THAT(app_.Trace(), ElementsAre("EnableButtons", "ChallengeLevelTutorialEnded{1,Completed}"));
  EXPECT_THAT(app_.field->blocked, IsEmpty());
  EXPECT_FALSE(Shown(view->clickingHand.Get()));
  EXPECT_FALSE(Shown(view->tutorialText.Get()));
  EXPECT_EQ(view->tutorialText->GetText(), "");
  EXPECT_EQ(LevelView(), nullptr);
}

TEST_F(ChallengeTutorialsTest, TheCaptionStaysHiddenWithItsSwitchOff) {
  // The switch governs the caption alone: the hand must still move on to bottle 0 at x 200.
  Config().isPlaceBlocksAnyColorTextEnabled = false;
  app_.StartChallenge(MovesChallenge1);
  app_.CloseExplanation();
  app_.field->Lift(1);
  EXPECT_FALSE(Shown(LevelView()->tutorialText.Get()));
  EXPECT_EQ(LevelHand().x, 200);
}

// One reason for the guidance to stay away: the challenge played, the saved challenges and the
// state of the tutorial's switch.
struct NoGuidanceCase {
  const char* name;
  ChallengeLevelInfo challenge;
  std::vector<ChallengeSaveData> saves;
  bool enabled;
};

class NoGuidance : public ChallengeTutorialsTest, public ::testing::WithParamInterface<NoGuidanceCase> {};

TEST_P(NoGuidance, TheExplanationsClosingOpensNoWindow) {
  app_.saves->saves = GetParam().saves;
  Config().isFirstLevelTutorialEnabled = GetParam().enabled;
  app_.StartChallenge(GetParam().challenge);
  app_.CloseExplanation();
  EXPECT_EQ(LevelView(), nullptr);
  EXPECT_THAT(app_.Trace(), IsEmpty());
}

// Each row is stopped by a different condition: number 2 is not the target level 1, the completed
// entry fails the loader's check, the shapes challenge fails IsSortChallenge, and the switch fails
// IsConfigsPassed.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoGuidance,
    ::testing::Values(NoGuidanceCase{"SecondChallenge", MovesChallenge2, {}, true},
                      NoGuidanceCase{"Completed", MovesChallenge1, {{.LevelNumber = 1, .Completed = true}}, true},
                      NoGuidanceCase{"ShapesChallenge", ShapesChallenge1, {}, true},
                      NoGuidanceCase{"SwitchedOff", MovesChallenge1, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeTutorialsTest, ALevelEndingBeforeTheExplanationClosesDropsTheWait) {
  app_.StartChallenge(MovesChallenge1);
  // The level's end has to reach Deactivate, which drops the subscription, so the closing that
  // follows finds nobody waiting.
  app_.Signals().Fire<LevelFailing>();
  app_.CloseExplanation();
  EXPECT_EQ(LevelView(), nullptr);
}

TEST_F(ChallengeTutorialsTest, TheLevelsEndClosesTheWindowAndAQuitBeforeReportsUncompleted) {
  app_.StartChallenge(MovesChallenge1);
  app_.CloseExplanation();
  app_.ClearTrace();
  // Quitting only reports the step as uncompleted and leaves the window open. The level's end then
  // closes it and reports a second time, which is why two end signals are expected.
  app_.applicationEvents->Quit();
  app_.Signals().Fire<LevelCompleting>();
  app_.Seconds(1);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialEnded{1,Uncompleted}",
                                        "ChallengeLevelTutorialEnded{1,Completed}", "EnableButtons"));
  EXPECT_THAT(app_.field->blocked, ElementsAre(0, 2, 3)) << "the level is over";
}

// Replaces the fixture's five bottles with too few for the guidance: three bottles, or none at
// all.
struct TooFewCase {
  const char* name;
  std::vector<std::vector<std::int32_t>> bottles;
};

class TooFewBottlesForChallenge : public ChallengeTutorialsTest, public ::testing::WithParamInterface<TooFewCase> {};

TEST_P(TooFewBottlesForChallenge, TheGuidanceEndsAtOnceWithEveryBottleTakingTapsAndTheButtonsBack) {
  app_.field->bottles = GetParam().bottles;
  app_.StartChallenge(MovesChallenge1);
  app_.CloseExplanation();
  app_.Seconds(1);
  // Neither a start nor an end is reported, because the guidance gives up before its first step;
  // only the buttons are handed back.
  EXPECT_THAT(app_.Trace(), ElementsAre("EnableButtons"));
  EXPECT_THAT(app_.field->blocked, IsEmpty());
  EXPECT_EQ(LevelView(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, TooFewBottlesForChallenge,
                         ::testing::Values(TooFewCase{"ThreeBottles", {{0}, {1}, {0, 1}}}, TooFewCase{"NoSortLevel", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit explanations.

class LimitExplanationsTest : public ChallengeTutorialsTest {
 protected:
  // The component is placed before any level starts, so it is already listening when the first
  // LevelCreated arrives.
  LimitExplanationsTest() { app_.PlaceChallengesTutorial(); }
  LimitedMovesSystemTutorialConfig& Moves() { return app_.configs->TutorialsConfig.limitedMovesSystemTutorialConfig; }
  // Puts the two sources of guidance in their real order: the loader arms its wait when the
  // challenge starts, and the component's request comes after the level is created. CreateLevel
  // also lets the delay pass, so the request can be checked right after this call.
  void PlayChallenge(const ChallengeLevelInfo& challenge) {
    app_.StartChallenge(challenge);
    app_.CreateLevel();
  }
  static std::string Stored(const char* key) { return ChallengeTutorialsApp::Stored(key); }
};

TEST_F(LimitExplanationsTest, TheEntriesAreWrittenAtStartAndTheRequestWaitsForTheDelay) {
  for (const char* key : {"ChallengesLimitedTimeShown", "ChallengesLimitedMovesShown", "ChallengesTutorialTextShown"}) {
    EXPECT_EQ(Stored(key), "False") << key;
  }
  EXPECT_EQ(Stored("ChallengesLimitedTimeShowCount"), "0");
  EXPECT_EQ(Stored("ChallengesLimitedMovesShowCount"), "0");
  // Challenge 2 keeps challenge 1's guidance out of the trace, leaving the explanation request
  // alone in it.
  app_.StartChallenge(MovesChallenge2);
  app_.Signals().Fire<LevelCreated>();
  // The delay is 0.25 seconds: at 0.2 nothing may have been asked, and at 0.3 the request must be
  // out.
  app_.Seconds(0.2);
  EXPECT_THAT(app_.Trace(), IsEmpty());
  app_.Seconds(0.1);
  EXPECT_THAT(app_.Trace(), ElementsAre("LimitedMovesTutorialStarted"));
  EXPECT_EQ(Stored("ChallengesLimitedMovesShown"), "True");
}

TEST_F(LimitExplanationsTest, AMovesLimitedSortLevelExplainsSoChallengeOneStartsItsGuidanceDirectly) {
  app_.limits->moves = true;
  app_.StartSortLevel(15);
  app_.CreateLevel();
  EXPECT_THAT(app_.Trace(), ElementsAre("LimitedMovesTutorialStarted"));
  // With the plain level's limit off, the next level is moves-limited only through challenge 1's
  // own mission. The explanation is already used up, so the direct start takes its place and the
  // show count stays at 1.
  app_.limits->moves = false;

  app_.ClearTrace();
  PlayChallenge(MovesChallenge1);
  ASSERT_NE(LevelView(), nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialStarted{1}", "DisableButtons"));
  EXPECT_EQ(Stored("ChallengesTutorialTextShown"), "True");
  EXPECT_EQ(Stored("ChallengesLimitedMovesShowCount"), "1");
}

TEST_F(LimitExplanationsTest, OnAFirstChallengeOneTheGuidanceFollowsTheExplanationAndTheNextPlayStartsDirectly) {
  PlayChallenge(MovesChallenge1);
  EXPECT_THAT(app_.Trace(), ElementsAre("LimitedMovesTutorialStarted"));
  EXPECT_EQ(LevelView(), nullptr);
  app_.CloseExplanation();
  EXPECT_NE(LevelView(), nullptr);
  // The guidance came through the closing signal here and not through ActivateBase, so the entry
  // for the direct start is still unused.
  EXPECT_EQ(Stored("ChallengesTutorialTextShown"), "False");

  // Ends the first play and gives its window time to go, so the window found after the second play
  // must be a new one.
  app_.Signals().Fire<LevelFailing>();
  app_.Seconds(1);
  app_.ClearTrace();
  PlayChallenge(MovesChallenge1);
  EXPECT_NE(LevelView(), nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialStarted{1}", "DisableButtons"));
  EXPECT_EQ(Stored("ChallengesTutorialTextShown"), "True");
}

TEST_F(LimitExplanationsTest, ACompletedChallengeOneGetsTheDirectStartOnceWithoutTheLoader) {
  app_.saves->saves = {{.LevelNumber = 1, .Completed = true}};
  // With no explanation left to show and the loader refusing a completed challenge, only the
  // direct start can open the window.
  Moves().showCount = 0;
  PlayChallenge(MovesChallenge1);
  EXPECT_NE(LevelView(), nullptr);
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialStarted{1}", "DisableButtons"));
  app_.field->Lift(1);
  app_.field->PourOnto(0);
  app_.Seconds(1);

  // The first play set the stored text entry, so the same challenge now gets no request at all.
  app_.ClearTrace();
  PlayChallenge(MovesChallenge1);
  EXPECT_EQ(LevelView(), nullptr);
  EXPECT_THAT(app_.Trace(), IsEmpty());
}

// The loader holds nothing to close there, so the window goes with its level by itself.
TEST_F(LimitExplanationsTest, ADirectlyStartedWindowOnACompletedChallengeOneClosesWithItsLevel) {
  app_.saves->saves = {{.LevelNumber = 1, .Completed = true}};
  Moves().showCount = 0;
  PlayChallenge(MovesChallenge1);
  ASSERT_NE(LevelView(), nullptr);
  app_.ClearTrace();
  app_.Signals().Fire<LevelFailing>();
  app_.Seconds(1);
  EXPECT_EQ(LevelView(), nullptr);
  // The result tells a closed window from a quit, not a won level from a failed one: LevelFailing
  // gives Completed as well.
  EXPECT_THAT(app_.Trace(), ElementsAre("ChallengeLevelTutorialEnded{1,Completed}", "EnableButtons"));
}

TEST_F(LimitExplanationsTest, AShowCountOfZeroNeverExplainsAndChallengeOneStartsDirectly) {
  Moves().showCount = 0;
  app_.limits->moves = true;
  app_.StartSortLevel(15);
  app_.CreateLevel();
  EXPECT_THAT(app_.Trace(), IsEmpty());
  PlayChallenge(MovesChallenge1);
  EXPECT_NE(LevelView(), nullptr);
  // The direct start doesn't need an explanation to have been shown, only that none is due, so
  // this entry stays False.
  EXPECT_EQ(Stored("ChallengesLimitedMovesShown"), "False");
}

TEST_F(LimitExplanationsTest, ATimeLimitedChallengeAsksForTheTimeExplanationOnly) {
  // One level gets one request, so the time explanation rules out the direct start, and the
  // guidance still waits for the explanation's window to close.
  PlayChallenge(TimeChallenge1);
  EXPECT_THAT(app_.Trace(), ElementsAre("TimeAttackTutorialLevelStarted"));
  EXPECT_EQ(Stored("ChallengesLimitedTimeShown"), "True");
  EXPECT_EQ(Stored("ChallengesLimitedMovesShown"), "False");
  EXPECT_EQ(LevelView(), nullptr);
}

}  // namespace
}  // namespace Game
