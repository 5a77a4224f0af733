// The four analytics modules installed together, as the application context installs them, over the packaged
// resources and the desktop stand-ins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/analytics.attribution/AppsFlyerAnalyticsInstaller.h"
#include "framework/analytics.attribution/AppsFlyerAnalyticsStateProvider.h"
#include "framework/analytics.debuglog/DebugLogAnalyticsInstaller.h"
#include "framework/analytics.service/FirebaseAnalyticsInstaller.h"
#include "framework/analytics.service/FirebaseAnalyticsStateProvider.h"
#include "framework/analytics/Analytics.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/testing/RecordingAnalyticsClients.h"
#include "platform/analytics/testing/RecordedCalls.h"

namespace Corvath::Analytics {
namespace {

using platform::analytics::testing::CallsOf;
using platform::analytics::testing::ReadRecordedCalls;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives fixed answers for a user outside the GDPR region with consent given. SetConsent does
// nothing, so no test can change them.
class OutsideTheConsentRegion final : public Game::Gdpr::IUserConsentProvider {
 public:
  bool IsConsent() const override { return true; }
  void SetConsent() override {}
  bool HasNativeGDPR() const override { return false; }
  bool IsInGdprRegion() const override { return false; }
  bool HasNativeConsentSet() const override { return false; }
};

// Reduces a verification result to its message texts in their order, so that tests can compare
// whole lists.
std::vector<std::string> MessagesOf(const Core::Modules::ModuleVerificationResult& result) {
  std::vector<std::string> texts;
  for (const auto& message : result.Messages) texts.push_back(message.Message);
  return texts;
}

// Holds a container with the services the modules expect, over a temporary data folder and the
// packaged resources. Tests call InstallAll themselves, because the verification test needs the
// installers without it.
class AnalyticsModulesTest : public ::testing::Test {
 protected:
  AnalyticsModulesTest() {
    container_->Bind<engine::ResourceStore>().FromInstance(resources_);
    container_->Bind<engine::DataFolder>().FromInstance(std::make_shared<engine::DataFolder>(folder_ / "data"));
    // The empty owner makes this a pointer that doesn't own preferences_, so the container never
    // deletes a member of the fixture. The member must outlive the container, which the
    // declaration order ensures: container_ is declared later and so is destroyed first.
    container_->Bind<engine::PreferencesStore>().FromInstance(
        std::shared_ptr<engine::PreferencesStore>(std::shared_ptr<engine::PreferencesStore>(), &preferences_));
    container_->Bind<engine::SignalBus>().FromInstance(signals_);
    container_->Bind<Game::Gdpr::IUserConsentProvider>().FromInstance(std::make_shared<OutsideTheConsentRegion>());
    container_->Bind<Device::ResettableDeviceId>().FromInstance(testing::FixedDeviceId("da-42"));
    // The tests fire this signal by hand in place of a real consent step, so the fixture declares
    // it before the modules are installed.
    signals_->DeclareSignal<Game::Gdpr::ConsentFlowCompleted>();
  }
  // The debug log module goes in after the facade, yet its platform is expected among the facade's
  // platforms. The facade therefore has to be built after all four installs, not during its own.
  void InstallAll() {
    attribution_.InstallInto(*container_);
    service_.InstallInto(*container_);
    facade_.InstallInto(*container_);
    debugLog_.InstallInto(*container_);
    container_->InitializeAll();
  }
  std::filesystem::path AnalyticsFile(std::string_view name) const { return folder_ / "data" / "analytics" / name; }

