/*
 * Checks the index, sizing and label formulas on their own, then a whole carousel of three pages
 * on a 1080 by 2400 screen. The fixture wires the carousel while it is inactive, switches it on
 * and runs three frames, so a test begins with the opening slide to the main page still running.
 * Tests then tap a tab, call SwitchToScreen or show the carousel again, let 0.6 s pass for the 0.5
 * s slide, and compare page positions with the screen's middle.
 */
#include "game/Shared/Views/Carousel/ScreensCarousel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Carousel/SwitchToCarouselWindowCommand.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ScreensCarouselTest, TheDefaultMainPageIsHalfTheCountRoundedUp) {
  struct Case {
    int index;
    int count;
    int expected;
  };
  // For five pages 5 / 2 + 5 % 2 = 3, for four 2 + 0 = 2, and for one 0 + 1 = 1. The last case
  // shows that an explicit index passes through unchanged.
  for (const Case c : {Case{-1, 5, 3}, Case{-1, 4, 2}, Case{-1, 1, 1}, Case{2, 5, 2}}) {
    EXPECT_EQ(ScreensCarousel::ResolveMainIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
  }
}

TEST(CarouselWindowTest, APageTakesTheDesignHeightAndTheScreensAspect) {
  // The design height of 2688 is kept, and the width is 2688 * 1080 / 2400 = 1209.6.
  const engine::Vector2 page = CarouselWindow::FittedResolution(CarouselWindow::kDefaultResolution, {1080, 2400});
  EXPECT_FLOAT_EQ(page.x, 1209.6f);
  EXPECT_FLOAT_EQ(page.y, 2688);
}

TEST(TransitionalCarouselButtonTest, TheLabelGrowsOverItsRangeOfTheState) {
  // The label's range is 0.5 to 1, so a state of 0.75 is half way through it and gives 0.5. States
  // at or below the start give 0.
  for (const auto& [state, scale] : std::vector<std::pair<float, float>>{{0.75f, 0.5f}, {0.5f, 0}, {0.2f, 0}, {1, 1}}) {
    EXPECT_FLOAT_EQ(TransitionalCarouselButton::LabelScale(state, {0.5f, 1}), scale) << state;
  }
}

// Three pages one screen wide, with tabs; the pages log when they are told that they are active.
class CarouselTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  CarouselTest() : HomeViewsFixture(1080, 2400) {
    Scene().GetCanvas().GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    // Lets the canvas scaler take up the new match value before anything is laid out. The canvas
    // then measures about 966 by 2147 units, the sizes used below.
    Scene().Engine().Frame();
    engine::RectTransform& window = Scene().Add("Window", {0, 0, 966, 2147});
    carouselObject = &window.GetGameObject();
    window.SetAnchors({0, 0}, {1, 1});
    window.SetSizeDelta({0, 0});
    // Kept inactive while it is put together, so that waking finds the signals, bounds, pages and
    // tabs in place.
    carouselObject->SetActive(false);
    left = &Scene().Add("Left", {0, 1000, 0, 0}, &window);
    right = &Scene().Add("Right", {0, 1000, 0, 0}, &window);
    // Anchored to the window's right edge, so the midpoint of the two bounds is the middle of the
    // screen.
    right->SetAnchors({1, 1}, {1, 1});
    container = &Scene().Add("Container", {483, 1073, 0, 0}, &window);
    carousel = &carouselObject->AddComponent<ScreensCarousel>();
    carousel->Inject(SharedSignals());
    carousel->SetScreensContainer(container);
    carousel->SetBounds(left, right);
    carousel->SetScreenChange(0.5f, engine::Ease::Linear);
    for (int i = 0; i < 3; ++i) {
      engine::RectTransform& body = Scene().Add("Page" + std::to_string(i), {0, 0, 100, 100}, container);
      body.SetPivot({0.5f, 0.5f});
      auto& page = body.GetGameObject().AddComponent<CarouselWindow>();
      page.SetWindowBody(&body);
      // Only activations are recorded, so the list shows which slides ran to their end.
      page.OnActivate().AddListener([this, i] { activated.push_back(i); });
      engine::RectTransform& tabRect = Scene().Add("Tab" + std::to_string(i), {0, 2000, 200, 100}, &window);
      auto& button = tabRect.GetGameObject().AddComponent<engine::Button>();
      auto& tab = tabRect.GetGameObject().AddComponent<TransitionalCarouselButton>();
      tab.SetParts({&tabRect, &button, &tabRect.GetGameObject().AddComponent<engine::Image>(),
                    &Scene().AddWith<engine::Image>("Selected", {0, 0, 10, 10}, &tabRect),
                    &Scene().Add("Label", {0, 0, 10, 10}, &tabRect)});
      tabs.push_back(&tab);
      carousel->AddLinkedScreen(&page, &tab);
    }
    // With three pages this resolves to 3 / 2 + 3 % 2 = 2, the last page.
    carousel->SetMainScreenIndex(-1);
    // Subscribed before the object is switched on, because the signal is fired as the carousel is
    // enabled.
    opened = Signals().Subscribe<CarouselOpened>([this] { ++openings; });
    carouselObject->SetActive(true);
    Scene().Engine().Frames(3);
  }

  // Where the page sits on the screen (in pixels), relative to the middle of the bounds.
  float OffsetOf(int page) { return PageX(page) - kMiddle; }
  // The pages were added to the container in order, so a child's index is also its page number.
  float PageX(int page) { return container->GetTransform().Children()[page]->Position().x; }

  static constexpr float kMiddle = 540;
  engine::GameObject* carouselObject = nullptr;
  engine::RectTransform* left = nullptr;
  engine::RectTransform* right = nullptr;
  engine::RectTransform* container = nullptr;
  ScreensCarousel* carousel = nullptr;
  std::vector<TransitionalCarouselButton*> tabs;
  std::vector<int> activated;
  int openings = 0;
  engine::Subscription opened;
};

