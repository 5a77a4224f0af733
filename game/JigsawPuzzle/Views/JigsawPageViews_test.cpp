/*
 * Exercises the gallery page's views, the tab's reminder and the page's dimmer against the gallery
 * services of JigsawRig. Most page tests set up pictures with Configure, put a save and a chip
 * count in place, build the row with OpenPage and let the tweens run out with Settle before they
 * compare what a view shows. PageViews hands the views the same signal bus, scroller, gallery and
 * wallet that the rig drives, so a tap, a scroll or a new chip made through the rig reaches them.
 * Parameterised suites hold the cases for the free chip button, the passed gallery rule and the
 * reminder.
 */
#include "game/JigsawPuzzle/Views/JigsawPageViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/JigsawPuzzle/Views/JigsawButtons.h"
#include "game/JigsawPuzzle/Views/JigsawTemplateTypes.h"
#include "game/JigsawPuzzle/testing/JigsawRig.h"
#include "game/Shared/Views/testing/LayoutTypes.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using S = PuzzleState;

// An object, inactive until its components are injected, so that they wake with their services.
engine::GameObject& Dormant(const char* name) {
  // A component added before SetActive(false) could wake with nothing injected, so the object is
  // put to sleep before the caller gets it.
  engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name);
  object.SetActive(false);
  return object;
}

// The gallery page's views over the rig's gallery, made as the page template makes them.
struct PageViews {
  // Builds four objects in one fixed order: created dormant, given their components, injected,
  // then activated. Activation comes last because it wakes all components on the object together.
  // The rig does not declare RewardedAdAvailabilityChanged among its own signals, so it is
  // declared here, before the free chip button receives the bus.
  explicit PageViews(testing::JigsawRig& rig) {
    rig.signals->DeclareSignal<Corvath::Ads::RewardedAdAvailabilityChanged>().OptionalSubscriber();
    engine::GameObject& panelObject = Dormant("Panel");
    group = &panelObject.AddComponent<engine::CanvasGroup>();
    auto& fader = panelObject.AddComponent<AlphaFader>();
    fader.Fade().SetTiming(0.3f, engine::Ease::Linear);
    bar = &panelObject.AddComponent<JigsawPuzzleProgressBar>();
    // With a maximum of 1 the bar's value is the share of open tiles: two of nine read as 2/9,
    // about 0.222.
    bar->Configure({.initialViewValue = 0, .maximumViewValue = 1, .progressDuration = 0.5f});
    // The parent is what the bar hides once the gallery is passed. Here it is the object that also
    // carries the panel, which is why the tests look at the panel's ActiveSelf.
    bar->SetParent(&panelObject);
    bar->Inject(rig.signals, rig.gallery);
    counterText = &panelObject.AddComponent<engine::Text>();
    auto& counter = panelObject.AddComponent<AnimatedIntProgress>();
    counter.Configure(counterText, 0.4f, engine::Ease::Linear);
    panel = &panelObject.AddComponent<JigsawPanel>();
    // Positional, in the order progress bar, counter, fader.
    panel->SetParts({bar, &counter, &fader});
    panel->Inject(rig.signals, rig.galleryParent, rig.scroller, panels);
    panelObject.SetActive(true);

    engine::GameObject& buttonObject = Dormant("FreeChip");
    freeChipButton = &buttonObject.AddComponent<engine::Button>();
    freeChip = &buttonObject.AddComponent<FreeChipButton>();
    // The null stands for the layout group, which the button can do without.
    freeChip->SetParts(freeChipButton, nullptr);
    freeChip->Inject(rig.signals, rig.gallery, rig.wallet, {ads});
    buttonObject.SetActive(true);

    engine::GameObject& nameObject = Dormant("Name");
    nameText = &nameObject.AddComponent<engine::Text>();
    auto& name = nameObject.AddComponent<PuzzleName>();
    name.SetText(nameText);
    name.Inject(rig.signals, rig.scroller);
    nameObject.SetActive(true);

    engine::GameObject& dotsObject = Dormant("Dots");
    dots = &dotsObject.AddComponent<ScrollPointBar>();
    dots->Inject(rig.signals, rig.scroller, rig.gallery);
    dotsObject.SetActive(true);
  }

  // One flag for each dot, in the bar's order. The points are fetched at each call because the bar
  // makes new ones when the pictures are spawned, so kept pointers would go stale.
  std::vector<bool> LitDots() const {
    std::vector<bool> lit;
    for (const ScrollPoint* point : dots->Points()) lit.push_back(point->Activated());
    return lit;
  }

