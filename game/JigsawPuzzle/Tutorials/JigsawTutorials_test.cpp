// The jigsaw tutorial: when step 1 is due on the level-end windows, what completing it gives, and the
// gallery step over the highlighted tile with the way back to the last mode.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/JigsawPuzzle/Chip.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/JigsawPuzzle/Tutorials/JigsawGalleryTutorial.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialRules.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialTemplateTypes.h"
#include "game/JigsawPuzzle/Tutorials/LevelEndJigsawTutorialViews.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A challenge (or time-attack run) in play, as the test sets it.
struct TestChallenges final : IChallengesLevelProvider, ITimeAttackLevelProvider {
  // Active and CurrentChallenge read the same optional, so a test switches both by setting
  // challenge, and a fresh double is in no challenge at all.
  bool Active() const override { return challenge.has_value(); }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return challenge; }
  // Answers whether or not a challenge is set; the cases pair it with IsTimeAttack to see when the
  // rules take it into account.
  std::int32_t CurrentLevel() const override { return timeAttackLevel; }
  std::optional<ChallengeLevelInfo> challenge;
  std::int32_t timeAttackLevel = 1;
};

// The rules over real flags, record and wallet in a preferences file of their own, on a bus with the
// jigsaw signals declared.
struct JigsawTutorialRig {
  // The caller supplies the bus: the rule tests pass a fresh one, while the view tests pass the
  // app container's own, so that the rules and the views hear each other.
  explicit JigsawTutorialRig(std::shared_ptr<engine::SignalBus> bus) : signals(std::move(bus)) {
    // Comes ahead of every Subscribe and Fire in the tests. On a bus shared with the app some of
    // these may be declared already, which Declare allows for.
    Declare<GiftBoxJigsawTutorialStarted, GiftBoxJigsawTutorialEnded, ChipCountUpdated, ChipHighlighted, ChipOpened,
            ClaimGift, SwitchedToJigsawGallery, SwitchedFromJigsawGallery, DisableButtons, EnableButtons,
            LockScreensCarousel, UnlockScreensCarousel, FadeIn, Flow::SwitchToMordane, Flow::SwitchToSort,
            GetJigsawPuzzle, JigsawGalleryUpdated, JigsawPuzzlePassed, Flow::OpenedNextPuzzle, JigsawPuzzlesSpawned>();
    // With rank off and level 5 the rig starts out due, so a case needs to change just the one
    // condition it is about.
    rank->active = false;
    levels->levelNumber = 5;
    // A reference, since the rules hold the same configs object and have to see these values.
    JigsawTutorialConfig& config = configs->TutorialsConfig.jigsawTutorialConfig;
    config.isGiftBoxTutorialEnabled = true;
    config.isJigsawGalleryTutorialEnabled = true;
    // Mordane and Sort are due from level 5, time attack from level 3. Mordane has to stay first:
    // SetModeEntry and the ModeNotConfigured case reach it by position.
    config.ModeJigsawConfigs = {{ChallengeRuleMode::Mordane, true, 5},
                                {ChallengeRuleMode::Sort, true, 5},
                                {ChallengeRuleMode::TimeAttack, true, 3}};
    // Members are built before the constructor body runs, so the preferences scope is already in
    // place when these three initialize.
    status->Initialize();
    wallet->Initialize();
    saver->Initialize();
  }
  // Folds over the listed types and declares those the bus does not know yet, so calling it again
  // with the same type does nothing. Both branches are cast to void because the conditional needs
  // one common type.
  template <class... T>
  void Declare() {
    ((signals->IsDeclared<T>() ? void() : void(signals->DeclareSignal<T>().OptionalSubscriber())), ...);
  }

