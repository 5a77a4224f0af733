/*
 * Opens the real completed window in a test application and follows coins, labels and signals
 * through it. The fixture binds the window's services, makes a time-attack level the current
 * challenge and calculates its reward before a test opens the window. Tests then advance engine
 * time, since the bonus lookup, the count-up and the move to the next level happen over time. The
 * wallet balance shows what was really paid, and the trace shows the order of the signals. A last
 * test lays out the templates without the real windows.
 */
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/sound/SoundComponents.h"
#include "game/Challenges/LoadedChallengeCoins.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The standard reward of the won level: 30 coins.
class TimeAttackLevelCoins final : public CoinsReward<IStandardLevelReward> {
 public:
  using CoinsReward::CoinsReward;
  Game::CoinSource CoinSource() const override { return CoinSource::LevelCompletion; }

 protected:
  std::int32_t CalculateReward() override { return 30; }
};

// The level-end bonus with one answer for every level; it records the levels asked.
class TestLevelBonus final : public IAdditionalLevelReward {
 public:
  // Writes down the mode and number as one string, such as "TimeAttack 5", so that a test sees
  // both how often and for which level the window asked.
  AdditionalReward TryGetAdditionalReward(const std::string& mode, std::int32_t level) override {
    asked.push_back(mode + " " + std::to_string(level));
    return answer;
  }
  engine::Task<bool> WatchAdForReward(std::string) override { co_return true; }

  // Starts as no bonus. A test that wants one replaces it before opening the window, because the
  // window looks it up a single time and keeps the result.
  AdditionalReward answer{CoinsAdditionalRewardType::None, nullptr};
  std::vector<std::string> asked;
};

// Holds the services as members so that tests can steer them and read them after the window has
// used them.
class TimeAttackCompletedWindowTest : public ::testing::Test {
 protected:
  TimeAttackCompletedWindowTest() {
    money_->Register<Coin>();
    RegisterChallengeTemplates(app_.Components());
    RegisterTimeAttackTemplates(app_.Components());
    engine::DiContainer& c = app_.Container();
    // The same provider is bound under its class and its interface, so whoever asks for either
    // sees the same current challenge.
    c.Bind<ChallengesLevelProvider>().FromInstance(rig_.provider);
    c.Bind<IChallengesLevelProvider>().FromInstance(rig_.provider);
    c.Bind<ChallengeStarsStatus>().FromInstance(rig_.stars);
    c.Bind<ChallengesSaver>().FromInstance(rig_.saver);
    c.Bind<ChallengeConfigs>().FromInstance(rig_.configs);
    c.Bind<IChallengeLevelReward>().FromInstance(std::make_shared<ChallengeLevelReward>(
        wallet_, money_, rig_.provider, std::make_shared<LoadedChallengeCoins>(rig_.provider, rig_.loader)));
    // The window gets the very object calculated at the end of this constructor, so it pays the 30
    // coins fixed there.
    c.Bind<IStandardLevelReward>().FromInstance(levelCoins_);
    c.Bind<IAdditionalLevelReward>().FromInstance(bonus_);
    c.Bind<ITimeAttackLevelProvider>().FromInstance(timeAttack_);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet_);
    for (auto declare : {&testing::WindowTestApp::Declare<TimeAttackLevelCompleting>,
                         &testing::WindowTestApp::Declare<TimeAttackBeforeLevelCompleted>,
                         &testing::WindowTestApp::Declare<TimeAttackLevelCompleted>,
                         &testing::WindowTestApp::Declare<AdditionalCoinsOfferAccepted>,
                         &testing::WindowTestApp::Declare<ChallengeCompleting>}) {
      (app_.*declare)();
    }
    app_.Trace<TimeAttackLevelCompleting>("TimeAttackLevelCompleting");
    // Traced although no test expects it: the exact lists below would fail if the window announced
    // a time-attack win as an ordinary challenge's.
    app_.Trace<ChallengeCompleting>("ChallengeCompleting");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<TimeAttackBeforeLevelCompleted>("TimeAttackBeforeLevelCompleted");
    app_.Trace<TimeAttackLevelCompleted>("TimeAttackLevelCompleted");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Subscribe<AdditionalCoinsOfferAccepted>(
        [this](const AdditionalCoinsOfferAccepted& accepted) { accepted_.push_back(accepted); });
    auto level = std::make_shared<ChallengeConfig>(testing::ChallengesRig::Record("TimeAttack_003"));
    level->IsTimeAttack = true;
    // The level won is 4 while the saved level below is 5. The difference lets the tests tell
    // which number the bonus lookup and the report use.
    level->LevelNumber = 4;
    // The challenge feature is switched to first, then given its record.
    rig_.signals->Fire<SwitchToChallenges>();
    rig_.signals->Fire(ChallengeStarting{level});
    // The completing row has moved the saved level on from the level just won.
    timeAttack_->timeAttackLevel = 5;
    levelCoins_->Calculate();
  }
  // The path has to exist, since the result of Find is used unchecked. Looking at the whole
  // hierarchy means an element under a hidden parent counts as hidden.
  bool Active(const Corvath::Ui::Window& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
  }
  std::string Label(const Corvath::Ui::Window& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  testing::ChallengesRig rig_;
  testing::WindowTestApp app_{"UI/TimeAttackCompletedWindow"};
  std::shared_ptr<testing::TestWallet> wallet_ = std::make_shared<testing::TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  // Built from the wallet and the money factory, so it has to stay declared after both.
  std::shared_ptr<TimeAttackLevelCoins> levelCoins_ = std::make_shared<TimeAttackLevelCoins>(wallet_, money_);
  std::shared_ptr<TestLevelBonus> bonus_ = std::make_shared<TestLevelBonus>();
  std::shared_ptr<testing::TestChallenges> timeAttack_ = std::make_shared<testing::TestChallenges>();
  std::vector<AdditionalCoinsOfferAccepted> accepted_;
};

