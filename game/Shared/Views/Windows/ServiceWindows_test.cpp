/*
 * Opens the service windows in a test application, presses their buttons by path, steps frames and
 * checks what is left open and which signals were fired. The doubles for the verifier and the
 * reward answer only when the test says so, which lets a case look at a window in the middle of a
 * wait. Signals are traced by name into one list, so an expected list checks their order as well
 * as their presence. The overlay warnings are tried against a table of windows already open, with
 * a new application for each pairing.
 */
#include "game/Shared/Views/Windows/ServiceWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/UiBackground.h"
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"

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
  // Falls back to pending on each request, so Recheck has to wait in its frame loop until the test
  // writes another status. The counter tells how many taps reached the verifier.
  void ForceReverification() override {
    ++verifications;
    status = platform::ReachabilityStatus::PendingVerification;
  }
  // The listener is dropped: the connection window polls Status once a frame and does not wait to
  // be told.
  void SetStatusChangedListener(std::function<void(platform::ReachabilityStatus)>) override {}
  platform::ReachabilityStatus status = platform::ReachabilityStatus::Offline;
  int verifications = 0;
};

// Its ad stays pending until the test answers.
class PendingAdReward final : public INotEnoughCoinsReward {
 public:
  std::int32_t Reward() const override { return 50; }
  Game::CoinSource CoinSource() const override { return Game::CoinSource::NotEnoughCoinsPopUp; }
  bool Applied() const override { return false; }
  bool Calculated() const override { return calculated; }
  const std::string& AdditionalSourceInfo() const override { return info_; }
  void Apply() override {}
  // Gives the same 50 as Reward, which the window must show as the text "50".
  std::int32_t Calculate() override {
    calculated = true;
    return 50;
  }
  void NotApply() override {}
  void Increase(std::int32_t) override {}
  // Hands out a task that has no result until the test sets one on ad, so the window can be seen
  // closing while the ad still runs.
  engine::Task<bool> WatchAdToApply() override {
    ++watched;
    return ad.Task();
  }

  bool calculated = false;
  int watched = 0;
  engine::TaskCompletionSource<bool> ad;

 private:
  std::string info_;
};

// Binds the doubles as shared instances, so a change a test makes to verifier_, levels_ or reward_
// is seen by windows that are already open.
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
    app_.Declare<TextCopied>();
    app_.Declare<DnsErrorWindowOpen>();
    app_.Declare<AdsErrorWindowOpen>();
    // NotEnoughCoinsWindow subscribes only if this signal is declared; without this line its
    // button would stay as it was at opening.
    app_.Declare<Corvath::Ads::RewardedAdAvailabilityChanged>();
    // A traced signal adds its name to app_.trace when fired. The tests compare that list exactly,
    // so an extra or misplaced signal fails them too.
    app_.Trace<TextCopied>("TextCopied");
    app_.Trace<DnsErrorWindowOpen>("DnsErrorWindowOpen");
    app_.Trace<AdsErrorWindowOpen>("AdsErrorWindowOpen");
    app_.Container().Bind<INotEnoughCoinsReward>().FromInstance(reward_);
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
                               "UI/AdsErrorMessageWarningWindow", "UI/PrivateDnsWarningWindow", "UI/CopiedTextWindow",
                               "UI/NotEnoughCoinsWindow"}};
  // The doubles are created by their member initialisers, before the constructor body runs, which
  // is why the body can already bind them.
  std::shared_ptr<TestVerifier> verifier_ = std::make_shared<TestVerifier>();
  std::shared_ptr<PendingAdReward> reward_ = std::make_shared<PendingAdReward>();
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
};