  // The order of these members matters: each store is built on the ones above it and destroyed
  // before them, so the folder and the writer outlive the preferences that use them.
  engine::testing::TempDir dataFolder;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore preferences{dataFolder.Path() / "preferences.json", writer};
  engine::Preferences::Scope preferencesScope{preferences};
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<JigsawTutorialStatus> status = std::make_shared<JigsawTutorialStatus>();
  // Stands above saver, whose initializer takes it.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<JigsawSaver> saver =
      std::make_shared<JigsawSaver>(Corvath::Saves::testing::DetachedServices(scheduler), signals);
  // Shares signals and status with the rules below, so a flag set through status is the same one
  // the wallet sees.
  std::shared_ptr<JigsawPuzzleChipProvider> wallet = std::make_shared<JigsawPuzzleChipProvider>(signals, nullptr, status);
  std::shared_ptr<testing::TestRankSystem> rank = std::make_shared<testing::TestRankSystem>();
  std::shared_ptr<testing::TestLevelProvider> levels = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();
  // Has to come after every member it copies from. The last two parts are the same double, once as
  // the challenge provider and once as the time-attack provider.
  std::shared_ptr<JigsawTutorialRules> rules = std::make_shared<JigsawTutorialRules>(JigsawTutorialRules::Parts{
      signals, configs, status, saver, wallet, rank, levels, challenges, challenges});
};


// One row of a table: arrange changes the base rig, and due is the answer expected afterwards. The
// name becomes the test's suffix, so it must be unique in its suite and made of letters and
// digits.
struct DueCase {
  const char* name;
  std::function<void(JigsawTutorialRig&)> arrange;
  bool due;
};

// Carries no state; each row builds its own rig in the test body, so one row's flags and wallet
// cannot reach the next.
class LevelCompletedDue : public ::testing::TestWithParam<DueCase> {};

// Base: a Mordane player at its tutorial level 5, rank off, nothing of the tutorial seen, no tile opened.
TEST_P(LevelCompletedDue, FollowsTheFlagsTheRecordAndTheModesLevel) {
  JigsawTutorialRig rig(std::make_shared<engine::SignalBus>());
  // Runs before the question is asked, because the rules are expected to answer from the state as
  // it is at the call.
  GetParam().arrange(rig);
  EXPECT_EQ(rig.rules->LevelCompletedNeedShowTutorial(), GetParam().due);
}

