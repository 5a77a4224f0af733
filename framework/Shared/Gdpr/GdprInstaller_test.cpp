/*
 * Runs the consent module against a simulated first ad network and checks when
 * ConsentFlowCompleted fires and who learns of the consent. Each test picks a geography and a
 * dialog state in Install, then starts the network and the consent step itself. Time moves only
 * through the test engine, so the firing times can be compared with the expected delays.
 */
#include "framework/Shared/Gdpr/GdprInstaller.h"

#include <gtest/gtest.h>

#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/Shared/Gdpr/TryShowGdprCommand.h"
#include "framework/Shared/Gdpr/UserConsentSaver.h"
#include "platform/ads/ISecondaryAdNetwork.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"

namespace Game::Gdpr {
namespace {

using platform::ads::ConsentDialogState;
using platform::ads::ConsentFlowUserGeography;

// The consent module installed over the simulated ad networks, on an engine whose frames are 0.25 ms.
class GdprTest : public ::testing::Test {
 protected:
  // In seconds: 10 ms, or 40 of the engine's 0.25 ms frames.
  static constexpr double InitDelay = 0.01;

  void Install(ConsentFlowUserGeography geography, ConsentDialogState dialog) {
    platform::ads::PrimaryAdNetworkSettings settings;
    settings.initializationDelaySeconds = InitDelay;
    settings.userGeography = geography;
    settings.consentDialogState = dialog;
    primary_ = std::make_shared<platform::ads::SimulatedPrimaryAdNetwork>(settings);
    container_.Bind<engine::SignalBus>().FromInstance(signals_);
    // Bound before the installer runs, so BindAdNetworks keeps this instance and the tests can
    // drive it through primary_.
    container_.Bind<platform::ads::IPrimaryAdNetwork>().FromInstance(primary_);
    GdprInstaller().InstallInto(container_);
    // Must come before primary_->Initialize(): it lets UserConsentProvider add its listener, which
    // sets consent when no dialog applies.
    container_.InitializeAll();
    secondary_ = container_.Resolve<platform::ads::ISecondaryAdNetwork>();
    subscription_ = signals_->Subscribe<ConsentFlowCompleted>([this] { completedAt_.push_back(Now()); });
  }
  double Now() { return engine_.Clock().RealtimeSeconds(); }
  void RunConsentStep() { (void)container_.Instantiate<TryShowGdprCommand>()->Execute(); }
  // Reads the raw stored text instead of asking the saver, so a change to the key or to the stored
  // form of the bool shows up here.
  bool Flag() { return store_.GetString("local:GdprUserConsent") == "True"; }

  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore store_{folder_.Path() / "preferences.json", writer_};
  // Members are destroyed in reverse order, so the container and its services go before this scope
  // and the store behind it.
  engine::Preferences::Scope scope_{store_};
  engine::testing::TestEngine engine_{0.00025};
  engine::DiContainer container_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<platform::ads::SimulatedPrimaryAdNetwork> primary_;
  std::shared_ptr<platform::ads::ISecondaryAdNetwork> secondary_;
  std::vector<double> completedAt_;
  engine::Subscription subscription_;
};

TEST_F(GdprTest, ConsentStepCompletesOnce1MsAfterTheAdNetworkInitialises) {
  Install(ConsentFlowUserGeography::Other, ConsentDialogState::DoesNotApply);
  primary_->Initialize();
  RunConsentStep();
  // Stops at 10.2 ms, past the network's start at about 10 ms but short of the completion due at
  // about 11 ms.
  engine_.Seconds(InitDelay + 0.0002);
  ASSERT_TRUE(primary_->IsInitialized());
  EXPECT_TRUE(completedAt_.empty());
  engine_.Seconds(0.05);
  ASSERT_EQ(completedAt_.size(), 1u);
  // The 0.6 ms tolerance leaves room for two 0.25 ms frames of rounding.
  EXPECT_NEAR(completedAt_[0], InitDelay + TryShowGdprCommand::WaitSeconds, 0.0006);

  // Outside the consent region both networks are told, and the game's flag is set.
  EXPECT_TRUE(Flag());
  // Geography Other makes SetConsent pass true to the saver, which then tells the first network.
  EXPECT_TRUE(primary_->HasUserConsent());
  EXPECT_EQ(secondary_->Consent(), true);
}

TEST_F(GdprTest, AnAlreadyInitialisedNetworkCompletes1MsAfterTheStepStarts) {
  Install(ConsentFlowUserGeography::Gdpr, ConsentDialogState::Applies);
  primary_->Initialize();
  // Waits 20 ms, twice the delay, so the step finds the network ready and takes its immediate
  // branch.
  engine_.Seconds(InitDelay * 2);
  ASSERT_TRUE(primary_->IsInitialized());
  EXPECT_FALSE(Flag());  // a consent dialog applies: nothing is set before the step

  const double started = Now();
  RunConsentStep();
  EXPECT_TRUE(completedAt_.empty());
  engine_.Seconds(0.05);
  ASSERT_EQ(completedAt_.size(), 1u);
  EXPECT_NEAR(completedAt_[0], started + TryShowGdprCommand::WaitSeconds, 0.0006);

  // Inside the consent region the first network keeps the answer of its own flow.
  EXPECT_TRUE(Flag());
  // Geography Gdpr makes SetConsent pass false to the saver, so the flag is set without telling
  // the first network.
  EXPECT_FALSE(primary_->HasUserConsent());
  EXPECT_EQ(secondary_->Consent(), true);
}

TEST_F(GdprTest, TheFlagOnceSetIsNotToldAgain) {
  Install(ConsentFlowUserGeography::Other, ConsentDialogState::Applies);
  auto saver = container_.Resolve<IUserConsentSaver>();
  saver->SaveConsent(false);
  EXPECT_TRUE(saver->IsConsent());
  // The flag is already set, so this call returns early, and even true no longer reaches the ad
  // network.
  saver->SaveConsent(true);
  EXPECT_FALSE(primary_->HasUserConsent());

  // The completed sequence runs again on every firing; the flag stays.
  signals_->Fire<ConsentFlowCompleted>();
  // Each firing runs ApplyConsentCommand, which would tell the first network in this geography,
  // but the saver stops at the flag that is already set.
  signals_->Fire<ConsentFlowCompleted>();
  engine_.Frames(2);
  EXPECT_TRUE(Flag());
  EXPECT_FALSE(primary_->HasUserConsent());
}

}  // namespace
}  // namespace Game::Gdpr
