/*
 * Checks the home window on a simulated scene and clock, first as a hand-built component and then
 * through its real template. The fixture records the name and time of each signal it subscribes
 * to, so the tests can compare order, delay and absence by advancing the engine by frames or
 * seconds. The template tests build their own registry and cover operation names, the layout on
 * the standard screens and the size of the page at several resolutions.
 */
#include "game/Shared/Views/Windows/HomeWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Screen.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds a window with two mode buttons, along with the configs and rank saver that the tests
// change directly to steer the window's choice of heights.
class HomeWindowTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  HomeWindowTest() {
    engine::RectTransform& root = Scene().Add("Home", {0, 0, 1080, 1920});
    window = &root.GetGameObject().AddComponent<HomeWindow>();
    // The empty reporter list means SettingsButton takes no screenshot here.
    window->Inject(SharedSignals(), configs, rank, {});
    shapes = &Scene().Add("Shapes", {100, 500, 800, 300}, &root);
    sort = &Scene().Add("Sort", {100, 900, 800, 300}, &root);
    // Shapes comes first, so it owns the first height of each list (100 centred, 40 lowered) and
    // Sort the second (-200 and -260).
    window->SetButtons({{MainWindowButtonType::Shapes, engine::MakeWeak(shapes)},
                        {MainWindowButtonType::Sort, engine::MakeWeak(sort)}},
                       {100, -200}, {40, -260});
    Record<Flow::SetContinueLevelTypeInStatistics>("SetContinueLevelTypeInStatistics");
    Record<Flow::SwitchToMordane>("SwitchToMordane");
    Record<Flow::SwitchToSort>("SwitchToSort");
    Record<Flow::SwitchToJigsawGallery>("SwitchToJigsawGallery");
    Record<OpenPauseWindow>("OpenPauseWindow");
    Record<FadeIn>("FadeIn");
    Record<Flow::HomeOpened>("HomeOpened");
    // A second subscription to the same signal, because Record keeps only the name and time and
    // drops the signal's content.
    subscriptions.push_back(Signals().Subscribe<Flow::SwitchToJigsawGallery>(
        [this](const Flow::SwitchToJigsawGallery& s) { gallerySource = s.Source; }));
  }

  // Appends to both lists at once, so fired[i] and firedAt[i] describe the same signal. Tests that
  // start counting afresh have to clear the two together.
  template <class T>
  void Record(std::string name) {
    subscriptions.push_back(Signals().Subscribe<T>([this, name] {
      fired.push_back(name);
      firedAt.push_back(Scene().Engine().Clock().RealtimeSeconds());
    }));
  }

  // Declared before rank, whose initializer passes configs on: members are initialized in
  // declaration order, so swapping them would hand over an unset pointer.
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<RankSaver> rank = std::make_shared<RankSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()), configs);
  HomeWindow* window = nullptr;
  engine::RectTransform* shapes = nullptr;
  engine::RectTransform* sort = nullptr;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> fired;
  std::vector<double> firedAt;  // on the test clock, which the awaiters follow
  Flow::SwitchSource gallerySource = Flow::SwitchSource::Undefined;
};

TEST_F(HomeWindowTest, TheButtonsAreLoweredOnlyWhileBothTheRankAndTheScoreSwitchesAreOn) {
  struct Case {
    bool rank;
    bool score;
    bool useDebugRank;
    bool debugRank;
    bool useDebugScore;
    bool debugScore;
    float shapesY;
  };
  // A debug value replaces its config switch only when its "use" flag is on. In the fourth case
  // the rank config is off but the debug value is on, so the buttons are lowered to 40; in the
  // fifth the config is on but the debug value is off, so they stay at 100.
  for (const Case c : {Case{true, true, false, false, false, false, 40}, Case{true, false, false, false, false, false, 100},
                       Case{false, true, false, false, false, false, 100}, Case{false, true, true, true, false, false, 40},
                       Case{true, true, true, false, false, false, 100}, Case{true, false, false, false, true, true, 40},
                       Case{true, true, false, false, true, false, 100}}) {
    configs->RankSystemConfig.IsEnabled = c.rank;
    configs->ScoreSystemConfig.IsEnabled = c.score;
    rank->CurrentSave().UseDebugRankSystemSettings = c.useDebugRank;
    rank->CurrentSave().IsRankSystemEnabledDebug = c.debugRank;
    rank->CurrentSave().UseDebugScoreSystemSettings = c.useDebugScore;
    rank->CurrentSave().IsScoreSystemEnabledDebug = c.debugScore;
    // Resets y so that a height left by the previous case cannot pass for a new one, and sets x to
    // 123 to show that it is kept.
    shapes->SetAnchoredPosition({123, 0});
    window->UpdateView();
    EXPECT_EQ(shapes->AnchoredPosition(), engine::Vector2(123, c.shapesY)) << c.rank << c.score << c.useDebugRank << c.debugRank
                                                                         << c.useDebugScore << c.debugScore;
    EXPECT_EQ(sort->AnchoredPosition().y, c.shapesY == 40 ? -260 : -200);
  }
  EXPECT_EQ(window->GetButton(MainWindowButtonType::Sort), sort);
  // No roulette button was given to the window, so the lookup has to answer null.
  EXPECT_EQ(window->GetButton(MainWindowButtonType::OpenRoulette), nullptr);
}