// Entry 0 is the Mordane one in the rig's list, which is the mode the base player is in.
void SetModeEntry(JigsawTutorialRig& rig, bool active) {
  rig.configs->TutorialsConfig.jigsawTutorialConfig.ModeJigsawConfigs[0].IsActive = active;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCompletedDue,
    ::testing::Values(
        DueCase{"AtTheTutorialLevel", [](JigsawTutorialRig&) {}, true},
        DueCase{"BelowIt", [](JigsawTutorialRig& r) { r.levels->levelNumber = 4; }, false},
        // The sort level has moved on when its window shows: level 6 is the fifth won.
        DueCase{"SortCountsTheWonLevel",
                [](JigsawTutorialRig& r) {
                  // The mode picks the entry to compare with; Sort's asks for 5, the same as
                  // Mordane's, so the two Sort rows differ from the base by how they count and not
                  // by the threshold.
                  r.levels->mode = GameMode::Sort;
                  // 6 counts as 5 won, which meets the entry's 5. SortOneShort keeps the rig's
                  // level 5, which counts as 4 and falls short.
                  r.levels->levelNumber = 6;
                },
                true},
        DueCase{"SortOneShort", [](JigsawTutorialRig& r) { r.levels->mode = GameMode::Sort; }, false},
        DueCase{"TimeAttackCountsItsOwnLevel",
                [](JigsawTutorialRig& r) {
                  // The time-attack flag selects the third entry, whose level is 3.
                  r.challenges->challenge = ChallengeLevelInfo{.IsTimeAttack = true};
                  // Level 1 would fail any entry here, so a due answer shows that the ordinary
                  // level was not the one compared.
                  r.levels->levelNumber = 1;
                  // Exactly the entry's level: 3 against 3 is due, so the comparison includes the
                  // threshold itself.
                  r.challenges->timeAttackLevel = 3;
                },
                true},
        DueCase{"TimeAttackBelowItsLevel",
                [](JigsawTutorialRig& r) {
                  // The ordinary level stays at 5, above the entry's 3, yet the run's own level 2
                  // decides and the step is not due.
                  r.challenges->challenge = ChallengeLevelInfo{.IsTimeAttack = true};
                  r.challenges->timeAttackLevel = 2;
                },
                false},
        DueCase{"AChallengeHasNoMode",
                [](JigsawTutorialRig& r) { r.challenges->challenge = ChallengeLevelInfo{.IsTimeAttack = false}; },
                false},
        DueCase{"RankSystemOn", [](JigsawTutorialRig& r) { r.rank->active = true; }, false},
        DueCase{"StepOneShown", [](JigsawTutorialRig& r) { r.status->SetGiftBoxJigsawTutorialShown(true); }, false},
        DueCase{"GalleryStepStarted", [](JigsawTutorialRig& r) { r.status->SetJigsawGalleryTutorialShown(true); },
                false},
        DueCase{"PassedInTheRecord", [](JigsawTutorialRig& r) { r.saver->CurrentSave().IsTutorialPassed = true; },
                false},
        DueCase{"ATileOpened",
                [](JigsawTutorialRig& r) {
                  // Replaces the whole list, so the row does not depend on what a new record
                  // holds. IsTutorialPassed is left alone: the puzzle models by themselves must
                  // turn the step off.
                  r.saver->CurrentSave().GalleryState.PuzzlesModels =
                      std::vector<PuzzleModel>{{0, {}, PuzzleState::Passed}, {1, {4}, PuzzleState::Current}};
                },
                false},
        DueCase{"ModeSwitchedOff", [](JigsawTutorialRig& r) { SetModeEntry(r, false); }, false},
        DueCase{"ModeNotConfigured",
                [](JigsawTutorialRig& r) {
                  // Taken by reference; erasing from a copy would leave the rules' configuration
                  // as it was.
                  auto& entries = r.configs->TutorialsConfig.jigsawTutorialConfig.ModeJigsawConfigs;
                  // Removes the Mordane entry. The lookup then gives off at -1, and although level
                  // 5 is above -1, the missing switch keeps the step from being due.
                  entries.erase(entries.begin());
                },
                false}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

// Like DueCase, with the argument the green box passes along: whether a chip came out of the box
// just now.
struct GreenCase {
  const char* name;
  bool chipReceived;
  std::function<void(JigsawTutorialRig&)> arrange;
  bool due;
};

// Each row arranges a fresh rig, as in LevelCompletedDue.
class GreenGiftBoxDue : public ::testing::TestWithParam<GreenCase> {};

// A received chip outweighs a filled wallet and a low level, but not the record's pass or the
// step-one flag. Without one, the wallet has to be empty and the mode's level reached.
TEST_P(GreenGiftBoxDue, AReceivedChipOverridesTheWalletAndTheLevel) {
  JigsawTutorialRig rig(std::make_shared<engine::SignalBus>());
  GetParam().arrange(rig);
  // The same base state answers true for both values of chipReceived, so the rows tell them apart
  // by what arrange changes.
  EXPECT_EQ(rig.rules->NeedShowTutorial(GetParam().chipReceived), GetParam().due);
}

// Rows come in pairs: three chips with a received one are due, one chip without is not; level 1
// with a received chip is due, level 4 without is not, since the entry asks for 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GreenGiftBoxDue,
    ::testing::Values(
        GreenCase{"ReceivedWithChipsInTheWallet", true, [](JigsawTutorialRig& r) { r.wallet->SetChipsCount(3); }, true},
        GreenCase{"ReceivedBelowTheLevel", true, [](JigsawTutorialRig& r) { r.levels->levelNumber = 1; }, true},
        GreenCase{"ReceivedAfterThePass", true,
                  [](JigsawTutorialRig& r) { r.saver->CurrentSave().IsTutorialPassed = true; }, false},
        GreenCase{"ReceivedAfterStepOne", true,
                  [](JigsawTutorialRig& r) { r.status->SetGiftBoxJigsawTutorialShown(true); }, false},
        GreenCase{"EmptyWalletAtTheLevel", false, [](JigsawTutorialRig&) {}, true},
        GreenCase{"ChipsInTheWallet", false, [](JigsawTutorialRig& r) { r.wallet->SetChipsCount(1); }, false},
        GreenCase{"BelowTheLevel", false, [](JigsawTutorialRig& r) { r.levels->levelNumber = 4; }, false},
        // The green box counts the current sort level as it is.
        GreenCase{"SortAtItsLevel", false, [](JigsawTutorialRig& r) { r.levels->mode = GameMode::Sort; }, true},
        GreenCase{"GalleryStepStarted", false,
                  [](JigsawTutorialRig& r) { r.status->SetJigsawGalleryTutorialShown(true); }, false}),
    [](const ::testing::TestParamInfo<GreenCase>& info) { return std::string(info.param.name); });

// Reuses DueCase because this question takes no argument either.
class PlainGiftBoxDue : public ::testing::TestWithParam<DueCase> {};

// The plain gift-box window follows the flags and its switch alone: wallet, record, rank and level aside.
TEST_P(PlainGiftBoxDue, FollowsTheStepsAndTheSwitchOnly) {
  JigsawTutorialRig rig(std::make_shared<engine::SignalBus>());
  GetParam().arrange(rig);
  // GiftBoxStepDue is also what the plain view asks at the moment its boxes have opened, so these
  // rows describe when that view may begin.
  EXPECT_EQ(rig.rules->GiftBoxStepDue(), GetParam().due);
}

// Two flags and one switch can turn the step off, and each has a row of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainGiftBoxDue,
    ::testing::Values(
        DueCase{"NothingSeen", [](JigsawTutorialRig&) {}, true},
        DueCase{"WithChipsBelowTheLevelRankOnAndATileOpened",
                [](JigsawTutorialRig& r) {
                  // Sets four conditions at once that count against the step on the other windows.
                  // Due must still be true, so a single row covers them all.
                  r.wallet->SetChipsCount(4);
                  r.levels->levelNumber = 1;
                  r.rank->active = true;
                  // An opened tile stops the level-completed step, as the ATileOpened row shows,
                  // but not this one.
                  r.saver->CurrentSave().GalleryState.PuzzlesModels =
                      std::vector<PuzzleModel>{{0, {4}, PuzzleState::Current}};
                },
                true},
        DueCase{"StepOneShown", [](JigsawTutorialRig& r) { r.status->SetGiftBoxJigsawTutorialShown(true); }, false},
        DueCase{"GalleryStepStarted", [](JigsawTutorialRig& r) { r.status->SetJigsawGalleryTutorialShown(true); },
                false},
        DueCase{"SwitchedOff",
                [](JigsawTutorialRig& r) {
                  // The gallery step has a separate switch, which stays on here.
                  r.configs->TutorialsConfig.jigsawTutorialConfig.isGiftBoxTutorialEnabled = false;
                },
                false}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

// With two Sort entries the first gives (true, 5) and the second, (false, 9), is passed over.
// TimeAttack has no entry, so it comes back as false with level -1 instead of failing.
TEST(JigsawTutorialConfigTest, AModeReadsItsFirstEntryAndAMissingOneIsOffAtMinusOne) {
  JigsawTutorialConfig config;
  config.ModeJigsawConfigs = {{ChallengeRuleMode::Sort, true, 5}, {ChallengeRuleMode::Sort, false, 9}};
  EXPECT_EQ(config.GetTutorialConfig(ChallengeRuleMode::Sort), std::make_pair(true, 5));
  EXPECT_EQ(config.GetTutorialConfig(ChallengeRuleMode::TimeAttack), std::make_pair(false, -1));
}

// Completing step 1: the chip, the record's pass and the flag, per window.
class JigsawStepOneCompletion : public ::testing::Test {
 protected:
  // Listens before any test body runs, so the first completion is caught too. Each signal is kept
  // as its step and result in one string, such as "1 Completed".
  JigsawStepOneCompletion() {
    ended_ = rig_.signals->Subscribe<GiftBoxJigsawTutorialEnded>([this](const GiftBoxJigsawTutorialEnded& e) {
      ended_steps_.push_back(std::to_string(e.Step) + " " + e.Result);
    });
  }
  // Declared first because the constructor subscribes on its bus; being destroyed in reverse
  // order, the subscription goes before the bus's owner does.
  JigsawTutorialRig rig_{std::make_shared<engine::SignalBus>()};
  engine::Subscription ended_;
  std::vector<std::string> ended_steps_;
};

// Starts from a wallet that is not empty, to tell this window from the green box: 2 chips become
// 3.
TEST_F(JigsawStepOneCompletion, TheLevelCompletedWindowAlwaysGivesAChip) {
  rig_.wallet->SetChipsCount(2);
  rig_.rules->CompleteOnLevelCompleted();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 3);
  EXPECT_TRUE(rig_.saver->CurrentSave().IsTutorialPassed);
  EXPECT_TRUE(rig_.status->GiftBoxJigsawTutorialShown());
  EXPECT_THAT(ended_steps_, ElementsAre("1 Completed"));
}

// The first completion finds 0 chips and leaves 1. The wallet is then set to 2, and a second
// completion leaves it at 2, while the pass and the flag stay set.
TEST_F(JigsawStepOneCompletion, TheGreenGiftBoxGivesAChipOnlyToAnEmptyWallet) {
  rig_.rules->CompleteOnGreenGiftBox();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 1);
  // Set by hand to a number the gift itself cannot produce from zero, so an added chip would show
  // as 3.
  rig_.wallet->SetChipsCount(2);
  rig_.rules->CompleteOnGreenGiftBox();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 2);
  EXPECT_TRUE(rig_.saver->CurrentSave().IsTutorialPassed);
  EXPECT_TRUE(rig_.status->GiftBoxJigsawTutorialShown());
}