  engine::testing::TempDir folder_;
  engine::testing::FrameDriver frames_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{folder_ / "prefs.json", writer_};
  std::shared_ptr<engine::ResourceStore> resources_ =
      std::make_shared<engine::ResourceStore>(engine::ResourceStore::PackagedRoot());
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<engine::DiContainer> container_ = std::make_shared<engine::DiContainer>();
  AppsFlyerAnalyticsInstaller attribution_;
  FirebaseAnalyticsInstaller service_;
  AnalyticsInstaller facade_;
  DebugLogAnalyticsInstaller debugLog_;
};

TEST_F(AnalyticsModulesTest, ThePlatformsAreAttributionServiceAndDebugLogInInstallationOrder) {
  InstallAll();
  std::vector<std::string> firstTags;
  // The first tag stands for the platform here, so each platform must list at least one and keep
  // its main tag in front.
  for (const auto& platform : container_->Resolve<Analytics>()->Platforms()) firstTags.push_back(platform->Tags()[0]);
  EXPECT_THAT(firstTags, ElementsAre("af", "firebase", "DebugLog"));
}

// The end of the consent step starts both clients; the records show the order and never the key.
TEST_F(AnalyticsModulesTest, TheEndOfTheConsentStepStartsBothClientsOnce) {
  InstallAll();
  signals_->Fire<Game::Gdpr::ConsentFlowCompleted>();
  // The attribution start needs frames to finish, so they are run until its state is set. The
  // assertion stops the test here if that doesn't happen, as the records below would be
  // incomplete.
  ASSERT_TRUE(
      frames_.RunUntil([&] { return container_->Resolve<AppsFlyerAnalyticsStateProvider>()->IsInitialized(); }, 200));
  EXPECT_TRUE(container_->Resolve<FirebaseAnalyticsStateProvider>()->IsInitialized());
  // A second end of the consent step must add nothing. The frame after it gives a wrongly repeated
  // start the chance to show up in the records.
  signals_->Fire<Game::Gdpr::ConsentFlowCompleted>();
  frames_.RunFrame();
  container_.reset();  // the stand-ins flush their records

  const auto attribution = ReadRecordedCalls(AnalyticsFile("attribution.jsonl"));
  std::vector<std::string> calls;
  for (const auto& call : attribution) calls.push_back(call.at("call"));
  // The full list is compared, so it checks the order, with identity and consent data ahead of
  // startSDK, and also that the second signal repeated none of the calls.
  EXPECT_THAT(calls, ElementsAre("initSDK", "setIsDebug", "setCustomerUserId", "setConsentData", "startSDK", "log"));
  // Searches the raw text of the file and not just the parsed call names, so the key would be
  // found in any field.
  EXPECT_THAT(engine::files::ReadAllText(AnalyticsFile("attribution.jsonl")), Not(HasSubstr("desktop-stand-in-key")));
  const auto service = ReadRecordedCalls(AnalyticsFile("analytics-service.jsonl"));
  // The user id has to be the service's first call, so that no event is recorded before the user
  // is known. The recorded "name" is the fixture's device id.
  EXPECT_EQ(service.at(0).at("call"), "setUserId");
  EXPECT_EQ(service.at(0).at("name"), "da-42");
  EXPECT_EQ(CallsOf(service, "logEvent", "app_open").size(), 1u);
  // The service's record also receives af_first_open, and just one despite the two signals.
  EXPECT_EQ(CallsOf(service, "logEvent", "af_first_open").size(), 1u);
}

TEST_F(AnalyticsModulesTest, VerificationNamesWhatIsMissing) {
  const engine::testing::TempDir empty;
  const engine::testing::TempDir keyless;
  // Here the settings file exists but its key is empty, which must be told apart from a file that
  // is absent.
  keyless.Write("AppsFlyerSettings.json", R"({"appsFlyerDeveloperKey": ""})");
  // Each check gets its own container holding nothing but a resource store, so Verify can rely on
  // no other service. That container is gone when the lambda returns, which is why the module is
  // attached anew each time and the messages are copied out first.
  const auto verify = [](Core::Modules::ModuleInstaller& module, const std::filesystem::path& root) {
    engine::DiContainer container;
    container.Bind<engine::ResourceStore>().FromInstance(std::make_shared<engine::ResourceStore>(root));
    module.AttachTo(container);
    return MessagesOf(module.Verify());
  };
  EXPECT_THAT(verify(attribution_, empty.Path()),
              ElementsAre("AppsFlyer settings is missing. Appsflyer will not work properly"));
  // An empty key gives two messages, one for the parameters as a whole and one naming the key,
  // while a missing file gives a single one.
  EXPECT_THAT(verify(attribution_, keyless.Path()),
              ElementsAre("AppsFlyer configuration parameters is missing. Appsflyer will not work properly",
                          "AppsFlyer developer key is missing"));
  EXPECT_THAT(verify(service_, empty.Path()),
              ElementsAre("Firebase configuration file is missing. Firebase will not work properly"));
  const auto packaged = engine::ResourceStore::PackagedRoot();
  // The packaged resources raise no message, which shows that the messages above come from what
  // the two temporary folders lack.
  EXPECT_TRUE(verify(attribution_, packaged).empty());
  EXPECT_TRUE(verify(service_, packaged).empty());
}

}  // namespace
}  // namespace Corvath::Analytics