TEST_F(CarouselTest, StartsOnTheMainPageFilledToTheScreenAndSlidesToATappedTab) {
  EXPECT_EQ(carousel->MainScreenIndex(), 2);
  EXPECT_EQ(openings, 1);
  auto& page = *carousel->ActiveScreen();
  EXPECT_FLOAT_EQ(page.CurrentResolution().x, 1209.6f);
  // The fitted width of 1209.6 is scaled by 2147 / 2688, about 0.799, which gives 966.
  EXPECT_NEAR(page.WidthInCanvas(), 966, 0.5) << "one page is one screen wide (966 canvas units)";
  // Already centred although the opening slide is still running: the layout put the main page in
  // the middle, so that slide has no distance to cover.
  EXPECT_NEAR(OffsetOf(2), 0, 0.5);
  EXPECT_FLOAT_EQ(tabs[2]->NormalizedValue(), 1);

  tabs[0]->GetButton()->OnClick().Invoke();
  Scene().Engine().Seconds(0.6);
  EXPECT_EQ(carousel->ActiveScreen(), container->GetTransform().Children()[0]->GetGameObject().GetComponent<CarouselWindow>());
  EXPECT_NEAR(PageX(0), kMiddle, 0.5);
  EXPECT_FLOAT_EQ(tabs[0]->NormalizedValue(), 1);
  EXPECT_FLOAT_EQ(tabs[2]->NormalizedValue(), 0);
  EXPECT_THAT(activated, ElementsAre(0)) << "the start on the main page was still sliding, and was stopped";
}

TEST_F(CarouselTest, ASecondSwitchStopsTheFirstSlideAndOnlyItsPageIsNotified) {
  activated.clear();
  carousel->SwitchToScreen(0);
  Scene().Engine().Seconds(0.2);
  // The linear slide from page 2 to page 0 covers 2160 pixels in 0.5 s, so 0.2 s moves it by about
  // 864. Page 1 goes from -540 to roughly 324, well away from both ends.
  const float midway = PageX(1);
  carousel->SwitchToScreen(1);
  Scene().Engine().Frame();
  // The margin allows for the new slide's first frame; a jump back to the starting point or on to
  // the old target would be far outside it.
  EXPECT_NEAR(PageX(1), midway, 40) << "the second slide starts where the first one stopped";
  Scene().Engine().Seconds(0.6);
  EXPECT_NEAR(PageX(1), kMiddle, 0.5);
  EXPECT_THAT(activated, ElementsAre(1));
}

TEST_F(CarouselTest, LockedTabsDoNothingUntilUnlockedAndAPageOutsideTheListIsIgnored) {
  Signals().Fire<LockScreensCarousel>();
  EXPECT_FALSE(tabs[0]->GetButton()->Enabled());
  Signals().Fire<UnlockScreensCarousel>();
  EXPECT_TRUE(tabs[0]->GetButton()->Enabled());

  engine::testing::LogCapture log(engine::LogLevel::Warning);
  // Three is the first index past the end and -2 lies below the start. Each one logs a warning and
  // leaves page 2 active.
  carousel->SwitchToScreen(3);
  carousel->SwitchToScreen(-2);
  EXPECT_EQ(carousel->ActiveScreen(), container->GetTransform().Children()[2]->GetGameObject().GetComponent<CarouselWindow>());
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("no screen 3 among 3"), HasSubstr("no screen -2 among 3")));
}

TEST_F(CarouselTest, ASwitchCommandPicksItsPageOnTheNextShowingOnly) {
  auto command = std::make_shared<SwitchToJigsawGalleryWindowCommand>();
  command->Inject(SharedSignals());
  command->Execute();
  // Executing the command while the carousel is already showing changes nothing; it waits for the
  // next CarouselOpened.
  EXPECT_EQ(carousel->ActiveScreen(), container->GetTransform().Children()[2]->GetGameObject().GetComponent<CarouselWindow>());
  // Hiding and showing enables the carousel again, which fires CarouselOpened and lets the waiting
  // command choose page 1.
  carouselObject->SetActive(false);
  carouselObject->SetActive(true);
  Scene().Engine().Seconds(0.6);
  EXPECT_NEAR(PageX(1), kMiddle, 0.5);
  // Moves away from the command's page first, so a command that was still listening would visibly
  // pull the carousel back to page 1 on the next showing.
  carousel->SwitchToScreen(2);
  Scene().Engine().Seconds(0.6);
  carouselObject->SetActive(false);
  carouselObject->SetActive(true);
  Scene().Engine().Seconds(0.6);
  EXPECT_NEAR(PageX(2), kMiddle, 0.5) << "the command was used up";
}

}  // namespace
}  // namespace Game