// The flag and the ended signal are the whole effect. The pass staying false is what separates
// this window from the other two in the record.
TEST_F(JigsawStepOneCompletion, ThePlainGiftBoxGivesNothingAndLeavesTheRecord) {
  rig_.rules->CompleteOnGiftBox();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 0);
  EXPECT_FALSE(rig_.saver->CurrentSave().IsTutorialPassed);
  EXPECT_TRUE(rig_.status->GiftBoxJigsawTutorialShown());
  EXPECT_THAT(ended_steps_, ElementsAre("1 Completed"));
}

// The gift-box window's two step-1 views over buttons of their own (no spot or hand: the step starts at once).
class GiftBoxJigsawViewsTest : public ::testing::Test {
 protected:
  // Adds the two signals the views wait for, which the rig does not declare, before MakeView lets
  // a view subscribe to them.
  GiftBoxJigsawViewsTest() {
    rig_.Declare<TryStartGreenGiftBoxJigsawTutorial, GiftBoxWindowAnimationSequenceFinished>();
    app_.Subscribe<GiftBoxJigsawTutorialStarted>([this](const GiftBoxJigsawTutorialStarted& s) {
      app_.trace.push_back("Started " + std::to_string(s.Step));
    });
    app_.Subscribe<GiftBoxJigsawTutorialEnded>([this](const GiftBoxJigsawTutorialEnded& e) {
      app_.trace.push_back("Ended " + std::to_string(e.Step) + " " + e.Result);
    });
    // Stands for the gallery button's group. It starts hidden, so ButtonsShown turns true when a
    // view reveals it.
    engine::GameObject& group = engine::GameObject::CreateWith<engine::RectTransform>("JigsawButtons");
    group.AddComponent<engine::CanvasGroup>();
    fader_ = &group.AddComponent<AlphaFader>();
    group.SetActive(false);
  }
  // The button belongs to its game object; tests keep a plain pointer and hand the views weak
  // references.
  static engine::Button* MakeButton(const char* name) {
    return &engine::GameObject::CreateWith<engine::RectTransform>(name).AddComponent<engine::Button>();
  }
  // Builds the view on an inactive object, so that its references and services are in place before
  // it starts: Start returns at once without a bus and would then wire nothing. The frame after
  // activation lets Start run. With mask and hand left unset, StartTutorial goes straight past the
  // spotlight.
  template <class View>
  View& MakeView(std::function<void(View&)> parts) {
    engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>("View");
    object.SetActive(false);
    auto& view = object.AddComponent<View>();
    view.jigsawGalleryButton = engine::MakeWeak(gallery_);
    parts(view);
    // The empty list leaves the view without a banner to hide, which HideBanner accepts.
    view.Inject(rig_.signals, rig_.rules, applicationEvents_, {});
    object.SetActive(true);
    app_.Engine().Frame();
    return view;
  }
  // Reads the group's own active flag, so it turns true as soon as the reveal begins and does not
  // wait for the fade to end.
  bool ButtonsShown() const { return fader_->GetGameObject().ActiveSelf(); }

