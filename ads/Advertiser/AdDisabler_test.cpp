/*
 * Checks the order of effects when ads are removed or restored, and that removal survives a
 * restart. The fixture binds one test advertiser with both views visible, and each test builds its
 * disabler over the save services it needs: a counting scheduler for the first, a real folder for
 * the second.
 */
#include "ads/Advertiser/AdDisabler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/saves/testing/TestSaveSystem.h"

namespace Corvath::Ads {
namespace {

using ::testing::ElementsAre;

// The switch over an advertiser showing a banner and a medium rectangle.
class AdDisablerTest : public ::testing::Test {
 protected:
  AdDisablerTest() {
    container_.Bind<IAdvertiser>().FromInstance(advertiser_);
    advertiser_->bannerVisible = true;
    advertiser_->mrecVisible = true;
  }
  std::shared_ptr<AdDisabler> Make(std::shared_ptr<Saves::SaveableServices> services) {
    return std::make_shared<AdDisabler>(std::move(services), engine::Lazy<IAdvertiser>(container_));
  }

  engine::DiContainer container_;
  std::shared_ptr<testing::TestAdvertiser> advertiser_ = std::make_shared<testing::TestAdvertiser>();
};

TEST_F(AdDisablerTest, RemovingTellsTheListenersFirstThenHidesTheViewsAndSavesOnEveryCall) {
  auto saves = std::make_shared<Saves::testing::CountingScheduler>();
  auto disabler = Make(Saves::testing::DetachedServices(saves));
  std::vector<std::string> heard;
  disabler->AddAdsDisabledListener([&] {
    // The text records the flag and the banner at the moment of the call, which is how the order
    // of steps becomes visible.
    heard.push_back(std::string("disabled, removed ") + (disabler->ShouldDisableAds() ? "yes" : "no") + ", banner " +
                    (advertiser_->bannerVisible ? "shown" : "hidden"));
  });
  disabler->AddAdsEnabledListener([&] { heard.push_back("enabled"); });
  EXPECT_FALSE(disabler->ShouldDisableAds());

  disabler->RemoveAds();
  EXPECT_FALSE(advertiser_->bannerVisible || advertiser_->mrecVisible);
  EXPECT_EQ(saves->requests, 1);
  // A repeated removal is not skipped: it notifies and requests a save again, and this time the
  // listener finds the banner already hidden.
  disabler->RemoveAds();
  EXPECT_EQ(saves->requests, 2);
  EXPECT_TRUE(disabler->Serialize().ShouldDisable);

  disabler->Reset();
  EXPECT_FALSE(disabler->ShouldDisableAds());
  EXPECT_FALSE(advertiser_->bannerVisible);  // the next request shows it
  EXPECT_EQ(saves->requests, 3);
  EXPECT_THAT(heard,
              ElementsAre("disabled, removed yes, banner shown", "disabled, removed yes, banner hidden", "enabled"));
}

TEST_F(AdDisablerTest, RemovedAdsStayRemovedAcrossARestart) {
  // The folder is declared outside the inner block because both runs must use the same files.
  engine::testing::TempDir folder;
  {
    Saves::testing::TestSaveSystem run(folder.Path());
    auto disabler = Make(run.Resolve<Saves::SaveableServices>());
    disabler->Initialize();
    run.StartUp();
    ASSERT_FALSE(disabler->ShouldDisableAds());  // a first run holds no "Ads" record
    disabler->RemoveAds();
    // The save is forced here, so the record is on disk before the first run ends with the block.
    run.SaveNow();
  }
  Saves::testing::TestSaveSystem run(folder.Path());
  auto disabler = Make(run.Resolve<Saves::SaveableServices>());
  disabler->Initialize();
  run.StartUp();
  // This disabler is new and starts with the flag false, so true can only have come from the saved
  // record.
  EXPECT_TRUE(disabler->ShouldDisableAds());
}

}  // namespace
}  // namespace Corvath::Ads