  std::shared_ptr<Corvath::Core::Provider<JigsawPanel>> panels = std::make_shared<Corvath::Core::Provider<JigsawPanel>>();
  // Kept within reach so that a test can set rewardedReady before it opens the page.
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  // The pointers from here on refer to components that live on the game objects; nothing here
  // deletes them.
  engine::CanvasGroup* group = nullptr;
  JigsawPuzzleProgressBar* bar = nullptr;
  engine::Text* counterText = nullptr;
  JigsawPanel* panel = nullptr;
  engine::Button* freeChipButton = nullptr;
  FreeChipButton* freeChip = nullptr;
  engine::Text* nameText = nullptr;
  ScrollPointBar* dots = nullptr;
};

class JigsawPageViewsTest : public ::testing::Test {
 protected:
  // The body runs after both members are built, so the views are already awake when the four
  // pictures are configured. They can show them only once OpenPage has built the row. The last
  // picture, of side 5, is the placeholder.
  JigsawPageViewsTest() {
    rig.setup->DistanceBetweenPuzzles = 10;
    rig.Configure({3, 3, 4, 5});
  }
  // Takes the first interactive tile of the picture. The page must be open, since the rig throws
  // for a picture that is not built.
  Chip& Highlighted(std::size_t picture) {
    for (Chip* chip : rig.Picture(picture).Chips()) {
      if (chip->Interactive()) return *chip;
    }
    throw std::logic_error("no tile is highlighted");
  }

  testing::JigsawRig rig;
  // Declared after the rig because it is built from it; the reverse order would hand the views
  // services that do not exist yet.
  PageViews views{rig};
};

TEST_F(JigsawPageViewsTest, OpeningTheThirdOfNineTilesMovesThePanelFromTwoToThreeNinths) {
  // The save goes in before the page opens, as the row is built from it. Picture 0 has 3 x 3 = 9
  // tiles with two open, hence 2/9 below.
  rig.Saved({{0, {1, 2}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed}, {3, {}, S::ComingSoon}});
  rig.wallet->AddChips(1);
  rig.OpenPage();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  EXPECT_EQ(views.counterText->GetText(), "2/9");
  EXPECT_FLOAT_EQ(views.bar->CurrentProgress(), 2.0f / 9);
  EXPECT_EQ(views.panels->Instance(), views.panel);
  std::vector<float> atOpening;
  // Samples the bar at the moment the signal arrives, before its half-second tween has moved it.
  // ElementsAre with a single value also proves that one tap opened exactly one tile.
  auto opened = rig.signals->Subscribe<ChipOpened>([&] { atOpening.push_back(views.bar->CurrentProgress()); });
  rig.Tap(Highlighted(0));
  rig.Settle();
  EXPECT_THAT(atOpening, ElementsAre(::testing::FloatEq(2.0f / 9))) << "the bar starts from the tiles before";
  EXPECT_FLOAT_EQ(views.bar->CurrentProgress(), 3.0f / 9);
  EXPECT_EQ(views.counterText->GetText(), "3/9");
}

TEST_F(JigsawPageViewsTest, ThePanelFadesOutAwayFromTheCurrentPictureAndBackInOnIt) {
  rig.OpenPage();
  rig.Settle();
  EXPECT_FLOAT_EQ(views.group->Alpha(), 1);
  // Scrolling left brings the next picture into view, so the panel belongs to a picture that is no
  // longer in sight. The settled two seconds outlast the 0.3 s fade.
  rig.scroller->TryScroll(ScrollDirection::Left);
  rig.Settle();
  EXPECT_FLOAT_EQ(views.group->Alpha(), 0);
  rig.scroller->TryScroll(ScrollDirection::Right);
  rig.Settle();
  EXPECT_FLOAT_EQ(views.group->Alpha(), 1);
}

TEST_F(JigsawPageViewsTest, TheNameAndTheDotsFollowThePictureInView) {
  rig.OpenPage();
  EXPECT_EQ(views.nameText->GetText(), "setup0");
  EXPECT_THAT(views.LitDots(), ElementsAre(true, false, false, false));
  rig.scroller->TryScroll(ScrollDirection::Left);
  rig.Settle();
  // The second picture is in view but not yet reached, and its name is expected to stay empty
  // while its dot lights up.
  EXPECT_EQ(views.nameText->GetText(), "");
  EXPECT_THAT(views.LitDots(), ElementsAre(false, true, false, false));
  // Announces the spawned pictures once more by hand. Four pictures must still give four dots; a
  // bar that appended would have eight.
  rig.signals->Fire<JigsawPuzzlesSpawned>();
  EXPECT_EQ(views.dots->Points().size(), 4u) << "made anew, not added to";
}