  // Comes first because rig_ resolves its bus from this app's container.
  testing::WindowTestApp app_{std::initializer_list<const char*>{}};
  JigsawTutorialRig rig_{app_.Container().Resolve<engine::SignalBus>()};
  std::shared_ptr<testing::TestApplicationEvents> applicationEvents_ =
      std::make_shared<testing::TestApplicationEvents>();
  engine::Button* gallery_ = MakeButton("GalleryButton");
  AlphaFader* fader_ = nullptr;
};

// Follows one green box from start-up through the held closing to the tap on the gallery button.
TEST_F(GiftBoxJigsawViewsTest, TheGreenViewWaitsForTheHeldClosingThenStopsTheBoxAndGivesAnEmptyWalletAChip) {
  engine::Button* continueButton = MakeButton("Continue");
  engine::Button* loseIt = MakeButton("LoseIt");
  engine::Button* getBox = MakeButton("GetBox");
  MakeView<GreenGiftBoxJigsawTutorialView>([&](GreenGiftBoxJigsawTutorialView& view) {
    view.continueButton = engine::MakeWeak(continueButton);
    view.loseItButton = engine::MakeWeak(loseIt);
    view.getBoxButton = engine::MakeWeak(getBox);
    view.buttonsFader = engine::MakeWeak(fader_);
  });
  // Before the signal the view has already switched off the continue and gallery buttons, but has
  // reported nothing.
  EXPECT_FALSE(continueButton->IsInteractable());
  EXPECT_FALSE(gallery_->IsInteractable());
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(app_.trace.empty());

  app_.Signals().Fire<TryStartGreenGiftBoxJigsawTutorial>();
  // The second signal meets a running step and is ignored, which is why the trace below holds a
  // single "Started 1".
  app_.Signals().Fire<TryStartGreenGiftBoxJigsawTutorial>();
  EXPECT_FALSE(loseIt->IsInteractable());
  EXPECT_FALSE(getBox->IsInteractable());
  EXPECT_FALSE(continueButton->IsInteractable());
  EXPECT_TRUE(gallery_->IsInteractable());
  EXPECT_TRUE(ButtonsShown());

  // The press reaches TutorialFinished through the listener added in Start. The wallet was empty,
  // so it goes from 0 to 1.
  gallery_->Press();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 1);
  EXPECT_TRUE(rig_.saver->CurrentSave().IsTutorialPassed);
  EXPECT_TRUE(rig_.status->GiftBoxJigsawTutorialShown());
  EXPECT_THAT(app_.trace, ElementsAre("Started 1", "Ended 1 Completed"));
}

