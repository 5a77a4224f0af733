#include "game/Shared/Views/Windows/ServiceWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stays pending until the test answers.
class TestVerifier final : public platform::IReachabilityVerifier {
 public:
  platform::ReachabilityStatus Status() const override { return status; }
  void ForceReverification() override {
    ++verifications;
    status = platform::ReachabilityStatus::PendingVerification;
  }
  void SetStatusChangedListener(std::function<void(platform::ReachabilityStatus)>) override {}
  platform::ReachabilityStatus status = platform::ReachabilityStatus::Offline;
  int verifications = 0;
};

class ServiceWindowsTest : public ::testing::Test {
 protected:
  ServiceWindowsTest() {
    app_.Container().Bind<platform::IReachabilityVerifier>().FromInstance(verifier_);
    app_.Container().Bind<ILevelProvider>().FromInstance(levels_);
    app_.Container().Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    app_.Declare<PauseGame>();
    app_.Declare<ResumeGame>();
    app_.Declare<CheckPrivateDnsInPlayer>();
    app_.Declare<Corvath::Connectivity::InternetAvailabilityChanged>();
    app_.Declare<Flow::SwitchToSort>();
    app_.Declare<Flow::SwitchToMordane>();
    app_.Trace<PauseGame>("PauseGame");
    app_.Trace<ResumeGame>("ResumeGame");
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<CheckPrivateDnsInPlayer>("CheckPrivateDnsInPlayer");
    app_.Trace<Corvath::Connectivity::InternetAvailabilityChanged>("InternetAvailabilityChanged");
    app_.Trace<Flow::SwitchToSort>("SwitchToSort");
    app_.Trace<Flow::SwitchToMordane>("SwitchToMordane");
    app_.Trace<TryAnotherModeButtonPressed>("TryAnotherModeButtonPressed");
    app_.Trace<TryAnotherModeWindowClosed>("TryAnotherModeWindowClosed");
  }

  testing::WindowTestApp app_{{"UI/CheckConnectionWindow", "UI/TryAnotherModeWindow", "UI/AdsErrorCodeWarningWindow",
                               "UI/CopiedTextWindow"}};
  std::shared_ptr<TestVerifier> verifier_ = std::make_shared<TestVerifier>();
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
};

TEST_F(ServiceWindowsTest, TheConnectionWindowRetriesOnceAtATimeAndClosesWhenTheNetIsBack) {
  auto& window = app_.Open<CheckConnectionWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_THAT(app_.trace, ElementsAre("PauseGame", "BlockInput"));
  app_.trace.clear();
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  app_.Press(window, "Panel/RetryButton");
  app_.Press(window, "Panel/RetryButton");
  app_.Engine().Frames(3);
  verifier_->status = platform::ReachabilityStatus::Offline;
  app_.Engine().Frames(3);
  EXPECT_EQ(verifier_->verifications, 2);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("state: Offline") != std::string::npos; }),
            1);  // the first re-check gave way to the second
  EXPECT_NE(app_.Windows().FindWindow<CheckConnectionWindow>(), nullptr);

  app_.Press(window, "Panel/RetryButton");
  verifier_->status = platform::ReachabilityStatus::NetVerified;
  app_.Engine().Seconds(0.5);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("InternetReachabilityVerifier.state: NetVerified")));
  EXPECT_THAT(app_.trace, ElementsAre("InternetAvailabilityChanged", "CheckPrivateDnsInPlayer", "ResumeInput", "ResumeGame"));
  EXPECT_EQ(app_.Windows().FindWindow<CheckConnectionWindow>(), nullptr);
}

TEST_F(ServiceWindowsTest, TryAnotherModeSwitchesToTheOtherModeThenTellsTheLevelEnd) {
  struct Case {
    GameMode mode;
    const char* switched;
  };
  for (const Case& c : {Case{GameMode::Mordane, "SwitchToSort"}, Case{GameMode::Sort, "SwitchToMordane"}}) {
    levels_->mode = c.mode;
    app_.trace.clear();
    auto& window = app_.Open<TryAnotherModeWindow>();
    app_.Press(window, "Panel/TryButton");
    EXPECT_THAT(app_.trace, ElementsAre(c.switched, "TryAnotherModeButtonPressed"));
    window.Close();
    app_.Engine().Seconds(0.5);
  }
  app_.trace.clear();
  auto& window = app_.Open<TryAnotherModeWindow>();
  app_.Press(window, "Panel/NotNowButton");
  app_.Engine().Seconds(0.5);
  EXPECT_THAT(app_.trace, ElementsAre("TryAnotherModeWindowClosed"));
  EXPECT_EQ(app_.Windows().FindWindow<TryAnotherModeWindow>(), nullptr);
}

TEST_F(ServiceWindowsTest, AnAdsWarningIsAPopUpThatResumesWhenClosed) {
  auto& window = app_.Open<AdsErrorCodeWarningWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_TRUE(window.IsPopup());
  app_.Press(window, "Panel/CloseButton");
  app_.Engine().Seconds(0.5);
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "PauseGame", "ResumeInput", "ResumeGame"));
  auto& copied = app_.Open<CopiedTextWindow>(Corvath::Ui::UiRootType::Global);
  app_.Press(copied, "Panel/OkButton");
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(app_.Windows().FindWindow<CopiedTextWindow>(), nullptr);
}

}  // namespace
}  // namespace Game