// One situation of the free chip button. The interactable field is compared only when shown is
// true, so its value in the hidden cases has no effect.
struct FreeChipCase {
  const char* name;
  std::vector<PuzzleModel> saved;
  int chips;
  bool adReady;
  bool shown;
  bool interactable;
};

class JigsawFreeChipButtonTest : public ::testing::TestWithParam<FreeChipCase> {};

// Hidden only when no chip more can be used; five closed tiles on the first picture and five chips leave the
// pictures after it to open.
TEST_P(JigsawFreeChipButtonTest, HidesOnlyWhenNoChipCanBeUsedAndNeedsAReadyAd) {
  // The rig is local here, so each case starts with its own save, wallet and views. The ad's
  // readiness, the save and the chips are all set before OpenPage.
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3});
  PageViews views(rig);
  views.ads->rewardedReady = GetParam().adReady;
  rig.Saved(GetParam().saved);
  rig.wallet->SetChipsCount(GetParam().chips);
  rig.OpenPage();
  rig.Settle();
  EXPECT_EQ(views.freeChip->GetGameObject().ActiveSelf(), GetParam().shown);
  if (GetParam().shown) EXPECT_EQ(views.freeChipButton->Interactable(), GetParam().interactable);
}

// The second case hides the button because 9 - 4 = 5 closed tiles meet five chips and just the
// placeholder follows. The first has the same numbers but another picture to open, so it stays.
// Without a ready ad the button is shown but cannot be pressed.
INSTANTIATE_TEST_SUITE_P(
    Cases, JigsawFreeChipButtonTest,
    ::testing::Values(
        FreeChipCase{"FiveClosedFiveChipsPicturesLeft",
                     {{0, {1, 2, 3, 4}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}, 5, true, true, true},
        FreeChipCase{"LastPictureCoveredByTheWallet",
                     {{0, {}, S::Passed}, {1, {1, 2, 3, 4}, S::Current}, {2, {}, S::ComingSoon}}, 5, true, false, false},
        FreeChipCase{"AllPassedButThePlaceholder", {{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::ComingSoon}}, 0,
                     true, false, false},
        FreeChipCase{"NoRewardedAd", {{0, {}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}, 0, false, true,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JigsawFreeChipButton, HidesOnceTheWalletCoversTheLastPicture) {
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3});
  PageViews views(rig);
  rig.Saved({{0, {}, S::Passed}, {1, {1, 2, 3, 4}, S::Current}, {2, {}, S::ComingSoon}});
  rig.OpenPage();
  rig.Settle();
  // With an empty wallet and five closed tiles a chip is still of use, so the button must be there
  // first; otherwise the check after AddChips would prove nothing.
  ASSERT_TRUE(views.freeChip->GetGameObject().ActiveSelf());
  rig.wallet->AddChips(5);
  // No time passes between adding the chips and this check, so the button has to react to the
  // wallet's change at once. The gallery counts as completed although its last picture is still
  // current.
  EXPECT_FALSE(views.freeChip->GetGameObject().ActiveSelf());
  EXPECT_TRUE(views.freeChip->IsGalleryCompleted());
}

TEST(JigsawProgressBar, AGalleryPassedButThePlaceholderHidesThePanel) {
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3});
  PageViews views(rig);
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::ComingSoon}});
  rig.OpenPage();
  rig.Settle();
  EXPECT_FALSE(views.panel->GetGameObject().ActiveSelf());
}

TEST(JigsawProgressBar, TheLastPictureOfAPassedGalleryHidesThePanelWhenItPasses) {
  testing::JigsawRig rig;
  rig.Configure({3, 3});
  PageViews views(rig);
  // Eight of nine tiles are open and the placeholder follows, so the one chip opens the last tile
  // of the whole gallery.
  rig.Saved({{0, {1, 2, 3, 4, 5, 6, 7, 8}, S::Current}, {1, {}, S::ComingSoon}});
  rig.wallet->AddChips(1);
  rig.OpenPage();
  rig.Settle();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  ASSERT_TRUE(views.panel->GetGameObject().ActiveSelf());
  // Tile ids start at 1, so 9 is the last tile of a 3 x 3 picture.
  rig.Tap(rig.Tile(0, 9));
  rig.Settle();
  EXPECT_FALSE(views.panel->GetGameObject().ActiveSelf());
}

// Each picture is given as its state, its number of tiles and how many of them are open.
struct PassedCase {
  const char* name;
  std::vector<PictureProgress> pictures;
  bool passed;
};

class JigsawGalleryPassedTest : public ::testing::TestWithParam<PassedCase> {};