// Two chips in the wallet do not hold this view back, and they are still two at the end.
TEST_F(GiftBoxJigsawViewsTest, ThePlainViewStartsWhenTheBoxesHaveOpenedAndKeepsTheClaimOffWithoutAChip) {
  rig_.wallet->SetChipsCount(2);
  engine::Button* claim = MakeButton("Claim");
  MakeView<GiftBoxJigsawTutorialView>([&](GiftBoxJigsawTutorialView& view) {
    view.claimButton = engine::MakeWeak(claim);
    view.fadeAnimation = engine::MakeWeak(fader_);
  });
  EXPECT_FALSE(gallery_->IsInteractable());

  // The step begins inside this call, so the checks that follow need no frame.
  app_.Signals().Fire<GiftBoxWindowAnimationSequenceFinished>();
  EXPECT_FALSE(claim->IsInteractable());
  EXPECT_TRUE(gallery_->IsInteractable());
  EXPECT_TRUE(ButtonsShown());
  claim->SetInteractable(true);  // the box's buttons come back once its gifts have shown
  // LateUpdate runs within this frame and switches the claim off again, since the step is still
  // running.
  app_.Engine().Frame();
  EXPECT_FALSE(claim->IsInteractable());

  // Completing here sets the flag but neither touches the wallet nor passes the tutorial in the
  // record, unlike the green view above.
  gallery_->Press();
  EXPECT_EQ(rig_.wallet->ChipsCount(), 2);
  EXPECT_FALSE(rig_.saver->CurrentSave().IsTutorialPassed);
  EXPECT_TRUE(rig_.status->GiftBoxJigsawTutorialShown());
  EXPECT_THAT(app_.trace, ElementsAre("Started 1", "Ended 1 Completed"));
}