TEST_F(ServiceWindowsTest, TheConnectionWindowRetriesOnceAtATimeAndClosesWhenTheNetIsBack) {
  auto& window = app_.Open<CheckConnectionWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_THAT(app_.trace, ElementsAre("PauseGame", "BlockInput"));
  // Drops the two signals of the opening, so the last check of the trace sees only what the
  // successful re-check fires.
  app_.trace.clear();
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  app_.Press(window, "Panel/RetryButton");
  // The second tap moves the attempt number from 1 to 2 while the first re-check still waits, so
  // the first one gives up at its next frame.
  app_.Press(window, "Panel/RetryButton");
  // The status is still pending during these frames: the first re-check leaves and the second goes
  // on waiting.
  app_.Engine().Frames(3);
  // Settles the second re-check without a connection: it logs the status once and leaves the
  // window open.
  verifier_->status = platform::ReachabilityStatus::Offline;
  app_.Engine().Frames(3);
  // Both taps asked for a verification, although only one of them lived to report its result.
  EXPECT_EQ(verifier_->verifications, 2);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("state: Offline") != std::string::npos; }),
            1);  // the first re-check gave way to the second
  EXPECT_NE(app_.Windows().FindWindow<CheckConnectionWindow>(), nullptr);

  app_.Press(window, "Panel/RetryButton");
  // Must come after the press, because the press sets the status back to pending and would wipe
  // out an earlier answer.
  verifier_->status = platform::ReachabilityStatus::NetVerified;
  app_.Engine().Seconds(0.5);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("InternetReachabilityVerifier.state: NetVerified")));
  // The news of the connection and the DNS check come before input and the game are released.
  EXPECT_THAT(app_.trace, ElementsAre("InternetAvailabilityChanged", "CheckPrivateDnsInPlayer", "ResumeInput", "ResumeGame"));
  EXPECT_EQ(app_.Windows().FindWindow<CheckConnectionWindow>(), nullptr);
}

TEST_F(ServiceWindowsTest, TryAnotherModeSwitchesToTheOtherModeThenTellsTheLevelEnd) {
  struct Case {
    GameMode mode;
    const char* switched;
  };
  for (const Case& c : {Case{GameMode::Mordane, "SwitchToSort"}, Case{GameMode::Sort, "SwitchToMordane"}}) {
    // Set before the window opens, because Start keeps the mode for the button's listener.
    levels_->mode = c.mode;
    app_.trace.clear();
    auto& window = app_.Open<TryAnotherModeWindow>();
    app_.Press(window, "Panel/TryButton");
    EXPECT_THAT(app_.trace, ElementsAre(c.switched, "TryAnotherModeButtonPressed"));
    // The try button fires its signals but does not close the window, so the test closes it before
    // the next case opens another.
    window.Close();
    app_.Engine().Seconds(0.5);
  }
  app_.trace.clear();
  auto& window = app_.Open<TryAnotherModeWindow>();
  app_.Press(window, "Panel/NotNowButton");
  app_.Engine().Seconds(0.5);
  // Declining fires neither a switch nor the button-pressed signal, just the closed signal that
  // CloseWindow sends before it closes.
  EXPECT_THAT(app_.trace, ElementsAre("TryAnotherModeWindowClosed"));
  EXPECT_EQ(app_.Windows().FindWindow<TryAnotherModeWindow>(), nullptr);
}

TEST_F(ServiceWindowsTest, AnAdsWarningIsAPopUpThatResumesWhenClosed) {
  auto& window = app_.Open<AdsErrorCodeWarningWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_TRUE(window.IsPopup());
  app_.Press(window, "Panel/CloseButton");
  app_.Engine().Seconds(0.5);
  // The overlay warnings block input before they pause, the other way round from the connection
  // window. The last two signals come from BeforeClosing, so a plain close is enough to release
  // the game.
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "PauseGame", "ResumeInput", "ResumeGame"));
  auto& copied = app_.Open<CopiedTextWindow>(Corvath::Ui::UiRootType::Global);
  app_.Press(copied, "Panel/OkButton");
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(app_.Windows().FindWindow<CopiedTextWindow>(), nullptr);
}

