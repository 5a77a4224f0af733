/*
 * Runs the splash in a test engine, once with "Loader" registered and once without. The fixture
 * registers only the splash scene, so each test decides whether the load can succeed by what it
 * adds before Start.
 */
#include "framework/Game/Flow/InitialSplash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/Failures.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/ui/Text.h"
#include "framework/Game/Flow/Scenes.h"
#include "framework/Scripts/Context/LoadedScenes.h"

namespace Game::Flow {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class InitialSplashTest : public ::testing::Test {
 protected:
  InitialSplashTest() {
    // The failure count is shared across tests, so it is cleared both before and after each one.
    engine::Failures::ResetForTests();
    engine_.Get().Scenes().Register(std::string(Scenes::Splash), [](engine::Scene&) {
      engine::GameObject::Create("InitialSplash").AddComponent<InitialSplash>();
    });
  }
  ~InitialSplashTest() override { engine::Failures::ResetForTests(); }

  void Start() {
    engine_.Get().Scenes().LoadScene(std::string(Scenes::Splash));
    // Covers the one-frame delay, the load and the unload.
    engine_.Frames(5);
  }
  engine::SceneManager& Scenes() { return engine_.Get().Scenes(); }

  engine::testing::TestEngine engine_;
};

TEST_F(InitialSplashTest, LoadsLoaderAndUnloadsItself) {
  // An empty scene is enough: only its being loaded matters to the splash.
  Scenes().Register(std::string(Scenes::Loader), [](engine::Scene&) {});
  Start();
  EXPECT_NE(Scenes().GetSceneByName(std::string(Scenes::Loader)), nullptr);
  EXPECT_EQ(Scenes().GetSceneByName(std::string(Scenes::Splash)), nullptr);
  EXPECT_EQ(engine::Failures::UncaughtCount(), 0);
}

TEST_F(InitialSplashTest, WithoutLoaderItSaysSoLogsTheSceneAndQuitsAsAFailure) {
  const engine::testing::LogCapture errors;
  Start();
  // Two separate lines are expected: this one about the scene itself, and the one
  // ReportFailureToStart records.
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Scene 'Loader' couldn't be loaded")));
  EXPECT_THAT(errors.Lines(), Contains("The scene \"Loader\" could not be loaded: the game cannot start"));
  EXPECT_EQ(engine::Failures::UncaughtCount(), 1);
  const auto* message = Corvath::Core::LoadedScenes::FindFirst<engine::Text>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetText(), InitialSplash::FailureText);

  // The message has just appeared, so the quit must still be pending until MessageSeconds have
  // passed.
  EXPECT_FALSE(engine_.Get().QuitRequested());
  engine_.Seconds(InitialSplash::MessageSeconds);
  EXPECT_TRUE(engine_.Get().QuitRequested());
  // The failure path does not unload the splash scene.
  EXPECT_NE(Scenes().GetSceneByName(std::string(Scenes::Splash)), nullptr);
}

}  // namespace
}  // namespace Game::Flow
