#include "game/Shared/Systems/SkipLevelSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

class SkipLevelSystemTest : public ::testing::Test {
 protected:
  SkipLevelSystemTest() {
    signals_->DeclareSignal<SkipLevel>();
    skipped_ = signals_->Subscribe<SkipLevel>([this] { ++skips_; });
    levels_->PrepareInitial();
  }

  testing::LevelProviderParts parts_{};
  std::shared_ptr<engine::SignalBus> signals_ = parts_.signals;
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  SkipLevelSystem system_{ads_, levels_, signals_};
  int skips_ = 0;
  engine::Subscription skipped_;
};

TEST_F(SkipLevelSystemTest, OnlyAWatchedAdSkipsTheLevel) {
  ads_->rewardedReady = false;
  system_.TrySkipLevel();
  EXPECT_TRUE(ads_->shownRewarded.empty());

  ads_->rewardedReady = true;
  ads_->rewardedResult = AdResult::OnCooldown;
  system_.TrySkipLevel();
  EXPECT_EQ(skips_, 0);
  EXPECT_FALSE(levels_->CurrentLevel()->Skipped());

  signals_->Fire<Flow::SwitchToSort>();
  ads_->rewardedResult = AdResult::Watched;
  system_.TrySkipLevel();
  EXPECT_EQ(skips_, 1);
  EXPECT_TRUE(levels_->CurrentLevel()->Skipped());
  EXPECT_THAT(ads_->shownRewarded, ElementsAre("MordaneSkipLevel", "SortSkipLevel"));
}

}  // namespace
}  // namespace Game
