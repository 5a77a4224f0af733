/*
 * Assembles the sign-up reward flow for tests: real windows, commands and HTTP client over a
 * desktop window app, with replacements for the partner's server, clock, wallet, device and
 * application events. SignupRig's constructor fills the settings, binds the shared objects into
 * the app's container and subscribes to the flow's signals, which it writes as text lines into the
 * app's trace. A test then opens the offer, drives frames until a condition holds, and reads the
 * windows, trace and log. The objects are held both by the rig and by the container, so a change
 * made through the rig reaches the flow too.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/SignupRewardSystem/SignupButtons.h"
#include "game/SignupRewardSystem/SignupCommands.h"
#include "game/SignupRewardSystem/SignupTemplateTypes.h"
#include "game/SignupRewardSystem/SignupWindows.h"
#include "platform/http/testing/SignupPartnerStandIn.h"

namespace Game::testing {

// The application's focus and quit events, sent by the test.
class ManualApplicationEvents final : public Corvath::Utils::IApplicationEventsTracker {
 public:
  SubscriptionId SubscribeApplicationPause(BoolCallback callback) override { return Add(pause, std::move(callback)); }
  void UnsubscribeApplicationPause(SubscriptionId id) override { pause.erase(id); }
  // This map is filled directly because Add takes only handlers with a bool argument, and a quit
  // handler has none. The id still comes from the shared counter.
  SubscriptionId SubscribeApplicationQuitting(Callback callback) override {
    quitting[++next_] = std::move(callback);
    return next_;
  }
  void UnsubscribeApplicationQuitting(SubscriptionId id) override { quitting.erase(id); }
  SubscriptionId SubscribeApplicationFocus(BoolCallback callback) override { return Add(focus, std::move(callback)); }
  void UnsubscribeApplicationFocus(SubscriptionId id) override { focus.erase(id); }

  void Focus(bool hasFocus) {
    // The loop runs over a copy of the map, so a handler may subscribe or unsubscribe while it
    // runs without breaking the iteration. A handler removed by an earlier one in the same round
    // is still called, and one added during the round waits for the next.
    for (auto& [id, callback] : std::map(focus)) callback(hasFocus);
  }
  void Quit() {
    // As in Focus, the copy lets a handler unsubscribe itself during the call.
    for (auto& [id, callback] : std::map(quitting)) callback();
  }

  // Public, so a test can look at which handlers are registered at a given moment.
  std::map<SubscriptionId, BoolCallback> pause, focus;
  std::map<SubscriptionId, Callback> quitting;

 private:
  SubscriptionId Add(std::map<SubscriptionId, BoolCallback>& to, BoolCallback callback) {
    // One counter serves pause, focus and quit, so an id is unique across the three maps. It is
    // raised before use: the first id is 1, and 0 is never handed out. Erasing an id that is not
    // in a map does nothing.
    to[++next_] = std::move(callback);
    return next_;
  }
  SubscriptionId next_ = 0;
};

// Hands out a copy of its public state at each read, so a test changes the levels by writing to
// the field between steps.
class FixedLevelState final : public Ads::IAdLevelState {
 public:
  Ads::AdLevelState Read() const override { return state; }
  Ads::AdLevelState state;
};

// The desktop's identifiers, answered at once.
class FixedDeviceBridge final : public platform::IDeviceBridge {
 public:
  void RequestAppSetId(std::function<void(const std::string&)> onSuccess,
                       std::function<void(const std::string&)>) override {
    // The success callback runs before the request returns, so the caller's continuation is
    // already done by then. The failure callback is never called.
    onSuccess("appset-0123456789");
  }
  void RequestAdvertisingId(AdvertisingIdCallback callback) override { callback("", false, "none"); }
  std::optional<std::string> SystemSetting(const std::string&) override { return std::nullopt; }
  void OpenUrl(const std::string&) override {}
};

// The sign-up flow over the window framework, its packaged templates and a partner stand-in.
class SignupRig {
 public:
  explicit SignupRig(int confirmFromCheck = 0)
      : standIn(confirmFromCheck),
        app({"UI/SignupRewardWindow", "UI/SignupCheckFakeWindow", "UI/SignupClaimWindow", "UI/SignUpRewardViewMain",
             "UI/SignUpRewardViewClaim"}) {
    money->Register<Coin>();
    RegisterSignupRewardTemplates(app.Components());
    settings->SignUpUrl = standIn.SignUpUrl();
    settings->UserCheckUrl = standIn.CheckUrl();
    settings->UserJwtDataConvertUrl = standIn.TokenUrl();
    // Two gift types get a name here, while the rewards below hold three: SortUndo is granted
    // without an entry in this list.
    settings->GiftsList = {{GiftType::Money, "Coin"}, {GiftType::ShapesHint, "RatingStar"}};
    config->Data = {.Enabled = true, .ShowAfterLevel = true, .DurationHours = 30,
                    .Rewards = {{GiftType::Money, 500}, {GiftType::ShapesHint, 3}, {GiftType::SortUndo, 2}}};
    // Different level numbers per mode let a test tell which counter a signal or a condition used:
    // a trace line ending in 12 cannot come from the sort or time attack counter.
    levels->state.CurrentLevelNumber = 12;
    levels->state.MordaneLevelNumber = 12;
    levels->state.SortLevelNumber = 3;
    levels->state.TimeAttackLevelNumber = 1;
    deviceId->Set("0a-1b2c3d4e5f60718293a4b5c6d7e8f90");
    platformSettings->applicationId = "com.mordane.game";
    engine::DiContainer& c = app.Container();
    // Instances are bound before the flow's own classes, and nothing is resolved in this
    // constructor. A test can therefore still adjust the config, settings or levels before it
    // opens a window.
    c.Bind<SignupRewardSystemConfig>().FromInstance(config);
    c.Bind<SignUpSettings>().FromInstance(settings);
    c.Bind<Ads::IAdLevelState>().FromInstance(levels);
    c.Bind<platform::notifications::IDeviceClock>().FromInstance(clock);
    c.Bind<ISignupRewardSystemSaver>().FromInstance(saver);
    c.Bind<Corvath::Utils::IApplicationEventsTracker>().FromInstance(applicationEvents);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet);
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money);
    c.Bind<platform::device::IUrlOpener>().FromInstance(urls);
    // The HTTP client is the platform's own rather than a replacement, so exchanges take real time
    // and a test has to wait for them with RunUntil.
    c.Bind<platform::HttpClient>().FromInstance(std::make_shared<platform::HttpClient>());
    c.Bind<Corvath::Device::ResettableDeviceId>().FromInstance(deviceId);
    c.Bind<platform::IDeviceBridge>().FromInstance(std::make_shared<FixedDeviceBridge>());
    c.Bind<VelloricGames::PlatformSpecific::PlatformSettings>().FromInstance(platformSettings);
    // The flow's own classes are bound by type, so the container builds them from the instances
    // bound above.
    c.Bind<SignupAnalytics>().AsSingle();
    c.Bind<SignupPartner>().AsSingle();
    c.Bind<SignupTokenRequestSource>().AsSingle();
    c.Bind<SignupReturnCheck>().AsSingle();
    c.Bind<SignupReturnFlow>().AsSingle();
    // The signals are declared before the handlers below subscribe to them.
    app.Declare<SignUpPopupShown>();
    app.Declare<SignUpButtonClicked>();
    app.Declare<GameReturnAfterSignUp>();
    app.Declare<SignUpRewardClaimed>();
    app.Declare<ClaimGift>();
    // Each handler turns a signal into one line of text, so a test can compare the order and the
    // content of events in a single list. For example, a ClaimGift of 3 ShapesHint becomes "Gift
    // ShapesHint 3". The handlers capture this, so the rig has to stay at one address while the
    // app lives.
    app.Subscribe<SignUpPopupShown>([this](const SignUpPopupShown& s) {
      app.trace.push_back("Popup " + s.Trigger + " " + s.Result + " " + std::to_string(s.LevelNumber));
    });
    app.Subscribe<SignUpButtonClicked>([this](const SignUpButtonClicked& s) { app.trace.push_back("Clicked " + s.Trigger); });
    app.Subscribe<GameReturnAfterSignUp>([this](const GameReturnAfterSignUp& s) {
      app.trace.push_back("Return " + s.Result + " " + s.Session + (s.IsRealCheck ? " real" : " fake"));
    });
    app.Subscribe<SignUpRewardClaimed>([this](const SignUpRewardClaimed& s) {
      app.trace.push_back(std::string("Claimed") + (s.IsRealCheck ? " real" : " fake"));
    });
    app.Subscribe<ClaimGift>([this](const ClaimGift& gift) {
      app.trace.push_back("Gift " + std::string(engine::EnumToName(gift.Gift)) + " " + std::to_string(gift.Count));
    });
    app.Trace<BlockInput>("BlockInput");
    app.Trace<ResumeInput>("ResumeInput");
  }

  SignupRewardWindow& OpenOffer(const std::string& trigger = SignupTrigger::LevelReached) {
    auto options = std::make_shared<SignupRewardWindowOptions>();
    options->trigger = trigger;
    auto& window = app.Windows().CreateWindowWithOptions<SignupRewardWindow>(options, Corvath::Ui::UiRootType::Global);
    // One frame runs before the window is returned, so the test starts from a window that has been
    // through a frame.
    app.Engine().Frame();
    return window;
  }
  template <class T>
  T* Find() {
    return app.Windows().FindWindow<T>();
  }
  // Frames until the condition holds, giving the pool's HTTP exchanges real time.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // The condition is checked before each frame, so one that already holds costs no frame. With
    // the default of 3000 frames and a sleep of at least 1 ms after each, a condition that never
    // holds gives false after three seconds or more.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      app.Engine().Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A last check, because the final frame may have met the condition after the loop's own test.
    return done();
  }
  std::string Text(const Corvath::Ui::Window& window, const std::string& path) {
    // The path has to lead to an existing child that carries a Text component, as neither lookup
    // is checked. The same holds for Interactable and its Button.
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  bool Interactable(const Corvath::Ui::Window& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>()->Interactable();
  }
  // The last line starting with the text, from the rig's own log.
  std::vector<std::string> Logged(const std::string& start) const {
    // Every matching line is returned, in the log's order, and the result is empty when none
    // matches.
    std::vector<std::string> found;
    for (const std::string& line : log.Lines()) {
      // A search limited to position 0 is a prefix test: text found later in the line does not
      // count.
      if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
  }

  platform::testing::SignupPartnerStandIn standIn;
  engine::testing::LogCapture log{engine::LogLevel::Info};
  WindowTestApp app;
  std::shared_ptr<SignupRewardSystemConfig> config = std::make_shared<SignupRewardSystemConfig>();
  std::shared_ptr<SignUpSettings> settings = std::make_shared<SignUpSettings>();
  std::shared_ptr<FixedLevelState> levels = std::make_shared<FixedLevelState>();
  // A fixed start at 10:00 UTC keeps time-based results the same on each run. The configured 30
  // hours, counted from it, run out at 16:00 on the next day.
  std::shared_ptr<ManualDeviceClock> clock = std::make_shared<ManualDeviceClock>(
      Corvath::Saves::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 27)) + std::chrono::hours(10));
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Uses saves, levels and clock, so these three have to stay declared above it.
  std::shared_ptr<SignupRewardSystemSaver> saver =
      std::make_shared<SignupRewardSystemSaver>(Corvath::Saves::testing::DetachedServices(saves), levels, clock);
  std::shared_ptr<ManualApplicationEvents> applicationEvents = std::make_shared<ManualApplicationEvents>();
  std::shared_ptr<TestWallet> wallet = std::make_shared<TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::shared_ptr<platform::device::RecordingUrlOpener> urls = std::make_shared<platform::device::RecordingUrlOpener>();
  // Built with a default Lazy in place of a creator; the rig's constructor sets the id itself.
  std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId = std::make_shared<Corvath::Device::ResettableDeviceId>(
      engine::Lazy<Corvath::Device::IDeviceIdCreator>());
  std::shared_ptr<VelloricGames::PlatformSpecific::PlatformSettings> platformSettings =
      std::make_shared<VelloricGames::PlatformSpecific::PlatformSettings>();
};

}  // namespace Game::testing
