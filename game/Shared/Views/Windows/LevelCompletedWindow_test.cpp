#include "game/Shared/Views/Windows/LevelCompletedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestWallet.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class TestBonus final : public IAdditionalLevelReward {
 public:
  AdditionalReward TryGetAdditionalReward(const std::string& mode, std::int32_t level) override {
    asked = mode + " " + std::to_string(level);
    return answer;
  }
  engine::Task<bool> WatchAdForReward(std::string) override { co_return true; }

  AdditionalReward answer{CoinsAdditionalRewardType::None, nullptr};
  std::string asked;
};

class LevelCompletedWindowTest : public ::testing::Test {
 protected:
  LevelCompletedWindowTest() {
    engine::DiContainer& c = app_.Container();
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<IRankSystem>().FromInstance(rank_);
    c.Bind<StagedProgressSystems>().AsSingle();
    c.Bind<IStandardLevelReward>().FromInstance(reward_);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet_);
    c.Bind<RankShieldVariants>().FromInstance(std::make_shared<RankShieldVariants>());
    c.Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    c.Bind<StagedProgressBarSettings>().FromInstance(std::make_shared<StagedProgressBarSettings>());
    rank_->previous = 40;
    rank_->progress = 70;
    app_.Trace<LevelCompleted>("LevelCompleted");
    app_.Trace<LevelCompletedWindowOpened>("LevelCompletedWindowOpened");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<SwitchingToHomeInitial>("SwitchingToHomeInitial");
    app_.Subscribe<AdditionalCoinsOfferAccepted>([this](const AdditionalCoinsOfferAccepted& offer) { offers_.push_back(offer); });
  }

  void WithBonus(CoinsAdditionalRewardType type, std::shared_ptr<CoinsAdditionalRewardConfig> config) {
    bonus_->answer = {type, std::move(config)};
    app_.Container().Bind<IAdditionalLevelReward>().FromInstance(bonus_);
  }
  LevelCompletedWindow& Open() { return app_.Open<LevelCompletedWindow>(); }
  bool Active(const LevelCompletedWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().ActiveInHierarchy();
  }
  std::string TextAt(const LevelCompletedWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  testing::WindowTestApp app_{{"UI/LevelCompletedWindow"}};
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<testing::TestRankSystem> rank_ = std::make_shared<testing::TestRankSystem>();
  std::shared_ptr<testing::TestLevelReward> reward_ = std::make_shared<testing::TestLevelReward>();
  std::shared_ptr<testing::TestWallet> wallet_ = std::make_shared<testing::TestWallet>();
  std::shared_ptr<TestBonus> bonus_ = std::make_shared<TestBonus>();
  std::vector<AdditionalCoinsOfferAccepted> offers_;
};

TEST_F(LevelCompletedWindowTest, WithoutABonusTheButtonsWaitForTheModeCheckAndContinueLeavesOnce) {
  LevelCompletedWindow& window = Open();
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "LevelCompletedWindowOpened"));
  app_.Engine().Seconds(3);
  EXPECT_FALSE(Active(window, "Panel/Buttons"));
  EXPECT_EQ(TextAt(window, "Panel/Coins/Row/Number"), "30");
  EXPECT_EQ(TextAt(window, "Panel/Rank/Bar/Progress"), "70/100");
  EXPECT_EQ(TextAt(window, "Panel/Rank/Score/Number"), "30");
  EXPECT_EQ(reward_->applied, 1);

  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  EXPECT_TRUE(Active(window, "Panel/Buttons/ContinueButton"));
  app_.trace.clear();
  app_.Press(window, "Panel/Buttons/ContinueButton");
  app_.Press(window, "Panel/Buttons/ContinueButton");
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
  EXPECT_EQ(app_.Windows().FindWindow<LevelCompletedWindow>(), nullptr);
  EXPECT_EQ(reward_->applied, 1);
}

TEST_F(LevelCompletedWindowTest, HomeFadesAndLeavesWithoutCompletingTheLevel) {
  LevelCompletedWindow& window = Open();
  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  app_.trace.clear();
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Press(window, "Panel/Buttons/HomeButton");
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "ResumeInput", "SwitchingToHomeInitial"));
  // Left before the count-up ended: the level's coins are still paid, once.
  EXPECT_EQ(reward_->applied, 1);
}

TEST_F(LevelCompletedWindowTest, AFixedAmountBonusMakesTheRewardItsAmountAndContinues) {
  auto fixed = std::make_shared<FixedAmountConfig>();
  fixed->AdditionalCoins = 100;
  WithBonus(CoinsAdditionalRewardType::FixedAdditionalReward, fixed);
  wallet_->balance = 250;
  LevelCompletedWindow& window = Open();
  app_.Engine().Seconds(1.1);
  EXPECT_EQ(bonus_->asked, "Mordane 2");
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  app_.trace.clear();
  window.IncreaseOverallLevelReward();
  app_.Engine().Seconds(3);
  EXPECT_EQ(reward_->reward, 100);
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].OfferType, "FixedCoinsAmount");
  EXPECT_EQ(offers_[0].OfferValue, "70");
  EXPECT_EQ(offers_[0].OverallPlayerReward, 100);
  EXPECT_EQ(offers_[0].Level, 1);
  EXPECT_EQ(offers_[0].Mode, "Mordane");
  EXPECT_THAT(app_.trace, ElementsAre("ResumeInput", "LevelCompleted"));
}

TEST_F(LevelCompletedWindowTest, AFixedMultiplierShowsWhatTheAdAdds) {
  auto multiplier = std::make_shared<FixedMultiplierConfig>();
  multiplier->Multiplier = 3;
  WithBonus(CoinsAdditionalRewardType::Multiplier, multiplier);
  LevelCompletedWindow& window = Open();
  app_.Engine().Seconds(1.1);
  app_.Signals().Fire(TryAnotherModeOptionChecked{false});
  EXPECT_TRUE(Active(window, "Panel/Buttons/Bonus"));
  EXPECT_FALSE(Active(window, "Panel/Buttons/ContinueButton"));
  EXPECT_EQ(TextAt(window, "Panel/Buttons/Bonus/Label"), "+90");
}

TEST_F(LevelCompletedWindowTest, ChoosingTheOtherModeClosesTheWindowWithoutCompletingTheLevel) {
  LevelCompletedWindow& window = Open();
  app_.Signals().Fire(TryAnotherModeOptionChecked{true});
  EXPECT_FALSE(Active(window, "Panel/Buttons"));
  app_.Signals().Fire<TryAnotherModeWindowClosed>();
  EXPECT_TRUE(Active(window, "Panel/Buttons"));
  app_.trace.clear();
  app_.Signals().Fire<TryAnotherModeButtonPressed>();
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<LevelCompletedWindow>(), nullptr);
  EXPECT_THAT(app_.trace, ElementsAre());
}

}  // namespace
}  // namespace Game