// Without a bonus: the level is announced, its standard reward counted into the wallet once, the bonus looked
// up for the next level's number, and Next starts the next level.
TEST_F(TimeAttackCompletedWindowTest, NextAfterTheLevelsCoinsArePaidOnce) {
  TimeAttackCompletedWindow& window = app_.Open<TimeAttackCompletedWindow>();
  // No time has passed yet: the win is announced and input blocked while the window opens.
  EXPECT_THAT(app_.trace, ElementsAre("TimeAttackLevelCompleting", "BlockInput"));
  EXPECT_EQ(Label(window, "Panel/Buttons/ContinueButton/Label"), "Next");
  // Three seconds cover the one-second delay before the bonus lookup as well as the count-up of
  // the 30 coins.
  app_.Engine().Seconds(3);
  EXPECT_EQ(wallet_->balance, 30);
  EXPECT_THAT(bonus_->asked, ElementsAre("TimeAttack 5"));
  EXPECT_TRUE(Active(window, "Panel/Buttons/ContinueButton"));
  EXPECT_FALSE(Active(window, "Panel/Buttons/Bonus"));
  // With no bonus kept the action returns at once, which is why the balance stays at 30 and no
  // accepted offer is recorded at the end.
  window.IncreaseOverallLevelReward();
  app_.trace.clear();
  window.Continue();
  // The second call must add nothing: the trace below holds a single pair of completed signals.
  window.Continue();
  app_.Engine().Frame();
  EXPECT_THAT(app_.trace, ElementsAre("TimeAttackBeforeLevelCompleted", "TimeAttackLevelCompleted", "ResumeInput"));
  EXPECT_EQ(app_.Windows().FindWindow<TimeAttackCompletedWindow>(), nullptr);
  EXPECT_EQ(wallet_->balance, 30) << "nothing more when the window goes";
  EXPECT_TRUE(accepted_.empty());
}

// A fixed bonus of 100 on a reward of 30 shows +100 and pays 70 more: the level pays 100 in all, reported
// for the level just won; then the window goes on to the next level.
TEST_F(TimeAttackCompletedWindowTest, AFixedBonusPaysOnlyTheExtra) {
  auto fixed = std::make_shared<FixedAmountConfig>();
  fixed->AdditionalCoins = 100;
  bonus_->answer = {CoinsAdditionalRewardType::FixedAdditionalReward, fixed};
  TimeAttackCompletedWindow& window = app_.Open<TimeAttackCompletedWindow>();
  // By now the level's own 30 coins are in the wallet, so the step to 100 below is the bonus
  // alone.
  app_.Engine().Seconds(3);
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  EXPECT_TRUE(Active(window, "Panel/Buttons/Bonus"));
  // The label shows the bonus's full amount, not the 70 coins that will be added.
  EXPECT_EQ(Label(window, "Panel/Buttons/Bonus/AdButton/Label"), "+100");
  window.IncreaseOverallLevelReward();
  // Checked before time moves on: the extra reaches the wallet with the action itself and does not
  // wait for the animation.
  EXPECT_EQ(wallet_->balance, 100);
  ASSERT_EQ(accepted_.size(), 1U);
  EXPECT_EQ(accepted_[0].Mode, "TimeAttack");
  // The saved level is 5, and the report takes one off to name the level just won.
  EXPECT_EQ(accepted_[0].Level, 4);
  EXPECT_EQ(accepted_[0].OfferType, "FixedCoinsAmount");
  EXPECT_EQ(accepted_[0].OverallPlayerReward, 100);
  // Long enough for the score animation and the half-second pause, after which the window
  // continues by itself.
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ::testing::Contains("TimeAttackLevelCompleted"));
  EXPECT_EQ(wallet_->balance, 100);
}

// Left before the count-up ends, the window still pays the level's coins, once.
TEST_F(TimeAttackCompletedWindowTest, AWindowClosedEarlyPaysTheRewardOnce) {
  TimeAttackCompletedWindow& window = app_.Open<TimeAttackCompletedWindow>();
  // Called before any engine time passes, so neither the count-up nor the bonus lookup has
  // finished. The three seconds afterwards would reveal a late second payment.
  window.Continue();
  app_.Engine().Seconds(3);
  EXPECT_EQ(wallet_->balance, 30);
}

// The engine's and the shell's types, with the windows as inert stand-ins: the layout is the templates' own.
TEST(TimeAttackTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  // Both window types are replaced, so laying out the templates needs none of the services the
  // fixture above binds.
  testing::RegisterWindowStandIns(registry, {"TimeAttackCompletedWindow", "TimeAttackCompletedWindowMrec"});
  testing::ExpectCleanLayouts(registry, {"UI/TimeAttackCompletedWindow", "UI/TimeAttackCompletedWindowMrec"});
}

}  // namespace
}  // namespace Game
