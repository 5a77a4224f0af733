/*
 * Opens the real window from its template and checks what the player sees, which signals go out
 * and in what order, and what reaches the wallet. The challenge services come from ChallengesRig,
 * the window and the engine time from WindowTestApp, and the challenge reward is the real one over
 * a test wallet. The fixture leaves the second challenge in play with 120 coins calculated but
 * unpaid and two stars. Each test then opens the window, advances the engine and compares the
 * state or the trace.
 */
#include "game/Challenges/Views/ChallengeCompletedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Currencies/MoneyFactory.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Challenges/LoadedChallengeCoins.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A reward of a fixed amount, for the parts of the template that the test does not follow.
class FixedReward final : public CoinsReward<IStandardLevelReward> {
 public:
  using CoinsReward::CoinsReward;
  Game::CoinSource CoinSource() const override { return CoinSource::LevelCompletion; }

 protected:
  // Unlike the 120 coins of the challenge, so a window that paid the standard reward instead would
  // miss the expected balance.
  std::int32_t CalculateReward() override { return 7; }
};

class FixedBoostReward final : public CoinsReward<IBoostCoinsReward> {
 public:
  using CoinsReward::CoinsReward;
  Game::CoinSource CoinSource() const override { return CoinSource::BoostCoins; }
  // The ad never counts as watched, so a press on the boost would not succeed.
  engine::Task<bool> WatchAdToApply() override { co_return false; }

 protected:
  std::int32_t CalculateReward() override { return 7; }
};

class ChallengeCompletedWindowTest : public ::testing::Test {
 protected:
  // The steps build on each other: bindings and signals first, then the loaded challenges, then
  // the challenge in play, and last its reward and stars.
  ChallengeCompletedWindowTest() {
    money_->Register<Coin>();
    RegisterChallengeTemplates(app_.Components());
    engine::DiContainer& c = app_.Container();
    c.Bind<ChallengesLevelProvider>().FromInstance(rig_.provider);
    c.Bind<ChallengeStarsStatus>().FromInstance(rig_.stars);
    c.Bind<ChallengesSaver>().FromInstance(rig_.saver);
    c.Bind<ChallengeConfigs>().FromInstance(rig_.configs);
    c.Bind<IChallengeLevelReward>().FromInstance(reward_);
    c.Bind<IStandardLevelReward>().FromInstance(std::make_shared<FixedReward>(wallet_, money_));
    c.Bind<IBoostCoinsReward>().FromInstance(std::make_shared<FixedBoostReward>(wallet_, money_));
    app_.Declare<ChallengeCompleting>();
    app_.Declare<ChallengeCompleted>();
    app_.Declare<Flow::BackToDailyChallenges>();
    app_.Declare<SwitchToChallengesCarouselWindow>();
    // Comes after the declarations above, because it subscribes to those signals.
    TraceAll();
    rig_.Configure(2);
    // Payouts above 0 let the two stars set below earn something, so the boost has a reason to
    // show.
    rig_.configs->ChallengesRewards.StarsAdditionalRewardSettings = {10, 20, 40};
    rig_.loader->Load();
    // Index 1 is the challenge with level number 2, the number under which the replay test saves
    // its entry.
    rig_.loader->ChallengesData()[1].Reward->Coins = 120;
    rig_.signals->Fire<SwitchToChallenges>();
    rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData()[1].Config});
    // Has to follow ChallengeStarting, since the reward finds its coins through the provider's
    // current challenge.
    reward_->Calculate();
    rig_.stars->SetCurrentChallengeStars(2);
  }
  void TraceAll() {
    app_.Trace<ChallengeCompleting>("ChallengeCompleting");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<ChallengeCompleted>("ChallengeCompleted");
    app_.Trace<Flow::BackToDailyChallenges>("BackToDailyChallenges");
    app_.Trace<SwitchToChallengesCarouselWindow>("SwitchToChallengesCarouselWindow");
    app_.Trace<SwitchingToHome>("SwitchingToHome");
  }
  bool Active(const Corvath::Ui::Window& window, const std::string& path) {
    // The path must name an object that exists in the template.
    return window.GetTransform().Find(path)->GetGameObject().ActiveSelf();
  }

  testing::ChallengesRig rig_;
  testing::WindowTestApp app_{"UI/ChallengeCompletedWindow"};
  std::shared_ptr<testing::TestWallet> wallet_ = std::make_shared<testing::TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  // Built from the wallet, the money factory and the rig, so it must stay declared below them.
  std::shared_ptr<ChallengeLevelReward> reward_ = std::make_shared<ChallengeLevelReward>(
      wallet_, money_, rig_.provider, std::make_shared<LoadedChallengeCoins>(rig_.provider, rig_.loader));
};

