/*
 * Runs the slider on a test scene's clock and compares how far its body has moved from where it
 * started. The fixture builds one 200 x 100 body, and its helper wakes a slider for it once the
 * settings are in place. The cases cover slides with callbacks and events, the timed toggle, the
 * four directions, a start in the out state and destruction during a slide. The last test builds
 * the same component from a JSON template instead.
 */
#include "framework/Shared/Ui/Components/SlideOutRectangle.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/Time.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Corvath::Ui {
namespace {

using engine::Vector2;

class SlideOutRectangleTest : public ::testing::Test {
 protected:
  // A 200 x 100 body and the slider, woken with the given settings.
  SlideOutRectangle& Slider(SlidingDirection direction, float additional = 0, float part = 1) {
    engine::GameObject& holder = scene_.Add("Slider", {0, 0, 10, 10}).GetGameObject();
    // Inactive while the component is added, so that Awake waits for SetActive(true) and reads the
    // fields set in between. Added to an active object, it would measure without a body.
    holder.SetActive(false);
    auto& slider = holder.AddComponent<SlideOutRectangle>();
    slider.slidingBody = engine::MakeWeak(&body_);
    slider.slidingDirection = direction;
    slider.additionalSlideValue = additional;
    slider.normalizedSlidingPart = part;
    holder.SetActive(true);
    return slider;
  }
  Vector2 Moved() const { return body_.AnchoredPosition() - start_; }

  // The order of these members matters: body_ is made in scene_, and start_ is read from body_
  // before a test moves it.
  engine::testing::UiTestScene scene_;
  engine::RectTransform& body_ = scene_.Add("Body", {100, 100, 200, 100});
  Vector2 start_ = body_.AnchoredPosition();
};

TEST_F(SlideOutRectangleTest, SlidesOutAndBackInToItsEndPositionsOnTheClock) {
  SlideOutRectangle& slider = Slider(SlidingDirection::Upside, 10);
  int on = 0;
  int off = 0;
  int done = 0;
  slider.OnTogglingOn().AddListener([&] { ++on; });
  slider.OnTogglingOff().AddListener([&] { ++off; });

  slider.SetSliderState(true, 0.5f, [&] { ++done; });
  scene_.Engine().Seconds(0.25);
  EXPECT_EQ(done, 0);
  // 0.55 s in all, just past the 0.5 s slide.
  scene_.Engine().Seconds(0.3);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(slider.IsCurrentlyOut());
  EXPECT_FLOAT_EQ(Moved().y, 110);  // its own height and the extra 10

  // Already out: waits 1 s of real time (the game is paused), then slides in over the default second.
  engine::Time::SetTimeScale(0);
  slider.ToggleSliderFor(1, [&] { ++done; });
  // Still inside the wait of 1 s, so the body has not moved although unscaled time runs on.
  scene_.Engine().Seconds(0.9);
  EXPECT_FLOAT_EQ(Moved().y, 110);
  engine::Time::SetTimeScale(1);
  // 2.1 s since the toggle: the wait ended at 1 s and the slide in at 2 s.
  scene_.Engine().Seconds(1.2);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(slider.IsCurrentlyOut());
  EXPECT_FLOAT_EQ(Moved().y, -10);  // in overshoots inwards by the extra too
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 1);

  slider.SetSliderState(false, 0.1f);  // in already: no event
  EXPECT_EQ(off, 1);
}

TEST_F(SlideOutRectangleTest, AToggleFromInGoesOutWaitsAndComesBack) {
  SlideOutRectangle& slider = Slider(SlidingDirection::Right);
  bool back = false;
  slider.ToggleSliderFor(0.5f, [&] { back = true; });
  // With the default slide of 1 s the body is out at 1 s, waits until 1.5 s and is back in at 2.5
  // s. The checks fall at 1.1 s, during the wait, and at 2.7 s.
  scene_.Engine().Seconds(1.1);
  EXPECT_TRUE(slider.IsCurrentlyOut());
  EXPECT_FLOAT_EQ(Moved().x, 200);
  scene_.Engine().Seconds(1.6);
  EXPECT_TRUE(back);
  EXPECT_FLOAT_EQ(Moved().x, 0);
}

