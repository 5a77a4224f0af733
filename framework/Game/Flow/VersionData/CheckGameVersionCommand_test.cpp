/*
 * Tests version comparison on its own, then the whole check from the signal to the window against
 * a local HTTP server. The fixture's settings point the real provider at that server, whose
 * handler answers with the status and text a test has set. Firing GateSignal runs the check
 * followed by ReleaseStep, so the count of GateReleased shows whether the sequence was let go. The
 * counters grow over a test, which is why expectations use running totals.
 */
#include "framework/Game/Flow/VersionData/CheckGameVersionCommand.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Game/Flow/GameFlowInstaller.h"
#include "framework/Game/Flow/Splash.h"
#include "framework/Game/Flow/VersionData/GameVersion.h"
#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"
#include "framework/Game/Flow/VersionData/VersionCheckFailureCommands.h"
#include "framework/Game/Flow/VersionData/VersionDataCheckerInstaller.h"
#include "framework/Scripts/Context/CoreInstaller.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/UtilsInstaller.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/device/DeviceIdentificationInstaller.h"
#include "framework/saves/SavesBindings.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game::Flow {
namespace {

using Corvath::Core::Modules::AutoInstalledModuleAttribute;
using ::testing::Contains;
using ::testing::HasSubstr;

// Pairs are parsed and compared with >=. Parts compare as numbers, so 1.10 is above 1.9, and a
// text that is a prefix of the other is lower, so 1.5 fails against 1.5.0 while 1.5.0 passes
// against 1.5.
TEST(GameVersionTest, ComparesNumberByNumberWithMissingPartsLowest) {
  struct Case {
    const char* running;
    const char* target;
    bool atLeast;
  };
  for (const Case& c : {Case{"1.5.0", "1.5.0", true}, Case{"1.4.9", "1.5.0", false}, Case{"1.5.0", "1.5", true},
                        Case{"1.5", "1.5.0", false}, Case{"1.10", "1.9", true}, Case{"2.0", "1.99.99.99", true},
                        Case{"1.2.3.4", "1.2.3.5", false}, Case{"0.9", "1.0", false}}) {
    const auto running = GameVersion::Parse(c.running);
    const auto target = GameVersion::Parse(c.target);
    ASSERT_TRUE(running && target) << c.running << " " << c.target;
    EXPECT_EQ(*running >= *target, c.atLeast) << c.running << " against " << c.target;
  }
  // Covers the ways a text is refused: too few or too many parts, an empty part, a negative
  // number, and characters left over after the digits, such as the trailing space in "1.2 ".
  for (const char* bad : {"", "1", "1.2.3.4.5", "1.a", "1..2", "-1.2", "1.2 "}) {
    EXPECT_FALSE(GameVersion::Parse(bad)) << '"' << bad << '"';
  }
}

// Stands for the start-up gate: the check holds it, and the step after it runs once it is released.
struct GateSignal {};
struct GateReleased {};

// Comes after the check in the gate's sequence, so its signal fires only if the check unlocks
// without canceling.
class ReleaseStep final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  engine::Task<void> Execute() override {
    signalBus_->Fire<GateReleased>();
    co_return;
  }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The saves over the packaged settings, the gate, and the failure's sequence as the game binds it.
class CheckTestInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override {
    // Static, so one store is built for all the tests and outlives each test's container.
    static const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
    auto& container = Container();
    Corvath::Saves::BindSaves(container, {*container.Resolve<engine::Engine>(), packaged,
                                          container.Resolve<engine::DataFolder>()->Root()});
    DeclareSignal<GateSignal>();
    DeclareSignal<GateReleased>().OptionalSubscriber();
    BindSignalToCommand<GateSignal>().To<Commands::CheckGameVersionCommand>().To<ReleaseStep>();
    // Opens the window first and hides the loading text second, so a splash without that text
    // would fail only after the window is there.
    BindSignalToCommand<GameVersionCheckFailed>()
        .To<Commands::OpenUpdateAvailableWindowCommand>()
        .To<Commands::HideLoadingTextOnSplashCommand>();
  }
  std::string Name() const override { return "Test.VersionCheck"; }
};

std::string Packaged(const char* path) {
  return engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadText(path);
}