TEST_F(ChallengeCompletedWindowTest, CountsTheCoinsUpThenShowsTheStarsAndTheBoost) {
  ChallengeCompletedWindow& window = app_.Open<ChallengeCompletedWindow>();
  // Both signals are fired by Start itself, before any engine time passes.
  EXPECT_THAT(app_.trace, ElementsAre("ChallengeCompleting", "BlockInput"));
  EXPECT_FALSE(Active(window, "Panel/Stars"));
  EXPECT_FALSE(Active(window, "Panel/Buttons/BoostButton"));
  // Long enough for the 0.2 s delay, the count-up and the 0.1 s pause after it.
  app_.Engine().Seconds(3);
  EXPECT_EQ(wallet_->balance, 120);
  EXPECT_TRUE(Active(window, "Panel/Stars"));
  // Two stars were set, so the second is filled and the third is not.
  EXPECT_TRUE(Active(window, "Panel/Stars/Star2/Filled"));
  EXPECT_FALSE(Active(window, "Panel/Stars/Star3/Filled"));
  EXPECT_TRUE(Active(window, "Panel/Buttons/BoostButton"));
}

TEST_F(ChallengeCompletedWindowTest, AReplayShowsEverythingAtOnceAndATakenOrEmptyBoostStaysHidden) {
  struct Case {
    int coins;
    int stars;
    bool boostTaken;
    bool boostShown;
  };
  // Two stars with the boost untaken show the button; the same stars with the boost taken hide it;
  // no stars earn nothing and hide it as well.
  for (const Case& c : std::vector<Case>{{0, 2, false, true}, {0, 2, true, false}, {0, 0, false, false}}) {
    rig_.loader->ChallengesData()[1].Reward->Coins = c.coins;
    // The amount was worked out in the fixture with 120 coins, so it has to be calculated again
    // after the change.
    reward_->Calculate();
    rig_.stars->SetCurrentChallengeStars(c.stars);
    rig_.saver->LastSave().Challenges = {{.LevelNumber = 2, .IsBonusCoinsReceived = c.boostTaken}};
    ChallengeCompletedWindow& window = app_.Open<ChallengeCompletedWindow>();
    // No coins means no count-up, so everything is up right after the 0.2 s delay.
    app_.Engine().Seconds(0.3F);
    EXPECT_TRUE(Active(window, "Panel/Stars")) << c.coins << " " << c.stars << " " << c.boostTaken;
    EXPECT_EQ(Active(window, "Panel/Buttons/BoostButton"), c.boostShown) << c.stars << " " << c.boostTaken;
    window.GoToHome();
    // Gives the 1 s leaving fade time to end and the window time to close before the next case
    // opens its own.
    app_.Engine().Seconds(2);
  }
  EXPECT_EQ(wallet_->balance, 0);
}

TEST_F(ChallengeCompletedWindowTest, ContinueLeadsBackToTheChallengesPageOnce) {
  ChallengeCompletedWindow& window = app_.Open<ChallengeCompletedWindow>();
  // Drops the signals of the opening, leaving only those of the way out.
  app_.trace.clear();
  app_.Press(window, "Panel/Buttons/ContinueButton");
  // The first press holds the claim. A second one that got through would repeat the signals, and
  // the Home press would add SwitchingToHome to the trace.
  app_.Press(window, "Panel/Buttons/ContinueButton");
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "ResumeInput", "ChallengeCompleted", "BackToDailyChallenges",
                                      "SwitchToChallengesCarouselWindow"));
  EXPECT_EQ(app_.Windows().FindWindow<ChallengeCompletedWindow>(), nullptr);
  EXPECT_EQ(wallet_->balance, 120) << "the coins counted are paid on leaving";
}

}  // namespace
}  // namespace Game
