// The sign-up reward in a headless run of the game, in process, with the test mode's level and a partner
// stand-in on 127.0.0.1 named by the run's overlay: a won level opens the offer, sign-up opens the partner's
// page, a return from the background checks with the partner and the claim pays the gifts once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/testing/GameRunSteps.h"
#include "app/testing/TestMode.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"
#include "game/SignupRewardSystem/SignupWindows.h"
#include "platform/device/IUrlOpener.h"
#include "platform/http/testing/SignupPartnerStandIn.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::AreaWithTestLevel;
using testing::TestLevel;
using testing::TestModeParts;

class SignupRewardRun : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write("Levels/Generated/Mordane/MordaneArea_Tutorial.json", AreaWithTestLevel("MordaneArea_Tutorial"));
    overlay_.Write("Levels/Generated/Mordane/MordaneArea_Main.json", AreaWithTestLevel("MordaneArea_Main"));
    overlay_.Write("Configs/tutorials_config.json",
                   R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    overlay_.Write("Configs/signup_reward_system.json",
                   R"({"Enabled": true, "ShowAfterLevel": true, "StartFromLevel": 1, "LevelInterval": 1,
                       "DurationHours": 30, "Rewards": [{"GiftType": "Money", "Value": 500},
                       {"GiftType": "ShapesHint", "Value": 3}]})");
    nlohmann::json settings = {{"SignUpUrl", partner_.SignUpUrl()},
                               {"UserCheckUrl", partner_.CheckUrl()},
                               {"UserJwtDataConvertUrl", partner_.TokenUrl()},
                               {"GiftsList", {{{"GiftType", "Money"}, {"Icon", "Coin"}}}}};
    overlay_.Write("Settings/SignUpSettings.json", settings.dump());
    Start();
  }
  void TearDown() override { Stop(); }

  void Start() {
    host_ = std::make_unique<GameHost>(testing::RunOptions(data_.Path(), overlay_.Path()));
    Corvath::Ui::UiTemplateTypes::RegisterInjected<TestLevel>(host_->Components(), "TestLevel");
    host_->Engine().Scenes().LoadScene("Splash");
    RunUntil([this] { return Home() != nullptr && Home()->GetGameObject().ActiveSelf(); }, 10);
    view_ = Container().Instantiate<Game::LevelViewProvider<TestLevel>>();
    Container().Resolve<Game::ModeLevelParts>()->Register(Game::GameMode::Mordane,
                                                          std::make_shared<TestModeParts>(view_));
  }
  void Stop() {
    testing::RunFrames(*host_, testing::kTestFps);
    view_.reset();
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  Game::HomeWindow* Home() {
    return Corvath::Core::AppContext::Current() ? Windows().FindWindow<Game::HomeWindow>() : nullptr;
  }
  template <class T>
  T* Find() {
    return Windows().FindWindow<T>();
  }
  void RunUntil(const std::function<bool()>& done, int seconds = 20) {
    testing::RunUntil(*host_, done, std::chrono::seconds(seconds));
  }
  // Waits for the interactable UI element whose path ends so and taps its centre, as a player would.
  void TapUi(const std::string& pathEnd) {
    std::optional<engine::Vector2> centre;
    RunUntil([&] { return (centre = testing::InteractableCentre(pathEnd)).has_value(); });
    ASSERT_TRUE(centre) << pathEnd;
    host_->Input().Sink().PointerDown(*centre);
    host_->Input().Sink().PointerUp(*centre);
  }
  std::int64_t Coins() {
    return static_cast<std::int64_t>(
        Container().Resolve<Corvath::Wallet::IWallet>()->GetAmountOf(Game::Coin::Instance()).Value());
  }
  std::vector<std::string> Lines(const engine::testing::LogCapture& log, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : log.Lines()) {
      if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
  }

  platform::testing::SignupPartnerStandIn partner_{2};
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  std::shared_ptr<Game::LevelViewProvider<TestLevel>> view_;
};

// Level 1 won and continued opens the offer over level 2; sign-up opens the partner's page with the click
// id; five seconds in the background and back, the partner confirms at its second check and the claim window
// pays the coins once; the next start shows nothing and asks nothing.
TEST_F(SignupRewardRun, AWonLevelOffersTheSignUpAndTheReturnClaimsTheGiftsOnce) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Container().Resolve<engine::SignalBus>()->Fire<Game::Flow::SwitchToMordane>();
  RunUntil([this] { return view_->Level() != nullptr; });
  view_->Level()->Win();
  TapUi("LevelCompletedWindow/Panel/Buttons/ContinueButton");
  RunUntil([this] { return Find<Game::SignupRewardWindow>() != nullptr; });
  EXPECT_EQ(Container().Resolve<Game::ISignupRewardSystemSaver>()->ShowCount(), 1);
  const std::int64_t before = Coins();
  // Level 2's start has run its return checks (none: nothing was pressed yet).
  testing::RunFrames(*host_, testing::kTestFps);

  TapUi("SignupRewardWindow/Panel/SignInButton");
  const auto urls = std::dynamic_pointer_cast<platform::device::RecordingUrlOpener>(
      Container().Resolve<platform::device::IUrlOpener>());
  ASSERT_NE(urls, nullptr);
  RunUntil([&] { return !urls->OpenedUrls().empty(); });
  EXPECT_THAT(urls->OpenedUrls(), ElementsAre(partner_.SignUpUrl() + "click-1"));

  host_->Engine().SetFocused(false);
  host_->Engine().SetPaused(true);
  testing::RunFrames(*host_, testing::kTestFps * 5);
  host_->Engine().SetPaused(false);
  host_->Engine().SetFocused(true);
  RunUntil([this] { return Find<Game::SignupClaimWindow>() != nullptr; });
  EXPECT_THAT(Lines(log, "Attempt"), ElementsAre("Attempt 1. Status: 404", "Attempt 2. Status: 200"));
  RunUntil([this] { return Find<Game::SignupRewardWindow>() == nullptr; });
  testing::RunFrames(*host_, testing::kTestFps / 2);
  EXPECT_EQ(Coins(), before + 500);
  TapUi("SignupClaimWindow/Panel/ClaimButton");
  RunUntil([this] { return Find<Game::SignupClaimWindow>() == nullptr; });
  EXPECT_EQ(Coins(), before + 500);

  Stop();
  Start();
  testing::RunFrames(*host_, testing::kTestFps * 3);
  EXPECT_EQ(Find<Game::SignupRewardWindow>(), nullptr);
  EXPECT_EQ(Find<Game::SignupClaimWindow>(), nullptr);
  EXPECT_EQ(partner_.Checks(), 2);
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_TRUE(Container().Resolve<Game::ISignupRewardSystemSaver>()->Used());
}

}  // namespace
}  // namespace app
