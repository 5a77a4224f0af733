/*
 * Opens the real window in a test app and checks it from outside: which objects are active, what
 * the title reads and which signals fire in which order. Small doubles stand in for the
 * challenges, the sort level and the revive allowance. The challenges are bound for every test,
 * while the other two are bound only where a test needs them, and before the window opens. Engine
 * time is advanced by hand to get past the fade and the closing.
 */
#include "game/Shared/Views/Windows/LevelFailedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Ads/LevelEndMrec.h"
#include "game/Shared/ChallengesPageSignals.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Active follows from the optional, so setting or clearing the challenge field is all a test does
// to enter or leave a challenge.
class TestChallenges final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return challenge.has_value(); }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return challenge; }
  std::optional<ChallengeLevelInfo> challenge;
};

// By default a sort level is in play with no ad packs used and, at -1, no limit on them.
class TestSortMoves final : public ISortLevelMoves {
 public:
  std::optional<std::int32_t> AdMovePacksUsed() const override { return used; }
  std::int32_t MaxMovesByAdUsages() const override { return max; }
  std::optional<std::int32_t> used = 0;
  std::int32_t max = -1;
};

// Answers the same for any mission and level; by default extra time may be offered.
class TestAllowance final : public IChallengeReviveAllowance {
 public:
  MissionType CurrentMissionType() const override { return mission; }
  bool CanOfferExtra(MissionType, std::int32_t) const override { return allowed; }
  MissionType mission = MissionType::LimitedTime;
  bool allowed = true;
};

class LevelFailedWindowTest : public ::testing::Test {
 protected:
  // Traced signals append their names to app_.trace in firing order, which the tests compare as a
  // whole. The challenge starts empty, so a window opens outside challenges unless a test sets
  // one.
  LevelFailedWindowTest() {
    app_.Container().Bind<IChallengesLevelProvider>().FromInstance(challenges_);
    app_.Trace<LevelRestarting>("LevelRestarting");
    app_.Trace<LevelFailing>("LevelFailing");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<EnableButtons>("EnableButtons");
    app_.Trace<DisableButtons>("DisableButtons");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<SwitchingToHome>("SwitchingToHome");
    app_.Trace<Flow::BackToDailyChallenges>("BackToDailyChallenges");
    app_.Declare<SwitchToChallengesCarouselWindow>();
    app_.Trace<SwitchToChallengesCarouselWindow>("SwitchToChallengesCarouselWindow");
  }
  LevelFailedWindow& Open() { return app_.Open<LevelFailedWindow>(); }
  // Reads the object's own active flag, the one Show sets, and not whether its parents are active.
  // The path must exist, since the result of Find is dereferenced unchecked.
  bool Active(const LevelFailedWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().ActiveSelf();
  }
  std::string Header(const LevelFailedWindow& window) {
    return window.GetTransform().Find("Panel/Title")->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  // Both layouts are listed because the last test opens the Mrec variant, the others the plain
  // one.
  testing::WindowTestApp app_{{"UI/LevelFailedWindow", "UI/LevelFailedWindowMrec"}};
  std::shared_ptr<TestChallenges> challenges_ = std::make_shared<TestChallenges>();
};

TEST_F(LevelFailedWindowTest, RestartLeavesOnceAndGivingUpStartsOneFailingSequence) {
  LevelFailedWindow& window = Open();
  app_.Press(window, "Panel/RestartButton");
  // The second press finds the closing claim taken, so LevelRestarting appears once in the trace.
  app_.Press(window, "Panel/RestartButton");
  app_.Engine().Seconds(1);
  // DisableButtons comes from Start, the next three from Restart. The final pair is BeforeClosing,
  // which fires the two in the opposite order to Restart.
  EXPECT_THAT(app_.trace, ElementsAre("DisableButtons", "LevelRestarting", "ResumeInput", "EnableButtons",
                                      "EnableButtons", "ResumeInput"));

  app_.trace.clear();
  LevelFailedWindow& second = Open();
  second.Lose();
  second.Lose();
  // Lose neither closes the window nor gives the buttons back, so the trace ends at LevelFailing
  // even after two calls.
  EXPECT_THAT(app_.trace, ElementsAre("DisableButtons", "LevelFailing"));
  app_.Press(second, "Panel/TryAgainButton");
  app_.Engine().Seconds(1);
  // Closing through the try-again button adds only the pair from BeforeClosing, with no second
  // LevelFailing.
  EXPECT_THAT(app_.trace, ElementsAre("DisableButtons", "LevelFailing", "EnableButtons", "ResumeInput"));
  EXPECT_EQ(app_.Windows().FindWindow<LevelFailedWindow>(), nullptr);
}

TEST_F(LevelFailedWindowTest, WithoutASortLevelItReadsFailedAndOffersNothing) {
  LevelFailedWindow& window = Open();
  EXPECT_EQ(Header(window), "Failed");
  EXPECT_FALSE(Active(window, "Panel/MovesButton"));
  EXPECT_FALSE(Active(window, "Panel/TimeButton"));
  EXPECT_TRUE(Active(window, "Panel/ContinueButton/Continue"));
  EXPECT_FALSE(Active(window, "Panel/ContinueButton/Decline"));

  // Drops the DisableButtons fired on opening, so the trace below holds only what leaving causes.
  app_.trace.clear();
  app_.Press(window, "Panel/ContinueButton");  // outside challenges: home
  // Must outlast the one-second fade, because the signals after FadeIn wait for it.
  app_.Engine().Seconds(1.5);
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "EnableButtons", "ResumeInput", "SwitchingToHome", "EnableButtons",
                                      "ResumeInput"));
}