TEST_P(JigsawGalleryPassedTest, PassedWhenEveryPictureIsOrTheTilesBeforeThePlaceholderAreOpen) {
  EXPECT_EQ(JigsawGalleryRules::IsGalleryPassed(GetParam().pictures), GetParam().passed);
}

// The last case passes with no picture marked as passed: 9 of 9 tiles are open and the second
// picture adds none. With 4 of 9 open the same row is not passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, JigsawGalleryPassedTest,
    ::testing::Values(PassedCase{"AllPassed", {{S::Passed, 9, 0}, {S::Passed, 9, 0}, {S::ComingSoon, 0, 0}}, true},
                      PassedCase{"TilesLeft", {{S::Current, 9, 4}, {S::NotPassed, 0, 0}, {S::ComingSoon, 0, 0}}, false},
                      PassedCase{"EveryTileOpen", {{S::Current, 9, 9}, {S::NotPassed, 0, 0}, {S::ComingSoon, 0, 0}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty optional for saved means that the save holds no list of pictures at all, which differs
// from a list in which all are passed.
struct ReminderCase {
  const char* name;
  int chips;
  std::optional<std::vector<PuzzleModel>> saved;
  bool shown;
};

class JigsawReminderTest : public ::testing::TestWithParam<ReminderCase> {};

TEST_P(JigsawReminderTest, RemindsOfChipsWhileAPictureIsLeftAndShowsHowMany) {
  testing::JigsawRig rig;
  rig.saver->CurrentSave().GalleryState.PuzzlesModels = GetParam().saved;
  rig.wallet->SetChipsCount(GetParam().chips);
  engine::GameObject& tab = Dormant("Tab");
  // The mark is a child of the tab, but ActiveSelf reads its own flag, so the result does not
  // depend on the tab being active.
  engine::GameObject& mark = engine::GameObject::CreateWith<engine::RectTransform>("Mark", &tab.GetTransform());
  auto& count = mark.AddComponent<engine::Text>();
  auto& reminder = tab.AddComponent<JigsawPuzzleReminder>();
  reminder.SetParts({.view = &mark});
  reminder.SetChipsCount(&count);
  reminder.Inject(rig.signals, rig.wallet, rig.saver);
  tab.SetActive(true);
  rig.engine.Frame();
  EXPECT_EQ(mark.ActiveSelf(), GetParam().shown);
  // A hidden mark has no count worth checking, and the case without chips has none to take.
  if (!GetParam().shown) return;
  EXPECT_EQ(count.GetText(), std::to_string(GetParam().chips));
  rig.wallet->TakeChip();
  EXPECT_EQ(count.GetText(), std::to_string(GetParam().chips - 1)) << "the count follows the wallet";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JigsawReminderTest,
    ::testing::Values(ReminderCase{"ChipsAndNoList", 3, std::nullopt, true},
                      ReminderCase{"NoChip", 0, std::nullopt, false},
                      ReminderCase{"EveryPicturePassed", 2, {{{0, {}, S::Passed}, {1, {}, S::ComingSoon}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The page's dimmer: into its provider as it wakes, darker in a second, light again in 0.3 s.
TEST(JigsawGalleryGlobalFaderTest, RegistersAsItWakesAndFadesByItsDefaults) {
  testing::JigsawRig rig;
  auto faders = std::make_shared<Corvath::Core::Provider<JigsawGalleryGlobalFader>>();
  engine::GameObject& object = Dormant("GlobalFader");
  auto& image = object.AddComponent<engine::Image>();
  image.SetColor({0, 0, 0, 0});
  auto& fader = object.AddComponent<JigsawGalleryGlobalFader>();
  fader.SetImage(&image);
  fader.Inject(faders);
  object.SetActive(true);
  ASSERT_EQ(faders->Instance(), &fader);

  fader.StartFadeIn();
  rig.engine.Seconds(0.5);
  // Halfway through the second the alpha should be half of 0.85. The tolerance of 0.03 allows for
  // about 0.035 s of fading, since time moves on in frames.
  EXPECT_NEAR(fader.Alpha(), 0.425f, 0.03f);
  // Together 1.1 s, just past the one-second fade, so the end value is exact. The 0.31 s below
  // does the same for the 0.3 s fade out.
  rig.engine.Seconds(0.6);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0.85f);
  fader.StartFadeOut();
  rig.engine.Seconds(0.31);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0.0f);
}

// Needs the shell's types as well as the gallery's in one registry, since the layout is built by
// component name.
TEST(JigsawPageTemplates, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  RegisterJigsawTemplates(registry);
  testing::ExpectCleanLayouts(registry, {"UI/JigsawGalleryViews"});
}

}  // namespace
}  // namespace Game