class CheckGameVersionTest : public ::testing::Test {
 protected:
  // The service address comes from server_, which therefore has to be constructed before app_. The
  // application id "a b" holds a space on purpose, so that the store link shows whether the id is
  // escaped.
  CheckGameVersionTest()
      : app_({{"Settings/VersionDataSettings.json", R"({"VersionDataUri": ")" + server_.Url("/version") + R"("})"},
              {"Settings/StorePageSettings.json", R"({"StoreHost": "https://store.test", "ApplicationId": "a b"})"},
              {"UI/GlobalUiRoot.json", Packaged("UI/GlobalUiRoot")},
              {"UI/UiBackground.json", Packaged("UI/UiBackground")},
              {"UI/Splash.json", Packaged("UI/Splash")},
              {"UI/UpdateAvailableWindow.json", Packaged("UI/UpdateAvailableWindow")}}) {
    // The handler runs on the server's side while the test steps frames; it keeps what the request
    // carried for later expectations.
    server_.Server().Post("/version", [this](const httplib::Request& request, httplib::Response& response) {
      contentType_ = request.get_header_value("Content-Type");
      body_ = request.body;
      // With hold_ set the answer waits until the fixture is destroyed, so the client has to give
      // up by itself.
      if (hold_) gate_.Wait();
      response.status = status_;
      response.set_content(answer_, "application/json");
    });
    app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Core::CoreInstaller>(0),
                AutoInstalledModuleAttribute::Of<VersionDataCheckerInstaller>(1),
                AutoInstalledModuleAttribute::Of<Corvath::Device::DeviceIdentificationInstaller>(2),
                AutoInstalledModuleAttribute::Of<GameFlowInstaller>(3),
                AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(4),
                AutoInstalledModuleAttribute::Of<Corvath::Utils::UtilsInstaller>(5),
                AutoInstalledModuleAttribute::Of<CheckTestInstaller>(6)});
    // The failure's steps need both views: the window is created on the global root, and hiding
    // the loading text throws if the splash has none.
    app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
    app_.Services().Templates.Instantiate("UI/Splash");
    app_.Container().Resolve<ISplash>()->Init();
    auto& container = app_.Container();
    // Replaces the installed provider with one that has tighter limits. The 256 is the answer's
    // limit in bytes, which the too-long case goes past.
    container.Rebind<IVersionDataProvider>().FromInstance(std::make_shared<VersionDataProvider>(
        container.Resolve<VersionDataSettings>(), container.Resolve<platform::HttpClient>(), 0.5, 256));
    auto signals = container.Resolve<engine::SignalBus>();
    subscriptions_.push_back(signals->Subscribe<GameVersionCheckPassed>([this] { ++passed_; }));
    subscriptions_.push_back(signals->Subscribe<GameVersionCheckFailed>([this] { ++failed_; }));
    subscriptions_.push_back(signals->Subscribe<GateReleased>([this] { ++released_; }));
    subscriptions_.push_back(signals->Subscribe<UserUpdatedVersion>([this](const UserUpdatedVersion& update) {
      updates_.push_back(update.PrevGameVersion + " -> " + update.CurrentGameVersion);
    }));
  }
  // Runs before the members are destroyed, so a handler still waiting at the gate can finish
  // before the server is torn down.
  ~CheckGameVersionTest() override { gate_.Release(); }

  // Call this before Check(): a check takes its RunningVersion when it is injected, so a later
  // change does not reach it.
  void SetRunning(const std::string& version) {
    app_.Container().Rebind<RunningVersion>().FromInstance(std::make_shared<RunningVersion>(RunningVersion{version}));
  }
  // Fires the gate and runs frames (letting the request's thread work) until the check decided.
  void Check() {
    // Passes and failures add up over a test, so the wait looks for a change from this total
    // rather than for a fixed number.
    const int before = passed_ + failed_;
    app_.Container().Resolve<engine::SignalBus>()->Fire<GateSignal>();
    // Each turn sleeps at least a millisecond, so the loop allows three seconds or more for the
    // answer before it gives up.
    for (int frame = 0; frame < 3000 && passed_ + failed_ == before; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app_.Engine().Frame();
    }
    // Exactly one decision is expected for each gate; none means the wait ran out, and two would
    // mean that the check decided twice.
    ASSERT_EQ(passed_ + failed_, before + 1);
    // The extra frames give the steps behind the decision time to run before a test reads their
    // effects.
    app_.Engine().Frames(2);
  }
  std::string LastUserVersion() { return app_.Container().Resolve<VersionDataSaver>()->CurrentSave().LastUserVersion; }
  bool LoadingTextShown() {
    auto* text = app_.Container().Resolve<ISplash>()->View()->GetComponentInChildren<LoadingTextAnimation>(true);
    // A missing text and an inactive one both count as not shown, so a test that relies on false
    // cannot tell them apart.
    return text != nullptr && text->GetGameObject().ActiveSelf();
  }

  platform::testing::ReleaseGate gate_;  // outlives the server's handler threads
  // Declared before app_, which reads its address during construction and is destroyed ahead of
  // it.
  platform::testing::LocalHttpServer server_;
  bool hold_ = false;
  int status_ = 200;
  std::string answer_;
  std::string contentType_ = "none";
  // Starts as "none" rather than empty, so that finding "" later proves a request arrived with an
  // empty body.
  std::string body_ = "none";
  Corvath::Core::testing::TestApp app_;
  std::vector<engine::Subscription> subscriptions_;
  int passed_ = 0;
  int failed_ = 0;
  int released_ = 0;
  std::vector<std::string> updates_;
};

