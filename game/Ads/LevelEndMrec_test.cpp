// Which level-end windows carry the medium-rectangle ad, counted across levels.

#include "game/Ads/LevelEndMrec.h"

#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "game/Ads/testing/MrecTestConfig.h"

namespace Game::Ads {
namespace {

using Corvath::Ads::GeneralAdsConfig;
using Corvath::Ads::MrecRuleType;
const auto Config = Ads::testing::MrecTestConfig;

class CountedWindowsTest : public ::testing::Test {
 protected:
  // Wires the real commands and counter to test doubles, so the tests cover the rules as well as
  // LevelEndMrec.
  CountedWindowsTest() {
    // With this setup the third counted window is the first to carry the ad.
    configs_->General = Config(MrecRuleType::MrecWindowNumberBased, false, 3);
    configs_->General.LevelToShowMRec = -1;  // no player data here: the overall level counts as 0
    showMrec_->Inject({configs_}, {disabler_}, {advertiser_}, {});
    hideBanner_->Inject({advertiser_});
    mrec_.Inject(showMrec_, hideBanner_, counter_, {bar_});
  }

  // Flag-driven bar; bar_ keeps the concrete type, so a test can flip active after Inject has
  // shared it.
  class Bar final : public IChampionshipBar {
   public:
    bool IsBarActive() const override { return active; }
    bool active = true;
  };

  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_ = std::make_shared<Corvath::Ads::AdsConfigs>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> disabler_ =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<ShowMRecCommand> showMrec_ = std::make_shared<ShowMRecCommand>();
  std::shared_ptr<HideBannerCommand> hideBanner_ = std::make_shared<HideBannerCommand>();
  std::shared_ptr<MrecWindowsCounter> counter_ = std::make_shared<MrecWindowsCounter>();
  std::shared_ptr<Bar> bar_ = std::make_shared<Bar>();
  LevelEndMrec mrec_;
};

TEST_F(CountedWindowsTest, WithTheBarTheThirdWindowCarriesItAndTheCountStartsAgain) {
  std::vector<bool> carried;
  // The calls ask with 1, 2, 3 and 1: the third carries the ad and resets the counter, so the
  // fourth leaves it at 1.
  for (int i = 0; i < 4; ++i) carried.push_back(mrec_.CountWindow("LevelCompletedWindow"));
  EXPECT_EQ(carried, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(counter_->MrecWindowNumber(), 1);
}

TEST_F(CountedWindowsTest, TheFailedWindowIgnoresTheBarAndTheGiftBoxWindowIsNeverCounted) {
  // Under this rule an active bar rules the ad out. The failed window passes false for the bar, so
  // it is allowed while the gift box window is refused.
  configs_->General.AdditionalMrecConfigs->MrecRuleType = MrecRuleType::ChampionshipBarAvailabilityBased;
  EXPECT_TRUE(mrec_.AllowsLevelFailedWindow());
  EXPECT_FALSE(mrec_.AllowsGiftBoxWindow());
  bar_->active = false;
  EXPECT_TRUE(mrec_.AllowsGiftBoxWindow());
  // Both questions use the fixed AnyWindowNumber and leave the counter untouched.
  EXPECT_EQ(counter_->MrecWindowNumber(), 0);
}

TEST_F(CountedWindowsTest, WithoutTheAdLayerOrWithAdsRemovedThereIsNone) {
  disabler_->removed = true;
  EXPECT_FALSE(mrec_.AllowsLevelFailedWindow());
  ShowMRecCommand unbound;
  unbound.Inject({}, {}, {}, {});
  // Without its dependencies the command answers no instead of failing; 999 is the value of
  // AnyWindowNumber.
  EXPECT_FALSE(unbound.CanShowMrec("LevelFailedWindow", false, 999));
  unbound.Run();  // nothing to show it on
}

TEST_F(CountedWindowsTest, ShowingHidesNothingButTheBanner) {
  // Needed here because this test creates a game object, unlike the others.
  engine::testing::TestEngine engine;
  auto& window = engine::GameObject::Create("Window").AddComponent<Corvath::Ui::Window>();
  advertiser_->bannerVisible = true;
  mrec_.HideBanner();
  mrec_.ShowMrec(window);
  EXPECT_FALSE(advertiser_->bannerVisible);
  EXPECT_TRUE(advertiser_->mrecVisible);
}

}  // namespace
}  // namespace Game::Ads
