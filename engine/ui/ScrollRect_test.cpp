#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiInput.h"

namespace engine {
namespace {

// A 400 x 400 view with a 400 x 1200 content scrolling vertically; screen and canvas units agree.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    RectTransform& view = scene.Add("view", {0, 0, 400, 400});
    view.GetGameObject().AddComponent<Image>();
    scroll = &view.GetGameObject().AddComponent<ScrollRect>();
    content = &scene.Add("content", {0, 0, 400, 1200}, &view);
    content->GetGameObject().AddComponent<Image>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }

  float ContentY() const { return content->AnchoredPosition().y; }

  testing::UiTestScene scene;
  testing::UiInput input{scene};
  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
  // Four moves of 50 pixels; the drag begins at the first (past the threshold), so it follows 150.
  input.Sink().PointerDown({200, 350});
  scene.Engine().Frame();
  for (int i = 1; i <= 4; ++i) {
    input.Sink().PointerMove({200, 350.0f - 50.0f * static_cast<float>(i)});
    scene.Engine().Frame();
  }
  EXPECT_FLOAT_EQ(ContentY(), 150);
  EXPECT_FLOAT_EQ(content->ScreenRect().y, -150);
  input.Sink().PointerUp({200, 150});
  scene.Engine().Frame();
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_GT(scroll->Velocity().y, 0);

  const float released = ContentY();
  scene.Engine().Frame();
  EXPECT_GT(ContentY(), released) << "it glides on";
  scene.Engine().Seconds(10);
  EXPECT_EQ(scroll->Velocity().y, 0) << "and comes to rest";
  EXPECT_GT(ContentY(), 150);
  EXPECT_LE(ContentY(), 800);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - ContentY() / 800, 1e-4f);
}

TEST_F(ScrollRectTest, PastTheEndElasticSpringsBackAndClampedStops) {
  input.Drag({200, 100}, {200, 300}, 4);  // pull the top of the content down by 150
  const float pulled = ContentY();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -150) << "rubber-band resistance";
  scene.Engine().Seconds(2);
  EXPECT_NEAR(ContentY(), 0, 0.5f);

  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  input.Drag({200, 100}, {200, 300}, 4);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 800);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(ContentY(), 400);
}

TEST_F(ScrollRectTest, AtRestItStillAnswersChangesOfTheContent) {
  int changes = 0;
  scroll->OnValueChanged().AddListener([&](Vector2) { ++changes; });
  scroll->SetVerticalNormalizedPosition(0);
  scene.Engine().Seconds(1);
  ASSERT_FLOAT_EQ(ContentY(), 800);
  changes = 0;

  content->SetSizeDelta({400, 300});  // now shorter than the view: it springs back to the top
  scene.Engine().Seconds(2);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  EXPECT_GT(changes, 0);

  content->SetAnchoredPosition({0, -120});  // moved by code past the top
  scene.Engine().Seconds(2);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

}  // namespace
}  // namespace engine
