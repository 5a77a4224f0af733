/*
 * Steps the loading text through one full cycle with the default timing of half a second and two
 * dots.
 */
#include "framework/Game/Flow/Splash.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"

namespace Game::Flow {
namespace {

TEST(LoadingTextAnimationTest, TheDotsCountUpAndStartAgainEveryHalfSecondKeepingTheWidth) {
  engine::testing::TestEngine engine;
  engine::GameObject& object = engine::GameObject::Create("Loading");
  // Kept inactive until the label has its text, because OnEnable takes that text as the base.
  object.SetActive(false);
  auto& text = object.AddComponent<engine::Text>();
  text.SetText("Loading");
  object.AddComponent<LoadingTextAnimation>();
  object.SetActive(true);
  const std::string none = "Loading" + std::string(LoadingTextAnimation::kInvisibleDot) + LoadingTextAnimation::kInvisibleDot;
  const std::string one = "Loading." + std::string(LoadingTextAnimation::kInvisibleDot);
  EXPECT_EQ(text.GetText(), none);
  engine.Frames(2);
  EXPECT_EQ(text.GetText(), none);
  engine.Seconds(0.5);
  EXPECT_EQ(text.GetText(), one);
  engine.Seconds(0.5);
  EXPECT_EQ(text.GetText(), "Loading..");
  engine.Seconds(0.5);
  EXPECT_EQ(text.GetText(), none);
  // The raw text holds the colour markup, while the displayed text shows both dots, hence the
  // constant width.
  EXPECT_EQ(text.DisplayedText(), "Loading..");
}

}  // namespace
}  // namespace Game::Flow
