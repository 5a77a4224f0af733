/*
 * Runs the rate-us flow over the real window framework and the packaged window, from TryShow
 * through a button press to the saved record. The fixture starts the modules, creates the local
 * root and binds a provider whose session number is fixed. The tests then compare the record, the
 * number of save requests, the open windows and the opened addresses. A separate test checks the
 * store address without starting the app.
 */
#include "framework/Shared/PlatformSpecific/RateUsProvider.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/PlatformSpecific/Platform.h"
#include "framework/Shared/PlatformSpecific/PlatformSpecificInstaller.h"
#include "framework/Shared/PlatformSpecific/RateUsWindow.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/SaveTestRecords.h"

namespace VelloricGames::PlatformSpecific {
namespace {

// Saves nothing and counts the requests, so a test can tell which steps asked for a save.
class CountingScheduler final : public Corvath::Saves::ISaveScheduler {
 public:
  void ScheduleSave() override { ++requests; }
  int requests = 0;
};

// Completes the abstract provider with a fixed session number, 7, which differs from the default 0
// and so shows that the hook ran.
class SessionRateUsProvider final : public RateUsProvider {
 public:
  using RateUsProvider::RateUsProvider;

 protected:
  void SaveShowPlayerSession() override { lastShowSession_ = 7; }
};

// The provider over the window framework and the packaged rate-us window, on a scene with a local root.
class RateUsProviderTest : public ::testing::Test {
 protected:
  RateUsProviderTest()
      : app_(Corvath::Ui::testing::PackagedFiles(
            {"UI/LocalUiRoot", "UI/UiBackground", "UI/RateUsWindow", "Settings/PlatformSettings"})) {
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1),
                Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<PlatformSpecificInstaller>(2)});
    // The provider opens its window on the local root, so the root has to exist before the first
    // TryShow.
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    auto services = std::make_shared<Corvath::Saves::SaveableServices>();
    services->scheduler = scheduler_;
    services->registry = std::make_shared<Corvath::Saves::SaveablesRegistry>();
    services->clock = std::make_shared<Corvath::Saves::testing::ManualUtcClock>();
    signals_ = app_.Container().Resolve<engine::SignalBus>();
    builder_ = app_.Container().Resolve<Corvath::Ui::UiBuilder>();
    provider_ = std::make_shared<SessionRateUsProvider>(services, builder_, signals_);
    // The packaged window holds a DontAskButton that is injected with IRateUsProvider, so the
    // binding comes before any window is opened.
    app_.Container().Bind<IRateUsProvider>().FromInstance(provider_);
    // This subscribes to GameRated; without it a rating would never reach the record.
    provider_->Initialize();
    provider_->PrepareInitial();
  }
  // The result can be read at once, since the base ShowWindow finishes without waiting.
  std::optional<bool> TryShow() { return provider_->TryShow().Result(); }
  // Shows the window and taps one of its buttons once it is open; the window has closed after it.
  void Tap(const char* button) {
    // A failed ASSERT leaves only this helper, and the calling test goes on with its own checks.
    ASSERT_EQ(TryShow(), true);
    // Engine time has to pass for the window to open before its button is pressed, and again below
    // for it to close.
    app_.Engine().Seconds(0.5);
    RateUsWindow* window = builder_->FindWindow<RateUsWindow>();
    ASSERT_NE(window, nullptr);
    window->GetGameObject().GetTransform().Find(std::string("Panel/") + button)->GetGameObject()
        .GetComponent<engine::Button>()->Press();
    app_.Engine().Seconds(0.5);
    EXPECT_EQ(builder_->FindWindow<RateUsWindow>(), nullptr) << button;
  }

  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<SessionRateUsProvider> provider_;
};

// Two showings with no close between them give a count of 2, two save requests and two open
// windows, while the session stays at the fixed 7.
TEST_F(RateUsProviderTest, ShowsCountAndRecordTheSession) {
  EXPECT_EQ(TryShow(), true);
  EXPECT_EQ(TryShow(), true);
  const RateSaveData record = provider_->Serialize();
  EXPECT_EQ(record.ShowCounter, 2);
  EXPECT_EQ(record.LastShowSession, 7);
  // Pins the key names and their order in the stored text.
  EXPECT_EQ(Corvath::Saves::Json(record).dump(), R"({"Rated":false,"CanAsk":true,"ShowCounter":2,"LastShowSession":7})");
  EXPECT_EQ(scheduler_->requests, 2);
  EXPECT_EQ(builder_->CurrentWindows().size(), 2u);  // each showing opened a window
}

TEST_F(RateUsProviderTest, TheWindowIsReadableAndOpensOnTheLocalRoot) {
  ASSERT_EQ(TryShow(), true);
  RateUsWindow* window = builder_->FindWindow<RateUsWindow>();
  ASSERT_NE(window, nullptr);
  // The window sits two levels below the root object, hence the two steps up.
  EXPECT_EQ(window->GetGameObject().GetTransform().Parent()->Parent()->GetGameObject().Name(), "LocalUiRoot");
  for (engine::Text* text : window->GetGameObject().GetComponentsInChildren<engine::Text>()) {
    // The text itself is printed on failure, to tell which label is too small.
    EXPECT_GE(text->FontSize(), 36) << text->GetText();
  }
}

// The button press fires GameRated, which sets the provider's flag, and opens exactly one address.
// The next TryShow is then refused although CanAsk was not touched.
TEST_F(RateUsProviderTest, RatingOpensTheStoreAndEndsTheAsking) {
  Tap("RateButton");
  const auto urls = app_.Container().Resolve<platform::device::IUrlOpener>();
  // The cast relies on the installer's fallback, which binds the recording opener when no other is
  // there.
  ASSERT_EQ(std::dynamic_pointer_cast<platform::device::RecordingUrlOpener>(urls)->OpenedUrls().size(), 1u);
  EXPECT_TRUE(provider_->Serialize().Rated);
  EXPECT_EQ(TryShow(), false);
}

// Closing with the later button leaves CanAsk set, which is why the second Tap can show the window
// again. The don't-ask button clears CanAsk without marking the game as rated.
TEST_F(RateUsProviderTest, DontAskEndsTheAskingAndNotNowOnlyCloses) {
  Tap("LaterButton");
  EXPECT_TRUE(provider_->Serialize().CanAsk);
  Tap("DontAskButton");
  EXPECT_FALSE(provider_->Serialize().CanAsk);
  EXPECT_FALSE(provider_->Serialize().Rated);
  EXPECT_EQ(TryShow(), false);
}

TEST_F(RateUsProviderTest, RatedOrDontAskEndsTheShowing) {
  signals_->Fire<GameRated>();
  EXPECT_EQ(TryShow(), false);
  // A refusal must not count as a showing.
  EXPECT_EQ(provider_->Serialize().ShowCounter, 0);
  EXPECT_TRUE(provider_->Serialize().Rated);

  // The fresh record clears the rated flag, so the refusal below can come only from CanAsk.
  RateSaveData fresh;
  provider_->Deserialize(fresh, {});
  provider_->UpdateAskAbility(false);
  EXPECT_EQ(TryShow(), false);
  EXPECT_FALSE(provider_->Serialize().CanAsk);
  // One request comes from the signal and one from UpdateAskAbility; the refused showings and
  // Deserialize add none.
  EXPECT_EQ(scheduler_->requests, 2);
}

// The '&' and '=' in the id have to arrive as %26 and %3D, or they would begin another query key.
// RequestReview is used because it takes the same way as OpenStore.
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