TEST_F(LevelFailedWindowTest, ASortLevelWithoutALimitAlwaysOffersMoves) {
  // Bound before Open because the window receives its sort level through injection; a later
  // binding would not reach it.
  app_.Container().Bind<ISortLevelMoves>().FromInstance(std::make_shared<TestSortMoves>());
  LevelFailedWindow& window = Open();
  EXPECT_TRUE(Active(window, "Panel/MovesButton"));
  EXPECT_TRUE(Active(window, "Panel/ContinueButton/Continue"));
}

TEST_F(LevelFailedWindowTest, InAChallengeItReadsChallengeFailedAndContinueReturnsToTheChallenges) {
  // With the allowance double's defaults this is a time-limited challenge that may offer more,
  // hence the time button and the decline caption.
  challenges_->challenge = ChallengeLevelInfo{.LevelNumber = 4, .ModeLevelNumber = 12, .IsTimeAttack = false};
  app_.Container().Bind<IChallengeReviveAllowance>().FromInstance(std::make_shared<TestAllowance>());
  LevelFailedWindow& window = Open();
  EXPECT_EQ(Header(window), "Challenge Failed");
  EXPECT_TRUE(Active(window, "Panel/TimeButton"));
  EXPECT_TRUE(Active(window, "Panel/ContinueButton/Decline"));
  app_.trace.clear();
  app_.Press(window, "Panel/ContinueButton");
  app_.Engine().Seconds(1.5);
  // The two page signals replace SwitchingToHome. The first EnableButtons and ResumeInput come
  // from LeaveAfterFade, the last two from BeforeClosing.
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "EnableButtons", "ResumeInput", "BackToDailyChallenges",
                                      "SwitchToChallengesCarouselWindow", "EnableButtons", "ResumeInput"));

  // The provider is shared with the container, so changing the double is enough for the next
  // window to see a time attack, whose header drops the word Challenge.
  challenges_->challenge->IsTimeAttack = true;
  EXPECT_EQ(Header(Open()), "Failed");
}

TEST_F(LevelFailedWindowTest, TheCommandOpensTheMrecVariantOnceAndShowsTheAdAMomentLater) {
  auto configs = std::make_shared<Corvath::Ads::AdsConfigs>();
  configs->General.ShowMRec = true;
  configs->General.LevelToShowMRec = -1;  // no player data here: the overall level counts as 0
  auto advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  advertiser->bannerVisible = true;
  engine::DiContainer& c = app_.Container();
  c.Bind<Corvath::Ads::AdsConfigs>().FromInstance(configs);
  c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser);
  c.Bind<MrecWindowsCounter>().AsSingle();
  c.Bind<Ads::ShowMRecCommand>().AsSingle();
  c.Bind<Ads::HideBannerCommand>().AsSingle();
  c.Bind<ILevelEndMrec>().To<Ads::LevelEndMrec>().AsSingle();
  // The second run checks that executing the command again leaves a single window open.
  for (int run = 0; run < 2; ++run) {
    auto command = c.Instantiate<OpenLevelFailedWindowCommand>();
    auto task = command->Execute();
    app_.Engine().Frame();
    // One frame into the first run the banner is already hidden while the rectangle is still to
    // come; it is visible only after the further 0.3 seconds. The second run starts with it shown,
    // so the check would not hold there.
    if (run == 0) {
      EXPECT_FALSE(advertiser->bannerVisible);
      EXPECT_FALSE(advertiser->mrecVisible);
    }
    app_.Engine().Seconds(0.3f);
  }
  EXPECT_TRUE(advertiser->mrecVisible);
  const auto windows = app_.Windows().CurrentWindows();
  ASSERT_EQ(windows.size(), 1u);
  const auto& shown = *windows.front();
  // The variant adds no members of its own, so its dynamic type is what tells it from the plain
  // window.
  EXPECT_EQ(typeid(shown), typeid(LevelFailedWindowMrec));
}

}  // namespace
}  // namespace Game
