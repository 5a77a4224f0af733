#include "framework/Shared/PlatformSpecific/RateUsProvider.h"

#include <gtest/gtest.h>

#include "framework/Shared/PlatformSpecific/Platform.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace VelloricGames::PlatformSpecific {
namespace {

class CountingScheduler final : public Corvath::Saves::ISaveScheduler {
 public:
  void ScheduleSave() override { ++requests; }
  int requests = 0;
};

class SessionRateUsProvider final : public RateUsProvider {
 public:
  using RateUsProvider::RateUsProvider;

 protected:
  void SaveShowPlayerSession() override { lastShowSession_ = 7; }
};

class RateUsProviderTest : public ::testing::Test {
 protected:
  RateUsProviderTest() {
    auto services = std::make_shared<Corvath::Saves::SaveableServices>();
    services->scheduler = scheduler_;
    services->registry = std::make_shared<Corvath::Saves::SaveablesRegistry>();
    services->clock = std::make_shared<Corvath::Saves::testing::ManualUtcClock>();
    signals_->DeclareSignal<GameRated>();
    provider_ = std::make_shared<SessionRateUsProvider>(services, signals_);
    provider_->Initialize();
    provider_->PrepareInitial();
  }
  std::optional<bool> TryShow() { return provider_->TryShow().Result(); }

  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<SessionRateUsProvider> provider_;
};

TEST_F(RateUsProviderTest, ShowsCountAndRecordTheSession) {
  EXPECT_EQ(TryShow(), true);
  EXPECT_EQ(TryShow(), true);
  const RateSaveData record = provider_->Serialize();
  EXPECT_EQ(record.ShowCounter, 2);
  EXPECT_EQ(record.LastShowSession, 7);
  EXPECT_EQ(Corvath::Saves::Json(record).dump(), R"({"Rated":false,"CanAsk":true,"ShowCounter":2,"LastShowSession":7})");
  EXPECT_EQ(scheduler_->requests, 2);
}

TEST_F(RateUsProviderTest, RatedOrDontAskEndsTheShowing) {
  signals_->Fire<GameRated>();
  EXPECT_EQ(TryShow(), false);
  EXPECT_EQ(provider_->Serialize().ShowCounter, 0);
  EXPECT_TRUE(provider_->Serialize().Rated);

  RateSaveData fresh;
  provider_->Deserialize(fresh, {});
  provider_->UpdateAskAbility(false);
  EXPECT_EQ(TryShow(), false);
  EXPECT_FALSE(provider_->Serialize().CanAsk);
  EXPECT_EQ(scheduler_->requests, 2);
}

TEST(PlatformTest, StorePageCarriesTheEscapedApplicationId) {
  auto urls = std::make_shared<platform::device::RecordingUrlOpener>();
  auto settings = std::make_shared<PlatformSettings>();
  settings->storePageAddress = "https://store.example/details";
  settings->applicationId = "com.example.game&x=1";
  AndroidPlatform platform(urls, settings);
  platform.RequestReview();
  ASSERT_EQ(urls->OpenedUrls().size(), 1u);
  EXPECT_EQ(urls->OpenedUrls()[0], "https://store.example/details?id=com.example.game%26x%3D1");
}

}  // namespace
}  // namespace VelloricGames::PlatformSpecific
