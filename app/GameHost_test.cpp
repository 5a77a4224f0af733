#include "app/GameHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/StartApp.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The game as `mordane --headless --frames 5` runs it, in this process.
TEST(GameHostTest, AHeadlessRunLoadsSplashThenLoaderInstallsTheModulesAndFiresStartApp) {
  engine::testing::TempDir folder;
  Options options;
  options.headless = true;
  options.seconds = 1;  // the start-up sequence ends well within it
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
                       "Corvath.Device.Identification, Corvath.Configs, Corvath.Saves, Game.Flow, VelloricGames.Input, "
                       "Corvath.Ui, Corvath.Utils, Corvath.Wallet, Corvath.Sound, VelloricGames.PlatformSpecific, "
                       "Corvath.Notifications.Android, Game.Mordane</color>"));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(host.Engine().Scenes().GetSceneByName("Splash"), nullptr);
}

}  // namespace
}  // namespace app