// The gallery step's window over a tile of its own, on the real template.
class JigsawGalleryTutorialTest : public ::testing::Test {
 protected:
  // The template types and the bindings have to be registered before Open creates the window,
  // which is built from them.
  JigsawGalleryTutorialTest() {
    RegisterTutorialTemplateTypes(app_.Components());
    RegisterJigsawTutorialTemplates(app_.Components());
    engine::DiContainer& c = app_.Container();
    c.Bind<JigsawTutorialRules>().FromInstance(rig_.rules);
    c.Bind<ILevelProvider>().FromInstance(rig_.levels);
    c.Bind<JigsawGalleryHighlight>().FromInstance(highlight_);
    c.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents_);
    // Traced signals and the step strings below land in one list, so a test can check their order
    // against each other.
    app_.Trace<DisableButtons>("DisableButtons");
    app_.Trace<EnableButtons>("EnableButtons");
    app_.Trace<LockScreensCarousel>("LockScreensCarousel");
    app_.Trace<UnlockScreensCarousel>("UnlockScreensCarousel");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<Flow::SwitchToMordane>("SwitchToMordane");
    app_.Trace<Flow::SwitchToSort>("SwitchToSort");
    app_.Subscribe<GiftBoxJigsawTutorialStarted>([this](const GiftBoxJigsawTutorialStarted& s) {
      app_.trace.push_back("Started " + std::to_string(s.Step));
    });
    app_.Subscribe<GiftBoxJigsawTutorialEnded>([this](const GiftBoxJigsawTutorialEnded& e) {
      app_.trace.push_back("Ended " + std::to_string(e.Step) + " " + e.Result);
    });
    // The tile rests at y 2; the tests measure its lift and its return from there.
    chip_ = &engine::GameObject::Create("Chip").AddComponent<Chip>();
    chip_->MoveToPosition({1, 2, 3});
  }

  // Gives the new window one frame before Init. No step starts here: the trace stays empty until a
  // tile is highlighted.
  JigsawGalleryTutorial& Open() {
    auto& window = app_.Windows().CreateWindow<JigsawGalleryTutorial>(Corvath::Ui::UiRootType::Global);
    app_.Engine().Frame();
    window.Init();
    return window;
  }
  // Stands for the gallery announcing its glowing tile, and is what starts step 2.
  void Highlight() { app_.Signals().Fire(ChipHighlighted{chip_}); }
  // The two seconds let everything after the opening play out, the window's closing included,
  // before a test looks at the trace.
  void OpenTile() {
    app_.Signals().Fire<ChipOpened>();
    app_.Engine().Seconds(2.0);
  }

  testing::WindowTestApp app_{std::initializer_list<const char*>{"UI/JigsawGalleryTutorial"}};
  JigsawTutorialRig rig_{app_.Container().Resolve<engine::SignalBus>()};
  // Uses the rig's bus and wallet, with a new gallery provider that the tests leave as it is.
  std::shared_ptr<JigsawGalleryHighlight> highlight_ = std::make_shared<JigsawGalleryHighlight>(
      rig_.signals, std::make_shared<Corvath::Core::Provider<JigsawGalleryParent>>(), rig_.wallet);
  std::shared_ptr<testing::TestApplicationEvents> applicationEvents_ =
      std::make_shared<testing::TestApplicationEvents>();
  Chip* chip_ = nullptr;
};