TEST_F(ServiceWindowsTest, NotEnoughCoinsOffersTheRewardWhileAnAdIsReadyAndLeavesTheAdRunning) {
  auto advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  // Not ready at opening, so the first check of the button sees the answer Start asked for and not
  // the result of a signal.
  advertiser->rewardedReady = false;
  // Bound before the command runs, because the window takes its advertiser from the list it gets
  // in Inject.
  app_.Container().Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser);
  auto command = app_.Container().Instantiate<OpenGetMoreCoinsWindow>();
  command->Execute();
  app_.Engine().Frames(2);
  auto* window = app_.Windows().FindWindow<NotEnoughCoinsWindow>();
  ASSERT_NE(window, nullptr);
  // The one window that forces its background, drawn right below it.
  const engine::Transform& placed = window->GetTransform();
  // An index above 0 is needed before the next check may ask for the sibling at index - 1.
  ASSERT_GT(placed.GetSiblingIndex(), 0);
  EXPECT_NE(placed.Parent()->GetChild(placed.GetSiblingIndex() - 1)->GetGameObject().GetComponent<Corvath::Ui::UiBackground>(),
            nullptr);
  EXPECT_EQ(window->GetTransform().Find("Panel/Reward/Amount")->GetGameObject().GetComponent<engine::Text>()->GetText(),
            "50");
  auto* watch = window->GetTransform().Find("Panel/WatchButton")->GetGameObject().GetComponent<engine::Button>();
  EXPECT_FALSE(watch->IsInteractable());
  app_.Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});
  EXPECT_TRUE(watch->IsInteractable());
  app_.Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{false});
  EXPECT_FALSE(watch->IsInteractable());
  // The button has followed the signal on and off by now; this last change leaves it usable for
  // the press below.
  app_.Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});

  app_.Press(*window, "Panel/WatchButton");
  app_.Engine().Seconds(1);
  EXPECT_EQ(reward_->watched, 1);
  EXPECT_EQ(app_.Windows().FindWindow<NotEnoughCoinsWindow>(), nullptr);  // the ad is still running
  // The ad is answered only after the window is gone, which shows that closing did not wait for
  // it.
  reward_->ad.TrySetResult(true);
}

// No advertiser is bound in this case, so the window gets an empty list, keeps a null advertiser
// and starts with its button disabled. The close control still works and starts no ad.
TEST_F(ServiceWindowsTest, WithoutAnAdvertiserTheNotEnoughCoinsOfferCannotBeTaken) {
  auto& window = app_.Open<NotEnoughCoinsWindow>(Corvath::Ui::UiRootType::Global);
  auto* watch = window.GetTransform().Find("Panel/WatchButton")->GetGameObject().GetComponent<engine::Button>();
  EXPECT_FALSE(watch->IsInteractable());
  app_.Press(window, "Panel/CloseButton");
  app_.Engine().Seconds(1);
  EXPECT_EQ(reward_->watched, 0);
  EXPECT_EQ(app_.Windows().FindWindow<NotEnoughCoinsWindow>(), nullptr);
}

// A fresh application for each overlay case: the windows of one case must not reach the next.
class OverlayApp {
 public:
  // The verifier is needed because one of the table's entries opens the connection window, which
  // resolves it.
  explicit OverlayApp(std::shared_ptr<platform::IReachabilityVerifier> verifier) {
    app.Container().Bind<platform::IReachabilityVerifier>().FromInstance(std::move(verifier));
    app.Declare<PauseGame>();
    app.Declare<ResumeGame>();
    app.Declare<DnsErrorWindowOpen>();
    app.Declare<AdsErrorWindowOpen>();
    app.Trace<DnsErrorWindowOpen>("DnsErrorWindowOpen");
    app.Trace<AdsErrorWindowOpen>("AdsErrorWindowOpen");
  }
  template <class T>
  void Run() {
    app.Container().Instantiate<T>()->Execute();
    app.Engine().Frame();
  }

  testing::WindowTestApp app{{"UI/CheckConnectionWindow", "UI/AdsErrorCodeWarningWindow",
                              "UI/AdsErrorMessageWarningWindow", "UI/PrivateDnsWarningWindow", "UI/CopiedTextWindow"}};
};

