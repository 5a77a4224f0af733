/*
 * Drives a page snapper with simulated drags over three pages and checks where it rests and which
 * pages it reports. The fixture calls Setup before it adds its listener, so shown holds only later
 * changes. Swipe drags and then waits a second, well beyond the 0.25 s glide, so the tests look at
 * a scroll at rest.
 */
#include "framework/Shared/Ui/Components/PageSnapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiInput.h"

namespace Corvath::Ui {
namespace {

// A 400-unit view over three 400-unit pages side by side; screen and canvas units agree.
class PageSnapperTest : public ::testing::Test {
 protected:
  PageSnapperTest() {
    engine::RectTransform& view = scene.Add("view", {0, 0, 400, 400});
    view.GetGameObject().AddComponent<engine::Image>();
    scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&scene.Add("content", {0, 0, 1200, 400}, &view));
    scroll->SetVertical(false);
    snapper = &view.GetGameObject().AddComponent<PageSnapper>();
    snapper->Setup(3);
    snapper->OnPageChanged().AddListener([this](int page) { shown.push_back(page); });
  }

  // Drags from the view's middle by `dx` in `steps` frames, then lets the snap finish.
  void Swipe(float dx, int steps) {
    input.Drag({200, 200}, {200 + dx, 200}, steps);
    scene.Engine().Seconds(1);
  }

  engine::testing::UiTestScene scene;
  // Made from the scene, so it is declared after it.
  engine::testing::UiInput input{scene};
  engine::ScrollRect* scroll = nullptr;
  PageSnapper* snapper = nullptr;
  std::vector<int> shown;
};

// The step count sets the speed: 120 units in 40 frames is 3 a frame, in 3 frames it is 40.
struct SwipeCase {
  const char* name;
  int startPage;
  float dx;
  int steps;
  int restsOn;
};

class PageSnapperSwipeTest : public PageSnapperTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PageSnapperSwipeTest, RestsOnAWholePage) {
  const SwipeCase& c = GetParam();
  snapper->GoToPage(c.startPage);
  scene.Engine().Seconds(1);
  Swipe(c.dx, c.steps);
  EXPECT_EQ(snapper->CurrentPage(), c.restsOn);
  // Three pages lie at 0, 0.5 and 1, hence the division by 2.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.restsOn / 2.0f, 1e-3f);
  EXPECT_EQ(scroll->Velocity().x, 0);
  EXPECT_FALSE(snapper->IsSnapping());
}

// On 400-unit pages a slow drag of 240 is 0.6 of a page and rounds to the next, 120 is 0.3 and
// falls back, and 780 is 1.95 and reaches the third. The names become test names, so they must be
// unique and plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSnapperSwipeTest,
    ::testing::Values(SwipeCase{"ASlowDragPastHalfAPageTurnsIt", 0, -240, 40, 1},
                      SwipeCase{"ASlowShortDragFallsBack", 0, -120, 40, 0},
                      SwipeCase{"AShortFlickTurnsOnePage", 0, -120, 3, 1},
                      SwipeCase{"AFlickBackTurnsBack", 2, 120, 3, 1},
                      SwipeCase{"ALongSlowDragCrossesTwoPages", 0, -780, 80, 2},
                      SwipeCase{"AFlickPastTheFirstPageStaysOnIt", 0, 120, 3, 0},
                      SwipeCase{"AFlickPastTheLastPageStaysOnIt", 2, -120, 3, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(PageSnapperTest, TellsEachPageItPassesWhileItMoves) {
  Swipe(-780, 80);
  // Many scroll changes happen on the way, but each page is told once.
  EXPECT_THAT(shown, ::testing::ElementsAre(1, 2));
  snapper->GoToPage(7);
  scene.Engine().Seconds(1);
  EXPECT_EQ(snapper->CurrentPage(), 2) << "a page beyond the last is the last";
  snapper->GoToPage(0);
  scene.Engine().Seconds(1);
  // Going to page 7 added nothing, as page 2 was already shown; the glide back to 0 passes page 1
  // and reports it.
  EXPECT_THAT(shown, ::testing::ElementsAre(1, 2, 1, 0));
}

}  // namespace
}  // namespace Corvath::Ui
