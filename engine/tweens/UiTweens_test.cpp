/*
 * Checks that the UI and sprite shortcuts bring their components to the values asked for, and that
 * a fade ends with its image. Time moves in frames of 0.25 s on a test engine.
 */
#include "engine/tweens/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/SpriteTweens.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test {
 protected:
  // The first frame has no delta, so it is run here and the tests can count full quarter seconds.
  UiTweensTest() { engine_.Frame(); }

  testing::TestEngine engine_{0.25};
  // Members are made in this order: the engine first, then the object, then the reference into it.
  // The cast below holds because the object is created with a RectTransform as its transform.
  GameObject& object_ = GameObject::CreateWith<RectTransform>("panel");
  RectTransform& rect_ = static_cast<RectTransform&>(object_.GetTransform());
};

TEST_F(UiTweensTest, ShortcutsReachTheirEnds) {
  auto& image = object_.AddComponent<Image>();
  auto& group = object_.AddComponent<CanvasGroup>();
  auto& label = GameObject::CreateWith<RectTransform>("label", &rect_).AddComponent<Text>();
  auto& sprite = GameObject::Create("sprite").AddComponent<SpriteRenderer>();
  // Full red and blue to start with, so that a fade touching more than alpha would show.
  image.SetColor({1, 0, 0, 1});
  sprite.SetColor({0, 0, 1, 1});
  image.SetFillAmount(0);

  UiTweens::AnchoredMove(rect_, {100, 50}, 1);
  UiTweens::SizeDelta(rect_, {300, 200}, 1);
  UiTweens::Fade(image, 0, 1);
  UiTweens::FillAmount(image, 1, 1);
  UiTweens::Fade(group, 0.5f, 1);
  UiTweens::ColorTo(label, Color{0, 1, 0, 0.5f}, 1);
  SpriteTweens::Fade(sprite, 0.25f, 1);
  // Four frames make up the 1 s that each tween lasts.
  engine_.Frames(4);

  EXPECT_FLOAT_EQ(rect_.AnchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rect_.AnchoredPosition().y, 50);
  EXPECT_EQ(rect_.SizeDelta(), (Vector2{300, 200}));
  EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0}));  // faded, red kept
  EXPECT_FLOAT_EQ(image.FillAmount(), 1);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  EXPECT_EQ(label.GetColor(), (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(sprite.GetColor(), (Color{0, 0, 1, 0.25f}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(UiTweensTest, AFadeDiesWithItsImage) {
  auto& image = GameObject::CreateWith<RectTransform>("icon", &rect_).AddComponent<Image>();
  bool completed = false;
  UiTweens::Fade(image, 0, 1).OnComplete([&] { completed = true; });
  // Found by the component alone and completed before any frame has run, so alpha is 0 at once.
  EXPECT_EQ(Tweens::KillByTarget(image, true), 1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(image.Alpha(), 0);

  completed = false;
  UiTweens::Fade(image, 1, 1).OnComplete([&] { completed = true; });
  Destroy(image);
  // Five frames are 1.25 s, longer than the fade: if it had outlived the image, it would have
  // completed by now.
  engine_.Frames(5);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine
