#include "game/Shared/Systems/SkipLevelSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shared/testing/TestRewardedAds.h"

namespace Game {
namespace {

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
  std::shared_ptr<testing::TestRewardedAds> ads_ = std::make_shared<testing::TestRewardedAds>();
  SkipLevelSystem system_{ads_, levels_, signals_};
  int skips_ = 0;
  engine::Subscription skipped_;
};

TEST_F(SkipLevelSystemTest, OnlyAWatchedAdSkipsTheLevel) {
  ads_->ready = false;
  system_.TrySkipLevel();
  EXPECT_TRUE(ads_->shown.empty());

  ads_->ready = true;
  ads_->result = AdResult::OnCooldown;
  system_.TrySkipLevel();
  EXPECT_EQ(skips_, 0);
  EXPECT_FALSE(levels_->CurrentLevel()->Skipped());

  signals_->Fire<Flow::SwitchToSort>();
  ads_->result = AdResult::Watched;
  system_.TrySkipLevel();
  EXPECT_EQ(skips_, 1);
  EXPECT_TRUE(levels_->CurrentLevel()->Skipped());
  EXPECT_THAT(ads_->shown, ElementsAre("MordaneSkipLevel", "SortSkipLevel"));
}

}  // namespace
}  // namespace Game
