#include "framework/Game/Flow/SwitchSceneCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/SceneController.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Utils/UtilsInstaller.h"

namespace Game::Flow::Commands {
namespace {

using Corvath::Core::Modules::AutoInstalledModuleAttribute;
using ::testing::ElementsAre;

class SwitchSceneCommandTest : public ::testing::Test {
 protected:
  SwitchSceneCommandTest() : scenes_(app_.Engine().Get().Scenes()) {
    scenes_.Register("Loader", [this](engine::Scene&) {
      app_.Start({AutoInstalledModuleAttribute::Of<Corvath::Utils::UtilsInstaller>(1)});
    });
    for (const char* name : {"Home", "GameMordane", "GameVantrel"}) {
      scenes_.Register(name, [name](engine::Scene&) { engine::GameObject::Create(name); });
    }
    scenes_.LoadScene("Loader");
    // Subscribed after "Loader" is loaded, so the event list holds only what the commands cause.
    scenes_.OnSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { events_.push_back("load " + scene.Name()); });
    scenes_.OnSceneUnloaded([this](engine::Scene& scene) { events_.push_back("unload " + scene.Name()); });
  }

  template <class TCommand>
  engine::Task<void> Start() {
    return app_.Container().Instantiate<TCommand>()->Execute();
  }
  // Runs frames until the task is done; checks that it is never done before `scene` is the active one.
  void RunUntilDone(engine::Task<void>& task, std::string_view scene) {
    // Ten frames bound the wait, so a switch that never completes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) {
      app_.Engine().Frame();
      // The active scene is checked only in the frame that completes the task; earlier frames skip
      // the checks.
      if (!task.IsDone()) continue;
      ASSERT_NE(scenes_.ActiveScene(), nullptr);
      EXPECT_EQ(scenes_.ActiveScene()->Name(), scene);
    }
    ASSERT_TRUE(task.IsDone());
    task.Result();
  }
  std::string ActiveName() const { return scenes_.ActiveScene() ? scenes_.ActiveScene()->Name() : ""; }

  std::vector<std::string> events_;  // outlives the app, whose teardown unloads scenes
  Corvath::Core::testing::TestApp app_;
  // Declared after app_, because its initialiser reads the scene manager out of app_.
  engine::SceneManager& scenes_;
};

TEST_F(SwitchSceneCommandTest, TheFirstSwitchUnloadsNothingAndCompletesOnceHomeIsActive) {
  engine::Task<void> switching = Start<SwitchToHomeCommand>();
  EXPECT_FALSE(switching.IsDone());
  RunUntilDone(switching, "Home");
  EXPECT_THAT(events_, ElementsAre("load Home"));
}

TEST_F(SwitchSceneCommandTest, SwitchingToAGameSceneUnloadsHomeFirst) {
  engine::Task<void> home = Start<SwitchToHomeCommand>();
  RunUntilDone(home, "Home");
  // Drops the "load Home" entry, so the list below shows the second switch alone.
  events_.clear();

  engine::Task<void> game = Start<SwitchToMordaneCommand>();
  RunUntilDone(game, "GameMordane");
  // The order matters here: the old content scene goes before the new one comes, while "Loader"
  // stays loaded throughout.
  EXPECT_THAT(events_, ElementsAre("unload Home", "load GameMordane"));
  EXPECT_NE(scenes_.GetSceneByName("Loader"), nullptr);
  EXPECT_TRUE(app_.Container().Instantiate<SceneController>()->IsMordane());
}

TEST_F(SwitchSceneCommandTest, StartingTheGameSceneLoadCompletesBeforeTheSceneIsThere) {
  engine::Task<void> loading = Start<StartGameSceneLoadingCommand>();
  // The task is done before a frame has run; the frames below carry the switch to its end.
  EXPECT_TRUE(loading.IsDone());
  EXPECT_EQ(scenes_.GetSceneByName("GameMordane"), nullptr);
  app_.Engine().Frames(3);
  EXPECT_EQ(ActiveName(), "GameMordane");
}

TEST_F(SwitchSceneCommandTest, UnloadingTheGameSceneCompletesWhenItIsGone) {
  engine::Task<void> game = Start<SwitchToGameCommand>();
  // The game scene must be there first, or its absence at the end would prove nothing.
  RunUntilDone(game, "GameMordane");
  engine::Task<void> unloading = Start<UnloadGameSceneCommand>();
  for (int frame = 0; frame < 5 && !unloading.IsDone(); ++frame) app_.Engine().Frame();
  ASSERT_TRUE(unloading.IsDone());
  EXPECT_EQ(scenes_.GetSceneByName("GameMordane"), nullptr);
}

TEST_F(SwitchSceneCommandTest, NeitherModeIsActiveAtHome) {
  engine::Task<void> home = Start<SwitchToHomeCommand>();
  RunUntilDone(home, "Home");
  auto controller = app_.Container().Instantiate<SceneController>();
  EXPECT_FALSE(controller->IsSort());
  EXPECT_FALSE(controller->IsMordane());
}

}  // namespace
}  // namespace Game::Flow::Commands
