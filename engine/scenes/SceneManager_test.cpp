/*
 * Tests scene loading and unloading through a test engine whose frames are advanced by hand, so
 * each test can look at the state between a request and the frame that carries it out. The fixture
 * registers two scenes, "Home" and "Game", each building a single root object named after it.
 * Marker components report through a bool when their object is destroyed.
 */
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/loop/testing/TestEngine.h"

namespace engine {
namespace {

struct Marker : Component {
  bool* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) *destroyed = true;
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    for (const char* name : {"Home", "Game"}) {
      // Create names no scene: the object lands in the one being built, which the load tests rely
      // on.
      scenes().Register(name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
    }
  }
  SceneManager& scenes() { return engine.Get().Scenes(); }
  // Both flags are declared before engine, so they are destroyed after it and a Marker torn down
  // with the engine still writes to a live bool.
  bool destroyed = false;
  bool keptDestroyed = false;
  testing::TestEngine engine;
};

TEST_F(SceneManagerTest, AdditiveLoadCompletesOnALaterFrameWithTheSceneContent) {
  auto operation = scenes().LoadSceneAsync("Home");
  ASSERT_NE(operation, nullptr);
  bool completed = false;
  operation->OnCompleted([&] { completed = true; });
  EXPECT_FALSE(operation->IsDone());
  // Nothing is loaded until a frame runs, not even an empty scene.
  EXPECT_EQ(scenes().GetSceneByName("Home"), nullptr);

  engine.Frame();
  EXPECT_TRUE(completed);
  Scene* home = scenes().GetSceneByName("Home");
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->RootGameObjects().size(), 1u);
  EXPECT_EQ(home->RootGameObjects()[0]->Name(), "HomeRoot");
  EXPECT_EQ(scenes().ActiveScene(), home);  // the first loaded scene becomes active

  scenes().LoadSceneAsync("Game");
  engine.Frame();
  EXPECT_EQ(scenes().SceneCount(), 2);
  EXPECT_EQ(scenes().ActiveScene(), home);  // additive loads leave the active scene alone
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsButKeepsThoseMarkedToStay) {
  scenes().LoadScene("Home");
  // LoadScene has finished building, so this goes into Home because it is the active scene.
  GameObject::Create("inHome").AddComponent<Marker>().destroyed = &destroyed;
  GameObject& kept = GameObject::Create("kept");
  kept.AddComponent<Marker>().destroyed = &keptDestroyed;
  DontDestroyOnLoad(kept);

  auto unload = scenes().UnloadSceneAsync("Home");
  ASSERT_NE(unload, nullptr);
  engine.Frame();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(keptDestroyed);
  // The kept object's scene is not counted, so none remain.
  EXPECT_EQ(scenes().SceneCount(), 0);
  EXPECT_EQ(scenes().ActiveScene(), nullptr);
  EXPECT_EQ(kept.GetScene(), &scenes().DontDestroyOnLoadScene());
  // Being kept protects an object from unloading, not from clearing the world.
  engine.GetWorld().Clear();
  EXPECT_TRUE(keptDestroyed);
}

TEST_F(SceneManagerTest, ATaskCanAwaitALoad) {
  int loadedAtFrame = 0;
  // The coroutine reads its captures through this closure, so load must stay alive until the task
  // is done.
  auto load = [&]() -> Task<void> {
    co_await WaitFor(scenes().LoadSceneAsync("Game"));
    loadedAtFrame = engine.Get().GetTime().frameCount;
  };
  auto task = load();
  engine.Frames(3);
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(loadedAtFrame, 1);  // loaded as frame 1 begins, seen by that frame's check
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
  EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
  // Registered but not loaded, so there is nothing to unload.
  EXPECT_EQ(scenes().UnloadSceneAsync("Home"), nullptr);
  EXPECT_THROW(scenes().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryOtherScene) {
  scenes().LoadScene("Home");
  scenes().LoadScene("Game", LoadSceneMode::Additive);
  scenes().LoadScene("Home", LoadSceneMode::Single);
  ASSERT_EQ(scenes().SceneCount(), 1);
  EXPECT_EQ(scenes().GetSceneAt(0).Name(), "Home");
  // Of the three roots built, only that of the last load is left; the earlier "Home" was replaced
  // although it has the same name.
  EXPECT_EQ(engine.GetWorld().ObjectCount(), 1u);
}

}  // namespace
}  // namespace engine