TEST_F(HomeWindowTest, AModeButtonSwitchesASecondAfterItsTapAndADoubledTapStartsNothing) {
  const double tapped = Scene().Engine().Clock().RealtimeSeconds();
  window->FadeIn();
  window->SwitchToVantrel();
  window->FadeIn();
  window->SwitchToVantrel();
  // Refused as well, since the guard is shared between modes and SwitchToVantrel already holds it.
  window->SwitchToMordane();
  EXPECT_THAT(fired, ElementsAre("FadeIn", "FadeIn"));
  // Stops just short of the one-second delay; the next step runs well past it, so a second switch
  // from the repeated tap would show up too.
  Scene().Engine().Seconds(0.95);
  EXPECT_THAT(fired, ElementsAre("FadeIn", "FadeIn")) << "nothing before the second is over";
  Scene().Engine().Seconds(1.5);
  EXPECT_THAT(fired, ElementsAre("FadeIn", "FadeIn", "SwitchToSort"));
  // The time is checked apart from the order, with a tolerance of 0.05 seconds because signals
  // fire on frames.
  EXPECT_NEAR(firedAt.back() - tapped, 1.0, 0.05);

  fired.clear();
  firedAt.clear();
  window->UpdateView();  // shown again: the mode buttons work again
  window->SwitchToMordane();
  Scene().Engine().Seconds(1.1);
  // HomeOpened leads the list because UpdateView fires it itself, before the new switch begins.
  EXPECT_THAT(fired, ElementsAre("HomeOpened", "SetContinueLevelTypeInStatistics", "SwitchToMordane"));
  EXPECT_EQ(firedAt[1], firedAt[2]) << "in the same frame, together";
}

TEST_F(HomeWindowTest, SettingsOpensThePauseWindowOneFrameLaterAndTheGalleryNamesTheHomeWindow) {
  window->SettingsButton();
  EXPECT_THAT(fired, IsEmpty());
  // Two frames are run, so this proves that the signal waits for the frame loop and then comes
  // once, not the exact frame it comes in.
  Scene().Engine().Frame();
  Scene().Engine().Frame();
  EXPECT_THAT(fired, ElementsAre("OpenPauseWindow"));
  // Works straight after SettingsButton because opening the settings does not take the leaving
  // guard.
  window->SwitchToJigsawGallery();
  Scene().Engine().Seconds(1.1);
  // The field starts as Undefined, so this also proves that the signal arrived.
  EXPECT_EQ(gallerySource, Flow::SwitchSource::HomeWindow);
}

TEST(HomeWindowTemplateTest, OperationsAreNamedAsTheTemplatesCallThem) {
  EXPECT_EQ(HomeWindow::OperationNamed("SwitchToVantrel"), &HomeWindow::SwitchToVantrel);
  EXPECT_EQ(HomeWindow::OperationNamed("FadeIn"), &HomeWindow::FadeIn);
  // An unknown name gives an empty optional; it is the template configuration that turns this into
  // an error.
  EXPECT_EQ(HomeWindow::OperationNamed("Teleport"), std::nullopt);
}

// The template, on the standard screens: nothing interactable overlaps a sibling or leaves the safe
// area, and every label fits.
TEST(HomeWindowTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  // The template's component types have to be registered before it can be built, both here and in
  // the next test.
  testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/HomeWindow", registry, screen), IsEmpty())
        << screen.Describe();
  }
}

// Fitted pages fill the screen at the common aspects, whatever the canvas scaler made of it.
TEST(HomeWindowTemplateTest, APageFillsTheScreenAtEachAspect) {
  engine::ComponentRegistry registry;
  testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  // The first two sizes share the 9:16 aspect at different resolutions; the third is a taller
  // 9:20.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1080, 1920}, {720, 1280}, {1080, 2400}}) {
    testing::HomeViewsFixture fixture(width, height);
    // Weighs width and height equally, so the canvas scale depends on both and the page cannot fit
    // merely by following one of them.
    fixture.Scene().GetCanvas().GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    fixture.Scene().Engine().Frame();
    const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
    engine::TemplateStore templates(resources, registry);
    engine::GameObject& home = templates.Instantiate("UI/HomeWindow", &fixture.Scene().Root());
    fixture.Scene().Engine().Frames(2);
    const auto* page = dynamic_cast<engine::RectTransform*>(home.GetTransform().Find("Carousel/Container/Home"));
    // Stops the test here when the path or the type is wrong, because the lines below dereference
    // the page.
    ASSERT_NE(page, nullptr);
    const engine::Rect shown = page->ScreenRect();
    EXPECT_NEAR(shown.x, 0, 1) << width << " x " << height;
    EXPECT_NEAR(shown.y, 0, 1) << width << " x " << height;
    // The expected size is the raw screen size, with one unit allowed for rounding.
    EXPECT_NEAR(shown.width, width, 1) << width << " x " << height;
    EXPECT_NEAR(shown.height, height, 1) << width << " x " << height;
  }
}

}  // namespace
}  // namespace Game