// Runs every case through one fixture and expects a pass each time, with the gate released and no
// window opened. The running version stays 1.5.0, so only the server's answer changes between
// cases.
TEST_F(CheckGameVersionTest, NoUsableTargetAndEveryFailureToGetOnePass) {
  struct Case {
    const char* name;
    int status;
    const char* answer;
    bool hold;
  };
  SetRunning("1.5.0");
  const engine::testing::LogCapture errors;
  // The 300 padding characters alone exceed the 256-byte limit. The target 9.0 is above 1.5.0, so
  // a pass shows that the answer was dropped and not compared.
  const std::string tooLong = R"({"TargetAndroidVersion": "9.0", "pad": ")" + std::string(300, 'x') + "\"}";
  int checks = 0;
  // The time-out case also names 9.0, which would fail the check if the late answer were used. The
  // iOS-only answer does the same for a target of the other platform.
  for (const Case& c : {Case{"an answer past the limit", 200, tooLong.c_str(), false},Case{"equal version", 200, R"({"TargetAndroidVersion": "1.5.0"})", false},
                        Case{"empty target", 200, R"({"TargetAndroidVersion": ""})", false},
                        Case{"status 500", 500, "server trouble", false},
                        Case{"time-out", 200, R"({"TargetAndroidVersion": "9.0"})", true},
                        Case{"empty body", 200, "", false},
                        Case{"only an iOS target", 200, R"({"TargetIosVersion": "9.0"})", false},
                        Case{"a body that is no JSON", 200, "<html>", false}}) {
    status_ = c.status;
    answer_ = c.answer;
    hold_ = c.hold;
    Check();
    // Passes and releases must both equal the number of cases run so far, so a missed or doubled
    // signal shows up in the case that caused it.
    ++checks;
    EXPECT_EQ(passed_, checks) << c.name;
    EXPECT_EQ(released_, checks) << c.name << ": the gate goes on";
  }
  EXPECT_EQ(failed_, 0);
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("the answer is longer than the limit of 256 bytes")));
  // Holds what the last request sent; the handler overwrites it on each one.
  EXPECT_EQ(contentType_, "application/json; charset=utf-8");
  EXPECT_EQ(body_, "");
  EXPECT_TRUE(app_.Container().Resolve<Corvath::Ui::UiBuilder>()->CurrentWindows().empty());
}

// Follows one player from an outdated version to the update: two failed checks, then two passing
// ones. Storage, window, splash and gate are checked along the way, all on the same container, so
// the state left by one check is the input of the next.
TEST_F(CheckGameVersionTest, AnOlderVersionIsStoredOpensTheUpdateWindowHidesTheLoadingTextAndHoldsTheGate) {
  SetRunning("1.4.9");
  // The iOS target 1.0 would be met by 1.4.9, so the failure shows that the Android target alone
  // decides.
  answer_ = R"({"TargetAndroidVersion": "1.5.0", "TargetIosVersion": "1.0"})";
  Check();
  EXPECT_EQ(failed_, 1);
  // The check still holds its lock, so ReleaseStep has not run.
  EXPECT_EQ(released_, 0);
  EXPECT_EQ(LastUserVersion(), "1.4.9");
  auto* window = app_.Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<UpdateAvailableWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(LoadingTextShown());

  window->OpenStore();
  // The list of opened addresses is read from the concrete bridge, hence the cast from the
  // interface.
  auto bridge = std::dynamic_pointer_cast<platform::DeviceBridge>(app_.Container().Resolve<platform::IDeviceBridge>());
  // The space in the id "a b" arrives as %20.
  EXPECT_THAT(bridge->OpenedUrls(), Contains("https://store.test/store/apps/details?id=a%20b"));

  // A second failure opens no second window.
  Check();
  EXPECT_EQ(app_.Container().Resolve<Corvath::Ui::UiBuilder>()->CurrentWindows().size(), 1u);

  // Updated: the next check reports the update once and clears the record.
  SetRunning("1.5.0");
  // Captures from the Info level, because the line looked for below is logged as information and
  // not as an error.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  // This check finds "1.4.9" stored, reports the update and empties the record; the one after it
  // finds nothing and logs that instead.
  Check();
  Check();
  EXPECT_THAT(updates_, ::testing::ElementsAre("1.4.9 -> 1.5.0"));
  EXPECT_EQ(LastUserVersion(), "");
  EXPECT_THAT(log.Lines(), Contains("[GameVersionChecker] No need to send UserUpdatedVersion event."));
  // Four gates were fired, but only the two passing checks released theirs; the failed ones remain
  // held.
  EXPECT_EQ(released_, 2);
}

// The target "2" has one part and does not parse, so the check passes even though 2 is greater
// than the running version's major number.
TEST_F(CheckGameVersionTest, VersionsThatCannotBeComparedPass) {
  SetRunning("1.5.0");
  answer_ = R"({"TargetAndroidVersion": "2"})";
  Check();
  EXPECT_EQ(passed_, 1);
  EXPECT_EQ(released_, 1);
}

}  // namespace
}  // namespace Game::Flow