TEST_F(SlideOutRectangleTest, EachDirectionSlidesByItsPartOfTheBody) {
  struct Case {
    SlidingDirection direction;
    Vector2 out;
  };
  for (const Case& c : {Case{SlidingDirection::Upside, {0, 50}}, Case{SlidingDirection::Downside, {0, -50}},
                        Case{SlidingDirection::Left, {-100, 0}}, Case{SlidingDirection::Right, {100, 0}}}) {
    // The case before left the body out, and the next slider takes its in position from wherever
    // the body stands when it wakes.
    body_.SetAnchoredPosition(start_);
    // Half of a 200 x 100 body: 100 sideways, 50 up or down.
    SlideOutRectangle& slider = Slider(c.direction, 0, 0.5f);
    slider.SetSliderState(true, 0.1f);
    scene_.Engine().Seconds(0.2);
    EXPECT_FLOAT_EQ(Moved().x, c.out.x) << engine::EnumToName(c.direction);
    EXPECT_FLOAT_EQ(Moved().y, c.out.y) << engine::EnumToName(c.direction);
    engine::Destroy(slider.GetGameObject());
    // Lets the destruction finish before the body is put back for the next case.
    scene_.Engine().Frame();
  }
}

TEST_F(SlideOutRectangleTest, APanelOutAtStartSlidesInByItsFullWayAndDestructionFinishesTheSlide) {
  engine::GameObject& holder = scene_.Add("Slider", {0, 0, 10, 10}).GetGameObject();
  holder.SetActive(false);
  auto& slider = holder.AddComponent<SlideOutRectangle>();
  slider.slidingBody = engine::MakeWeak(&body_);
  // The body's place now counts as the out end. The direction stays Upside, so the in end lies the
  // full height of 100 below it.
  slider.isActiveAtStartup = true;
  holder.SetActive(true);
  EXPECT_TRUE(slider.IsCurrentlyOut());

  bool done = false;
  // Five seconds is far longer than the frames run here, so the callback and the end position can
  // come only from OnDestroy completing the tween.
  slider.SetSliderState(false, 5, [&] { done = true; });
  scene_.Engine().Frame();
  engine::Destroy(holder);
  scene_.Engine().Frame();
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(Moved().y, -100);
}

TEST(SlideOutRectangleTemplateTest, ATemplateSetsTheBodyDirectionAndEase) {
  engine::testing::UiTestScene scene;
  engine::testing::TempDir folder;
  folder.Write("UI/Panel.json", R"({"name": "Panel", "transform": {"type": "RectTransform"},
    "components": [{"type": "SlideOutRectangle", "slidingBody": "Body", "slidingDirection": "Left",
                    "slidingEaseType": "Linear", "normalizedSlidingPart": 2}],
    "children": [{"name": "Body", "transform": {"type": "RectTransform", "sizeDelta": [300, 50]}}]})");
  const engine::ResourceStore resources(folder.Path());
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  RegisterUiComponents(registry);
  engine::TemplateStore templates(resources, registry);
  auto& slider = *templates.Instantiate("UI/Panel", &scene.Root()).GetComponent<SlideOutRectangle>();
  EXPECT_EQ(slider.slidingDirection, SlidingDirection::Left);
  EXPECT_EQ(slider.slidingEaseType, engine::Ease::Linear);
  EXPECT_EQ(slider.normalizedSlidingPart, 1);  // clamped
  // Without the clamp a part of 2 would carry the 300 wide body 600 to the left.
  slider.SetSliderState(true, 0.1f);
  scene.Engine().Seconds(0.2);
  EXPECT_FLOAT_EQ(slider.slidingBody->AnchoredPosition().x, -300);  // its whole width to the left
}

}  // namespace
}  // namespace Corvath::Ui
