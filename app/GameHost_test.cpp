#include "app/GameHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/StartApp.h"
#include "platform/net/testing/LocalTcpServer.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The game as `mordane --headless --frames 5` runs it, in this process.
TEST(GameHostTest, AHeadlessRunLoadsSplashThenLoaderInstallsTheModulesAndFiresStartApp) {
  engine::testing::TempDir folder;
  Options options;
  options.headless = true;
  options.fixedFps = 60;
  options.seconds = 4;  // game seconds: the start-up sequence ends well within them
  options.dataDir = folder.Path().string();
  GameHost host(options);

  std::vector<std::string> loaded;
  int started = 0;
  engine::Subscription startSubscription;
  host.Engine().Scenes().OnSceneLoaded([&](engine::Scene& scene, engine::LoadSceneMode) {
    loaded.push_back(scene.Name());
    // The root fires in its first frame, after the scene's load: subscribe as the context appears.
    if (scene.Name() == "Loader") {
      startSubscription = Corvath::Core::AppContext::Current()
                              ->Container()
                              .Resolve<engine::SignalBus>()
                              ->Subscribe<Corvath::Core::StartApp>([&] { ++started; });
    }
  });
  engine::testing::LogCapture log(engine::LogLevel::Info);

  EXPECT_EQ(host.Run(), 0);
  EXPECT_THAT(loaded, ElementsAre("Splash", "Loader", "Home"));
  EXPECT_THAT(log.Lines(),
              Contains("<color=green>Active modules ordered by priority: VersionDataChecker, Corvath.Core, Game.Gdpr, "
                       "Corvath.Device.Identification, Mordane.GlobalDateTimeInstaller, CorvathAdsCustomInstaller, "
                       "LevelPlayInstaller, AppLovinMaxInstaller, Corvath.Configs, Mordane.AdLoadCheckerInstaller, "
                       "GetType, "
                       "VelloricGames.Shop, GetType, GetType, GetType, "
                       "Mordane.PrivateDnsCheckerInstaller, GetType, GetType, GetType, Game.Mordane.InAppPurchases, "
                       "Corvath.Saves, Game.Flow, "
                       "Corvath.DebugPanel, "
                       "VelloricGames.Input, "
                       "Corvath.Ui, Corvath.Utils, Corvath.Wallet, VelloricGames.Reporting, Corvath.Sound, "
                       "VelloricGames.PlatformSpecific, "
                       "Corvath.Notifications.Android, Game.Mordane, Game.Mordane.JigsawPuzzle, Game.Mordane.TimeAttack, "
                       "Game.Mordane.Sort, "
                       "Roulette, "
                       "Game.Mordane.Shapes, Game.Mordane.InGameEvents, Game.Mordane.DailyEvent, "
                       "Game.Mordane.DailyChampionship, Game.Mordane.Challenges</color>"));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(host.Engine().Scenes().GetSceneByName("Splash"), nullptr);
}

// A server on 127.0.0.1 that answers every request with a long body, one byte each 50 ms, until stopped.
class TricklingServer {
 public:
  TricklingServer() {
    listener_ = platform::testing::OpenLoopbackListener(port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TricklingServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  TricklingServer(const TricklingServer&) = delete;
  TricklingServer& operator=(const TricklingServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++requests_;
      Trickle(client);
      ::close(client);
    }
  }
  void Trickle(int client) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{";
    if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
    while (!stop_ && ::send(client, " ", 1, MSG_NOSIGNAL) == 1) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_ = false;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

// The run ends while the start-up waits for the remote configuration, whose server never finishes: the end
// cuts the request off instead of waiting for its time-out, reports no failure, and leaves nothing behind
// (LeakSanitizer checks the released tasks when this process exits). On the system clock, as players run:
// on the fixed clock the first frame would wait out the hung request's cap before the second.
TEST(GameHostTest, QuittingMidWaitCutsOffAHangingRequestAndReleasesTheWaitingTasks) {
  TricklingServer server;
  engine::testing::TempDir folder;
  folder.Write("overlay/Settings/RemoteConfigSettings.json",
               R"({"url": ")" + server.Url() + R"(", "fetchTimeoutSeconds": 3600})");
  Options options;
  options.headless = true;
  options.seconds = 1;  // the start-up waits up to 5 s for the remote configuration
  options.dataDir = (folder.Path() / "data").string();
  options.resourcesOverlay = (folder.Path() / "overlay").string();
  engine::testing::LogCapture errors;
  {
    GameHost host(options);
    EXPECT_EQ(host.Run(), 0);
  }
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_THAT(errors.Lines(), Not(Contains(HasSubstr("unobserved task failure"))));
  EXPECT_THAT(errors.Lines(), Not(Contains(HasSubstr("no AsyncRuntime is current"))));
}

}  // namespace
}  // namespace app