// One overlay warning at a time, whichever came first; other windows do not count.
TEST(OverlayWarningsTest, AWarningOpensOnTopOnlyWhenNoOtherIsUp) {
  using Corvath::Ui::UiRootType;
  using W = testing::WindowTestApp;
  // Seven starting states with three commands each make 21 pairings. The name is used in failure
  // messages and also decides below whether the command should be blocked.
  const std::vector<std::pair<std::string, std::function<void(W&)>>> before = {
      {"nothing", [](W&) {}},
      {"copied text", [](W& app) { app.Open<CopiedTextWindow>(UiRootType::Global); }},
      {"connection", [](W& app) { app.Open<CheckConnectionWindow>(UiRootType::Global); }},
      {"private DNS", [](W& app) { app.Open<PrivateDnsWarningWindow>(UiRootType::Global); }},
      {"ads code", [](W& app) { app.Open<AdsErrorCodeWarningWindow>(UiRootType::Global); }},
      {"ads message", [](W& app) { app.Open<AdsErrorMessageWarningWindow>(UiRootType::Global); }},
  };
  for (const auto& [name, open] : before) {
    // The connection window counts as an overlay here, though it is not an OverlayWarningWindow;
    // the copied-text window does not count.
    const bool blocked = name != "nothing" && name != "copied text";
    for (int command = 0; command < 3; ++command) {
      SCOPED_TRACE(name + ", command " + std::to_string(command));
      OverlayApp overlay(std::make_shared<TestVerifier>());
      W& app = overlay.app;
      open(app);
      // Counted after the first window is open, so the later difference is the command's doing
      // alone: 1 when free, 0 when blocked.
      const std::size_t windows = app.Windows().CurrentWindows().size();
      engine::testing::LogCapture log(engine::LogLevel::Info);
      if (command == 0) overlay.Run<TryShowPrivateDnsWarningWindowCommand>();
      if (command == 1) overlay.Run<TryShowAdsErrorCodeWarningWindowCommand>();
      if (command == 2) overlay.Run<TryShowAdsErrorMessageWarningWindowCommand>();
      EXPECT_EQ(app.Windows().CurrentWindows().size(), windows + (blocked ? 0 : 1));
      // Both ads commands share one signal; the private DNS command has its own. PauseGame and
      // ResumeGame are declared in this application but not traced, so they do not show up here.
      const std::vector<std::string> fired = {command == 0 ? "DnsErrorWindowOpen" : "AdsErrorWindowOpen"};
      EXPECT_EQ(app.trace, blocked ? std::vector<std::string>{} : fired);
      const auto lines = log.Lines();
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const std::string& line) {
                                return line.find("[TryShowOverlayWarningWindow]: Some overlay window is currently "
                                                 "shown.") != std::string::npos;
                              }),
                blocked ? 1 : 0);
      if (!blocked) {
        const Corvath::Ui::Window* top = app.Windows().CurrentWindows().back();
        // The last child of a parent is drawn over its siblings, so with three children the new
        // window must be the one at index 2.
        const engine::Transform* parent = top->GetTransform().Parent();
        EXPECT_EQ(parent->GetChild(parent->ChildCount() - 1), &top->GetTransform());
      }
    }
  }
}

TEST_F(ServiceWindowsTest, TheCopyButtonPutsItsLabelOnTheClipboard) {
  // CopyToClipboard looks up the current backend, so this one has to exist before the call and
  // until its clipboard has been read.
  engine::HeadlessBackend backend(1080, 1920);
  engine::GameObject& object = engine::GameObject::Create("Copy");
  auto& label = object.AddComponent<engine::Text>();
  label.SetText("ID 12345");
  auto& copy = object.AddComponent<CopyTextButton>();
  // The component is added by hand and not built from a template, so the test itself supplies the
  // bus and the label.
  copy.Inject(app_.Container().Resolve<engine::SignalBus>());
  copy.SetText(&label);
  copy.CopyToClipboard();
  EXPECT_EQ(backend.ClipboardText(), "ID 12345");
  EXPECT_THAT(app_.trace, ElementsAre("TextCopied"));
}

}  // namespace
}  // namespace Game