// The whole way: step 2 over the tile, step 3, then back to the mode last played.
TEST_F(JigsawGalleryTutorialTest, AfterStepOneTheOpenedTileLeadsBackToTheLastMode) {
  // Step one having been shown is what separates this run from the next test, where the window
  // just closes.
  rig_.status->SetGiftBoxJigsawTutorialShown(true);
  rig_.levels->mode = GameMode::Sort;
  Open();
  Highlight();
  // The flag is set as soon as the hand points at the tile, before it is opened.
  EXPECT_TRUE(rig_.status->JigsawGalleryTutorialShown());
  // The tile rises from 2 to 2.5 while highlighted, and is back at 2 once opened.
  EXPECT_FLOAT_EQ(chip_->GetTransform().Position().y, 2.5f);
  OpenTile();
  EXPECT_FLOAT_EQ(chip_->GetTransform().Position().y, 2.0f);
  // Step 2 ends before step 3 starts, and buttons are enabled at both stages. SwitchToSort follows
  // from the mode set above, and step 3 ends after the switch is sent.
  EXPECT_THAT(app_.trace, ElementsAre("Started 2", "DisableButtons", "LockScreensCarousel", "Ended 2 Completed",
                                      "Started 3", "EnableButtons", "FadeIn", "EnableButtons",
                                      "UnlockScreensCarousel", "SwitchToSort", "Ended 3 Completed"));
  EXPECT_EQ(app_.Windows().FindWindow<JigsawGalleryTutorial>(), nullptr);
}

// Without step one there is no step 3, no fade and no mode switch, yet the buttons and the
// carousel must still be released, or the player would be left with both locked.
TEST_F(JigsawGalleryTutorialTest, ReachedAnotherWayItOnlyCloses) {
  Open();
  Highlight();
  OpenTile();
  EXPECT_THAT(app_.trace, ElementsAre("Started 2", "DisableButtons", "LockScreensCarousel", "Ended 2 Completed",
                                      "EnableButtons", "UnlockScreensCarousel"));
  EXPECT_EQ(app_.Windows().FindWindow<JigsawGalleryTutorial>(), nullptr);
}

// Quits twice, before and after the highlight, and expects one report.
TEST_F(JigsawGalleryTutorialTest, QuittingWhileItPointsReportsTheStepUncompleted) {
  Open();
  // If this quit were reported, an "Ended" entry would come ahead of "Started 2" in the trace.
  applicationEvents_->Quit();  // before any tile glows: nothing started to report
  Highlight();
  applicationEvents_->Quit();
  EXPECT_THAT(app_.trace, ElementsAre("Started 2", "DisableButtons", "LockScreensCarousel", "Ended 2 Uncompleted"));
}

// The gallery step's text and hand on the standard screens.
TEST(JigsawTutorialTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  RegisterTutorialTemplateTypes(registry);
  testing::RegisterWindowStandIns(registry, {"JigsawGalleryTutorial"});
  testing::ExpectCleanLayouts(registry, {"UI/JigsawGalleryTutorial"});
}

}  // namespace
}  // namespace Game
