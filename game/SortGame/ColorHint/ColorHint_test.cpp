/*
 * Tests the colour hint from three sides: the HUD button's answer to signals, the window's two
 * static fill functions on loose images, and the whole window opened in a test app with its
 * services bound in a container. Both fixtures share a rig that loads one level with a hint and
 * can swap in a level without one. Signals are counted through shared integers, so a test can read
 * how often input was blocked or resumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/configs/ConfigJson.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"
#include "game/SortGame/ColorHint/ColorHintButton.h"
#include "game/SortGame/ColorHint/ColorHintTemplateTypes.h"
#include "game/SortGame/ColorHint/ColorHintWindow.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;

// Level 3 of the plain sort mode, whose content has a hint of three colours.
struct HintRig {
  HintRig() {
    rig.DeclareAll<LevelEnded>();
    // The ids are indexes into the cube skin's sprites, so the flow test expects Cube7, Cube0 and
    // Cube5 in slots 0 to 2, in this order.
    rig.configs->ColorHintsConfig.ColorHints = {ColorHint{"SortLevel_0003", {7, 0, 5}}};
    rig.configs->ColorHintsConfig.SortColorHintsConfig = ModeColorHintsConfig{true, 3, {}};
    hints->Initialize();
    rig.signals->Fire<Flow::InitializeHome>();
    rig.Build({Glass{{7, 0, -1, -1}}, Glass{{0, 7, 5, 5}}, Glass{{-1, -1, -1, -1}}});
    rig.signals->Fire<LevelStarted>();
  }
  // Only the id changes. The glasses stay as they were, but no hint is listed for the new id,
  // which is enough for the level to have none. LevelStarted is not fired here, so a test that
  // needs the button to react fires it itself.
  void OnLevelWithoutHint() {
    LevelContent other = rig.field->Content();
    other.LevelId = "SortLevel_0004";
    rig.field->Load(other);
  }

  // Must stay above `hints`: members are initialised in declaration order, and the hint system is
  // built from the rig's parts.
  testing::BoosterRig rig;
  std::shared_ptr<ColorHintSystem> hints = std::make_shared<ColorHintSystem>(ColorHintSystemParts{
      rig.configs, rig.field, rig.levels, rig.challenges, rig.challenges, rig.signals, rig.ads, nullptr, nullptr});
};

class ColorHintButtonTest : public ::testing::Test {
 protected:
  ColorHintButtonTest() {
    engine::GameObject& root = engine::GameObject::Create("ColorHintButton");
    button_ = &root.AddComponent<engine::Button>();
    group_ = &root.AddComponent<engine::CanvasGroup>();
    adMark_ = &engine::GameObject::Create("AdMark", &root.GetTransform());
    auto& view = root.AddComponent<ColorHintButton>();
    view.Inject(hints_.hints, hints_.rig.signals);
    view.SetParts({button_, group_, adMark_});
    opened_ = hints_.rig.Count<ColorHintOpened>();
    engine_.Frame();
  }
  // Members are destroyed in reverse order, `hints_` before `engine_`. Clearing the world here
  // removes the button while the rig it was injected from still exists.
  ~ColorHintButtonTest() override { engine_.GetWorld().Clear(); }

  engine::testing::TestEngine engine_;
  HintRig hints_;
  engine::Button* button_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  engine::GameObject* adMark_ = nullptr;
  std::shared_ptr<int> opened_;
};

TEST_F(ColorHintButtonTest, WithNoAdReadyTheButtonShowsItsAdMarkAndATapOpensNothing) {
  hints_.rig.ads->rewardedReady = false;
  EXPECT_TRUE(button_->Enabled());
  EXPECT_EQ(group_->Alpha(), 1.0f);
  EXPECT_TRUE(adMark_->ActiveSelf());
  button_->Press();
  EXPECT_EQ(*opened_, 0);
  EXPECT_TRUE(hints_.rig.ads->shownRewarded.empty());
}

TEST_F(ColorHintButtonTest, TheAdMarkGoesOnceTheHintIsOpenedUntilTheNextLevel) {
  button_->Press();
  // No frame runs between the press and this check, so the opening has to be complete when Press()
  // returns.
  EXPECT_EQ(*opened_, 1);
  EXPECT_FALSE(adMark_->ActiveSelf());
  hints_.rig.signals->Fire<LevelRestarted>();
  EXPECT_FALSE(adMark_->ActiveSelf()) << "still free after a restart";
  // An end followed by a new start brings the ad mark back, where the restart above did not.
  // Between the two signals the button is disabled.
  hints_.rig.signals->Fire<LevelEnded>();
  EXPECT_FALSE(button_->Enabled());
  hints_.rig.signals->Fire<LevelStarted>();
  EXPECT_TRUE(adMark_->ActiveSelf());
  EXPECT_TRUE(button_->Enabled());
}

TEST_F(ColorHintButtonTest, ALevelWithoutAHintHidesTheButtonAndItsTaps) {
  hints_.OnLevelWithoutHint();
  hints_.rig.signals->Fire<LevelStarted>();
  EXPECT_FALSE(button_->Enabled());
  EXPECT_EQ(group_->Alpha(), 0.0f);
  EXPECT_FALSE(group_->BlocksRaycasts());
}

// Each case fills four new pictures preset to "slot", so an untouched picture can be told from one
// that was set. With six colours the last two ids find no picture and are dropped. In the third
// case the skin has sprites 0 to 3, so 4 is one past the end and -1 is below it; only id 2 lands,
// and it stays in the third place instead of moving up.
TEST(ColorHintWindowTest, EachColourTakesItsSkinSpriteWhilePicturesLast) {
  engine::testing::TestEngine engine;
  const Shop::SortCubesSkin skin{{}, {"Cube0", "Cube1", "Cube2", "Cube3"}};
  struct Case {
    std::vector<std::int32_t> colors;
    const Shop::SortCubesSkin* skin;
    std::vector<std::string> shown;
  };
  for (const Case& c :
       {Case{{3, 0}, &skin, {"Cube3", "Cube0", "slot", "slot"}},
        Case{{1, 2, 3, 0, 1, 2}, &skin, {"Cube1", "Cube2", "Cube3", "Cube0"}},
        // An id the skin has no sprite for keeps the template's picture.
        Case{{4, -1, 2}, &skin, {"slot", "slot", "Cube2", "slot"}},
        Case{{1}, nullptr, {"slot", "slot", "slot", "slot"}}}) {
    std::vector<engine::Image*> pictures;
    for (int i = 0; i < 4; ++i) {
      pictures.push_back(&engine::GameObject::Create("Cube").AddComponent<engine::Image>());
      pictures.back()->SetSprite("slot");
    }
    ColorHintWindow::ShowColors(c.colors, c.skin, pictures);
    std::vector<std::string> shown;
    for (const engine::Image* image : pictures) shown.push_back(image->Sprite());
    EXPECT_EQ(shown, c.shown);
  }
  engine.GetWorld().Clear();
}

// `entry` is public so that a fixture can fill it in at any time before a window starts. The
// returned pointer is into this object and is good only while the object lives.
class TestCubesSkins final : public Shop::ISortCubesSkinsProvider {
 public:
  const Shop::SortCubesShopItemSettings* GetCurrentSkin() const override { return &entry; }
  Shop::SortCubesShopItemSettings entry;
};

class TestBottleSkins final : public Shop::ISortBottleSkinProvider {
 public:
  const Shop::SortBottleShopItemSettings* GetCurrentSkin() const override { return &entry; }
  Shop::SortBottleShopItemSettings entry;
};

// The cases cover the ways the preview lookup can end. An entry with a LargePreview gives its own
// sprite, and an id without an entry falls back to the default set. An entry that exists but lacks
// the preview does not fall back, so "Bottles_Bare" leaves the pictures at "slot". Without a skin
// there is no id to look up.
TEST(ColorHintWindowTest, EveryBottleTakesTheSkinsLargePreview) {
  engine::testing::TestEngine engine;
  const auto icons = Corvath::Configs::ReadJson<Shop::ShopIconSettings>(nlohmann::json::parse(R"({
      "icons": [{"id": "Bottles_Tall", "icons": [{"iconType": "ShopSmallEnabled", "sprite": "small"},
                                                {"iconType": "LargePreview", "sprite": "tall"}]},
                {"id": "Bottles_Bare", "icons": [{"iconType": "ShopSmallEnabled", "sprite": "small"}]}],
      "defaultIcons": [{"iconType": "LargePreview", "sprite": "default"}]})"));
  Shop::SortBottleShopItemSettings skin;
  struct Case {
    const char* id;
    bool withSkin;
    const char* shown;
  };
  // An id written in other letter case is not the entry's: the default set answers.
  for (const Case& c : {Case{"Bottles_Tall", true, "tall"}, Case{"bottles_tall", true, "default"},
                        Case{"Bottles_Bare", true, "slot"}, Case{"Bottles_Tall", false, "slot"}}) {
    std::vector<engine::Image*> pictures;
    for (int i = 0; i < 3; ++i) {
      pictures.push_back(&engine::GameObject::Create("Bottle").AddComponent<engine::Image>());
      pictures.back()->SetSprite("slot");
    }
    skin.Id = c.id;
    ColorHintWindow::ShowBottles(c.withSkin ? &skin : nullptr, icons, pictures);
    for (const engine::Image* image : pictures) EXPECT_EQ(image->Sprite(), c.shown) << c.id;
  }
  engine.GetWorld().Clear();
}

class ColorHintWindowFlowTest : public ::testing::Test {
 protected:
  ColorHintWindowFlowTest() {
    RegisterColorHintTemplates(app_.Components());
    // Eight sprites, because the rig's hint goes up to id 7. With fewer, slot 0 would keep the
    // template's picture.
    skins_->entry.skin.Sprites = {"Cube0", "Cube1", "Cube2", "Cube3", "Cube4", "Cube5", "Cube6", "Cube7"};
    app_.Container().Bind<ColorHintSystem>().FromInstance(hints_.hints);
    app_.Container().Bind<Shop::ISortCubesSkinsProvider>().FromInstance(skins_);
    // Has to equal the id of the icon entry added below, or the bottles would not get
    // "BottlePreviewGlass".
    bottles_->entry.Id = "SortBottles_Glass";
    app_.Container().Bind<Shop::ISortBottleSkinProvider>().FromInstance(bottles_);
    auto icons = std::make_shared<Shop::ShopIconSettings>();
    icons->icons.push_back({"SortBottles_Glass", {{Shop::IconType::LargePreview, "BottlePreviewGlass"}}});
    app_.Container().Bind<Shop::ShopIconSettings>().FromInstance(icons);
    blocked_ = hints_.rig.Count<BlockInput>();
    resumed_ = hints_.rig.Count<ResumeInput>();
  }
  // The path follows the node names of the window's template. Find gives a pointer that is used
  // unchecked, so a renamed node breaks this helper and not just an expectation.
  std::string CubeAt(const ColorHintWindow& window, int slot) {
    return window.GetTransform()
        .Find("Panel/Bottles/Slot" + std::to_string(slot) + "/Cube")
        ->GetGameObject()
        .GetComponent<engine::Image>()
        ->Sprite();
  }

  // Declared before `app_`, so the app is destroyed while the rig and its hint system still exist.
  HintRig hints_;
  testing::WindowTestApp app_{"UI/ColorHintWindow"};
  std::shared_ptr<TestCubesSkins> skins_ = std::make_shared<TestCubesSkins>();
  std::shared_ptr<TestBottleSkins> bottles_ = std::make_shared<TestBottleSkins>();
  std::shared_ptr<int> blocked_;
  std::shared_ptr<int> resumed_;
};

TEST_F(ColorHintWindowFlowTest, TheWindowShowsTheHintAndGivesInputBackWhenClosed) {
  ColorHintWindow& window = app_.Open<ColorHintWindow>();
  EXPECT_THAT((std::vector<std::string>{CubeAt(window, 0), CubeAt(window, 1), CubeAt(window, 2)}),
              ElementsAre("Cube7", "Cube0", "Cube5"));
  // The hint has three colours, so slot 3 is past its end and still shows the template's own
  // picture, "rounded".
  EXPECT_EQ(CubeAt(window, 3), "rounded");
  // Bottles do not follow the length of the hint: all six slots take the preview, though only
  // three of them got a cube.
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_EQ(window.GetTransform().Find("Panel/Bottles/Slot" + std::to_string(slot))->GetGameObject()
                  .GetComponent<engine::Image>()->Sprite(), "BottlePreviewGlass");
  }
  EXPECT_EQ(*blocked_, 1);
  EXPECT_EQ(*resumed_, 0);
  app_.Press(window, "Panel/OkButton");
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<ColorHintWindow>(), nullptr);
  EXPECT_EQ(*resumed_, 1);
}

TEST_F(ColorHintWindowFlowTest, AWindowThatGoesAnotherWayStillGivesInputBack) {
  ColorHintWindow& window = app_.Open<ColorHintWindow>();
  // Goes around Close() and the button, so the resume can only come from the window's OnDestroy().
  engine::Destroy(window.GetGameObject());
  app_.Engine().Frame();
  EXPECT_EQ(*resumed_, 1);
}

// Reached only if the entry went between the offer and the window: it shows nothing and frees the level.
TEST_F(ColorHintWindowFlowTest, WithoutAnEntryTheWindowClosesAtOnce) {
  hints_.OnLevelWithoutHint();
  app_.Open<ColorHintWindow>();
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<ColorHintWindow>(), nullptr);
  // No block but one resume: Start() returns before it reports the opening, while OnDestroy()
  // reports the close regardless.
  EXPECT_EQ(*blocked_, 0);
  EXPECT_EQ(*resumed_, 1);
}

// The window's own layout, its flow replaced by a plain window.
TEST(ColorHintWindowTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry);
  RegisterShellViews(registry);
  // The template asks for its component by this name, so a plain window registered under it lets
  // the layout be built with no hint system, skins or icons bound.
  registry.Register<Corvath::Ui::Window>("ColorHintWindow");
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/ColorHintWindow", registry, screen), ::testing::IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game
