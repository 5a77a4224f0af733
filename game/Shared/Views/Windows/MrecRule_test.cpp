// Where a level-end window may carry the medium-rectangle ad.

#include "game/Shared/Views/Windows/MrecRule.h"

#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"

namespace Game {
namespace {

using Corvath::Ads::AdditionalMrecConfigs;
using Corvath::Ads::GeneralAdsConfig;
using Corvath::Ads::MrecRuleType;

// The level threshold is fixed at 4 and RateUsWindow is excluded; the arguments set only what
// matters while the bar is active.
GeneralAdsConfig Config(MrecRuleType type, bool withBar, int fromWindow) {
  GeneralAdsConfig config;
  config.ShowMRec = true;
  config.LevelToShowMRec = 4;
  config.AdditionalMrecConfigs = AdditionalMrecConfigs{{"RateUsWindow"}, type, withBar, fromWindow};
  return config;
}

// Joins the two rules in the order CanShowMrec uses, without needing an advertiser or a player.
bool Allows(const GeneralAdsConfig& config, bool adsDisabled, int level, const std::string& window, bool bar,
            int number) {
  return MrecRule::Refusal(config, adsDisabled, level, window) == nullptr &&
         MrecRule::AllowsBeside(config, bar, number);
}

TEST(MrecRuleTest, TheSwitchesComeFirstThenTheBarDecidesByTheRuleType) {
  const GeneralAdsConfig byNumber = Config(MrecRuleType::MrecWindowNumberBased, false, 3);
  const GeneralAdsConfig byBar = Config(MrecRuleType::ChampionshipBarAvailabilityBased, true, 0);
  GeneralAdsConfig off = byNumber;
  off.ShowMRec = false;
  // No case in AllowsBeside matches 7. The other values would refuse under either known rule, so a
  // permitted ad proves that the default was taken.
  GeneralAdsConfig unknownType = Config(static_cast<MrecRuleType>(7), false, 99);
  // With the extra rules absent, AllowsBeside falls back to default-constructed ones, which the
  // last two cases expect to matter only while the bar is active.
  GeneralAdsConfig noExtras = byNumber;
  noExtras.AdditionalMrecConfigs.reset();
  struct Case {
    const char* name;
    // A reference, so the named configs must outlive the table. One case binds a temporary, which
    // lives as long as the array because Case is an aggregate initialized with braces; giving Case
    // a constructor would leave it dangling.
    const GeneralAdsConfig& config;
    bool adsDisabled;
    int level;
    std::string window;
    bool bar;
    int number;
    bool allowed;
  };
  const Case cases[] = {
      {"switched off", off, false, 10, "LevelCompletedWindow", false, 9, false},
      {"ads removed", byNumber, true, 10, "LevelCompletedWindow", false, 9, false},
      {"level at the threshold", byNumber, false, 4, "LevelCompletedWindow", false, 9, false},
      {"level above the threshold", byNumber, false, 5, "LevelCompletedWindow", false, 1, true},
      {"excluded window", byNumber, false, 10, "RateUsWindow", false, 9, false},
      {"bar, window number below", byNumber, false, 10, "LevelCompletedWindow", true, 2, false},
      {"bar, window number reached", byNumber, false, 10, "LevelCompletedWindow", true, 3, true},
      {"bar, shown beside it", byBar, false, 10, "GiftBoxWindow", true, 1, true},
      {"bar, not beside it", Config(MrecRuleType::ChampionshipBarAvailabilityBased, false, 0), false, 10,
       "GiftBoxWindow", true, 999, false},
      {"bar, unknown rule type", unknownType, false, 10, "GiftBoxWindow", true, 1, true},
      {"no extra rules, no bar", noExtras, false, 10, "GiftBoxWindow", false, 1, true},
      {"no extra rules, bar", noExtras, false, 10, "GiftBoxWindow", true, 999, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Allows(c.config, c.adsDisabled, c.level, c.window, c.bar, c.number), c.allowed) << c.name;
  }
}

// Wires LevelEndMrec to real commands and a real counter, with doubles only for the advertiser,
// the disabler and the bar. Tests change the shared doubles or configs after construction, and the
// commands see it because they hold the same objects.
class CountedWindowsTest : public ::testing::Test {
 protected:
  CountedWindowsTest() {
    configs_->General = Config(MrecRuleType::MrecWindowNumberBased, false, 3);
    configs_->General.LevelToShowMRec = -1;  // no player data here: the overall level counts as 0
    // The empty last list means no player data, and the threshold of -1 above keeps the resulting
    // level 0 from being refused.
    showMrec_->Inject({configs_}, {disabler_}, {advertiser_}, {});
    hideBanner_->Inject({advertiser_});
    mrec_.Inject(showMrec_, hideBanner_, counter_, {bar_});
  }

  class Bar final : public IChampionshipBar {
   public:
    bool IsBarActive() const override { return active; }
    // Active by default, so the window-number rule applies unless a test turns the bar off.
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
  for (int i = 0; i < 4; ++i) carried.push_back(mrec_.CountWindow("LevelCompletedWindow"));
  // The numbers asked are 1, 2, 3 and 1 against a threshold of 3. The third resets the counter to
  // 0, so the fourth window leaves it at 1.
  EXPECT_EQ(carried, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(counter_->MrecWindowNumber(), 1);
}

TEST_F(CountedWindowsTest, TheFailedWindowIgnoresTheBarAndTheGiftBoxWindowIsNeverCounted) {
  // The fixture's config does not allow the ad beside the bar, so under this rule type an active
  // bar refuses it whatever the window number.
  configs_->General.AdditionalMrecConfigs->MrecRuleType = MrecRuleType::ChampionshipBarAvailabilityBased;
  EXPECT_TRUE(mrec_.AllowsLevelFailedWindow());
  EXPECT_FALSE(mrec_.AllowsGiftBoxWindow());
  bar_->active = false;
  EXPECT_TRUE(mrec_.AllowsGiftBoxWindow());
  // Both questions pass a fixed window number and leave the counter alone, so asking them does not
  // bring a counted window's turn closer.
  EXPECT_EQ(counter_->MrecWindowNumber(), 0);
}

TEST_F(CountedWindowsTest, WithoutTheAdLayerOrWithAdsRemovedThereIsNone) {
  // The disabler is consulted on each question, so removing ads takes effect without injecting
  // again.
  disabler_->removed = true;
  EXPECT_FALSE(mrec_.AllowsLevelFailedWindow());
  ShowMRecCommand unbound;
  // Empty lists leave every pointer null, the state of a game without an ad layer; the question is
  // then answered with no, before any config is read.
  unbound.Inject({}, {}, {}, {});
  EXPECT_FALSE(unbound.CanShowMrec("LevelFailedWindow", false, 999));
  unbound.Execute();  // nothing to show it on
}

TEST_F(CountedWindowsTest, ShowingHidesNothingButTheBanner) {
  advertiser_->bannerVisible = true;
  mrec_.HideBanner();
  mrec_.ShowMrec();
  EXPECT_FALSE(advertiser_->bannerVisible);
  EXPECT_TRUE(advertiser_->mrecVisible);
}

}  // namespace
}  // namespace Game
