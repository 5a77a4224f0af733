#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Ads/testing/AdLayoutOnScreen.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"
#include "game/SortGame/BottleLayout.h"
#include "game/SortGame/Hud/BottleSelectionSettingsToggle.h"
#include "game/SortGame/Hud/SortHudTemplateTypes.h"
#include "game/SortGame/Hud/SortLevelButtonsPlacer.h"
#include "game/SortGame/Views/SortSceneComponents.h"

namespace Game {
namespace {

struct PlacerCase {
  const char* name;
  std::optional<ModeColorHintsConfig> sortHints;
  bool challenge;
  // Shown: the set with the hint, the set without it, the challenge set.
  bool withHint;
  bool withoutHint;
  bool challengeSet;
};

class ButtonsPlacer : public ::testing::TestWithParam<PlacerCase> {
 protected:
  engine::GameObject& Set(const char* name) { return engine::GameObject::Create(name); }

  engine::testing::TestEngine engine_{0.01};
  testing::BoosterRig rig_;
};

TEST_P(ButtonsPlacer, ShowsExactlyTheSetOfThePlayAtStartAndAtEveryLevelStart) {
  const PlacerCase& test = GetParam();
  rig_.configs->ColorHintsConfig.SortColorHintsConfig = ModeColorHintsConfig{true, 3, {}};
  auto hints = std::make_shared<ColorHintSystem>(ColorHintSystemParts{
      rig_.configs, rig_.field, rig_.levels, rig_.challenges, rig_.challenges, rig_.signals, rig_.ads, nullptr, nullptr});
  hints->Initialize();
  rig_.signals->Fire<Flow::InitializeHome>();
  engine::GameObject& with = Set("WithHint");
  engine::GameObject& without = Set("WithoutHint");
  engine::GameObject& challenge = Set("Challenge");
  auto& placer = engine::GameObject::Create("Hud").AddComponent<SortLevelButtonsPlacer>();
  placer.Inject(rig_.signals, hints, rig_.challenges);
  placer.SetSets({&with, &without}, &challenge);
  engine_.Frame();
  EXPECT_TRUE(with.ActiveSelf());
  EXPECT_FALSE(without.ActiveSelf());

  // The next level is played under the case's settings.
  rig_.configs->ColorHintsConfig.SortColorHintsConfig = test.sortHints;
  if (test.challenge) rig_.challenges->Start(ChallengeLevelInfo{1, 5, false});
  rig_.signals->Fire<Flow::InitializeHome>();
  rig_.signals->Fire<LevelStarted>();
  EXPECT_EQ(with.ActiveSelf(), test.withHint);
  EXPECT_EQ(without.ActiveSelf(), test.withoutHint);
  EXPECT_EQ(challenge.ActiveSelf(), test.challengeSet);
}

// The packaged HUD on a scaled canvas of a bare screen of the given size, as the game's UI roots scale it.
// Only the placer is real; the parts that need the game's services stand in, the hint buttons by a type
// of their own so they can be told apart.
class PackagedHud {
 public:
  class StandIn final : public engine::Component {};
  class HintButtonStandIn final : public engine::Component {};

  PackagedHud(int width, int height) {
    engine::Screen::SetSize(width, height);
    engine::UiTemplateTypes::Register(registry_);
    Corvath::Ui::UiTemplateTypes::RegisterFrameworkTypes(registry_);
    Corvath::Ui::RegisterUiComponents(registry_);
    SortHudTemplateTypes::Register(registry_);
    registry_.Register<Corvath::Ui::Window>("SortProgressWindow");
    for (const char* part : {"SortGameWindowButtonsProvider", "LevelNumber", "PauseButton",
                             "BottleSelectionSettingsToggle", "UndoView", "AdditionalBottleView", "BumpAnimation",
                             "RemindedButton", "CurrencyIndicator", "CoinsPanelOpenShopButton", "ShopReminder"}) {
      registry_.Register<StandIn>(part);
    }
    registry_.Register<HintButtonStandIn>("ColorHintButton");
    engine::GameObject& canvas = engine::RectTransform::CreateObject("Canvas");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas_ = &canvas.AddComponent<engine::Canvas>();
    root_ = &templates_.Instantiate("UI/SortProgressWindow", &canvas.GetTransform());
  }
  ~PackagedHud() { engine::Screen::Reset(); }

  engine::GameObject& Root() const { return *root_; }
  float CanvasScale() const { return canvas_->ScaleFactor(); }
  // The path below "Safe" of each hint button shown.
  std::vector<std::string> ShownHintButtons() const {
    std::vector<std::string> shown;
    for (HintButtonStandIn* button : root_->GetComponentsInChildren<HintButtonStandIn>(true)) {
      if (!button->GetGameObject().ActiveInHierarchy()) continue;
      shown.push_back(button->GetGameObject().GetTransform().Parent()->GetGameObject().Name() + "/" +
                      button->GetGameObject().Name());
    }
    return shown;
  }
  engine::Rect ScreenRectOf(const std::string& pathBelowSafe) const {
    engine::Transform* found = root_->GetTransform().Find("Safe/" + pathBelowSafe);
    EXPECT_NE(found, nullptr) << pathBelowSafe;
    return found == nullptr ? engine::Rect{} : engine::RectTransform::Of(found->GetGameObject())->ScreenRect();
  }

 private:
  engine::ComponentRegistry registry_;
  engine::ResourceStore resources_{engine::ResourceStore::PackagedRoot()};
  engine::TemplateStore templates_{resources_, registry_};
  engine::Canvas* canvas_ = nullptr;
  engine::GameObject* root_ = nullptr;
};

// The packaged HUD holds a colour hint button in the hint set and in the challenge set, none in the set
// without hints, and none outside the sets.
TEST_P(ButtonsPlacer, ThePackagedHudShowsTheHintButtonOfTheChosenSetOnly) {
  const PlacerCase& test = GetParam();
  rig_.configs->ColorHintsConfig.SortColorHintsConfig = test.sortHints;
  if (test.challenge) rig_.challenges->Start(ChallengeLevelInfo{1, 5, false});
  auto hints = std::make_shared<ColorHintSystem>(ColorHintSystemParts{
      rig_.configs, rig_.field, rig_.levels, rig_.challenges, rig_.challenges, rig_.signals, rig_.ads, nullptr, nullptr});
  hints->Initialize();
  rig_.signals->Fire<Flow::InitializeHome>();
  PackagedHud hud(1080, 1920);
  EXPECT_EQ(hud.Root().GetComponentsInChildren<PackagedHud::HintButtonStandIn>(true).size(), 2u);
  hud.Root().GetComponentInChildren<SortLevelButtonsPlacer>()->Inject(rig_.signals, hints, rig_.challenges);
  engine_.Frame();
  std::vector<std::string> expected;
  if (test.withHint) expected.push_back("HintButtons/ColorHintButton");
  if (test.challengeSet) expected.push_back("ChallengeButtons/ColorHintButton");
  EXPECT_EQ(hud.ShownHintButtons(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, ButtonsPlacer,
    ::testing::Values(PlacerCase{"HintsOn", ModeColorHintsConfig{true, 3, {}}, false, true, false, false},
                      PlacerCase{"HintsOff", ModeColorHintsConfig{false, 3, {}}, false, false, true, false},
                      PlacerCase{"NoSortSettings", std::nullopt, false, false, true, false},
                      PlacerCase{"ChallengeHintsOff", ModeColorHintsConfig{false, 3, {}}, true, false, false, true},
                      PlacerCase{"ChallengeHintsOn", ModeColorHintsConfig{true, 3, {}}, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BottleSelectionToggle, EachValueChangeFlipsTheSettingAndShowsTheOtherChoiceTwoBringItBack) {
  engine::testing::TestEngine engine{0.01};
  auto settings = std::make_shared<SortBottleSelectionSettings>();
  engine::GameObject& object = engine::GameObject::Create("Toggle");
  auto& image = object.AddComponent<engine::Image>();
  auto& toggle = object.AddComponent<engine::Toggle>();
  engine::GameObject& label = engine::GameObject::Create("Label");
  label.GetTransform().SetParent(&object.GetTransform(), false);
  auto& text = label.AddComponent<engine::Text>();
  auto& selection = object.AddComponent<BottleSelectionSettingsToggle>();
  selection.Inject(settings);
  selection.SetLook(&image, "many", "one", "All", "One");
  engine.Frame();
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(image.Sprite(), "many");
  EXPECT_EQ(text.GetText(), "All");

  toggle.SetIsOn(true);
  EXPECT_TRUE(settings->TakeAllBlocks);
  EXPECT_EQ(image.Sprite(), "one");
  EXPECT_EQ(text.GetText(), "One");
  // Whatever value the toggle reports, the setting flips.
  toggle.SetIsOn(false);
  EXPECT_FALSE(settings->TakeAllBlocks);
  EXPECT_EQ(image.Sprite(), "many");
}

// The bottom row keeps clear of the level banner's panel, as the packaged network and visual settings place
// it, on phones of both design sizes, a larger one and a taller one.
TEST(SortHudLayout, TheBottomRowStaysAboveTheBannerPanel) {
  struct Screen {
    int width;
    int height;
  };
  for (const Screen screen : {Screen{1080, 1920}, Screen{720, 1280}, Screen{1440, 2560}, Screen{1080, 2160}}) {
    engine::testing::TestEngine engine{0.02};
    PackagedHud hud(screen.width, screen.height);
    engine.Frame();
    const engine::Rect panel = Ads::testing::AdLayoutOnScreen().BannerPanel(hud.CanvasScale());
    ASSERT_GT(panel.height, 0);
    for (const char* button : {"UndoButton", "AdditionalBottleButton", "HintButtons/ColorHintButton",
                               "ChallengeButtons/ColorHintButton"}) {
      const engine::Rect rect = hud.ScreenRectOf(button);
      EXPECT_LT(rect.YMax(), panel.YMin()) << button << " on " << screen.width << "x" << screen.height;
    }
  }
}

// The bottles stand between the HUD's top row and its bottom row on phones of both design sizes, for every
// bottle count the sort field has a layout for and with an extra bottle added to it: each bottle of the
// packaged template (four slots) laid out by the packaged record in the field of its count, as the level
// builder does, and shown by the sort camera.
TEST(SortHudLayout, TheBottlesStandBetweenTheTopRowAndTheBottomRow) {
  const engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  const auto config = resources.LoadJson("Configs/sort_level_setup_config").get<SortLevelSetupConfig>();
  const nlohmann::json field = resources.LoadJson("Levels/LevelField")["children"][0]["children"][0];
  const float fieldWidth = field["transform"]["sizeDelta"][0].get<float>();
  BottleExtent bottle;
  const nlohmann::json bottleTemplate = resources.LoadJson("LevelGeneration/Sort/Bottle");
  for (const auto& part : bottleTemplate["children"]) {
    if (part["name"] != "Frame") continue;
    const auto size = part["components"][0]["sizeBasedOnCubesCount"]["4"].get<std::vector<float>>();
    bottle = {size[0], size[1]};
  }
  ASSERT_GT(bottle.height, 0.0f);
  const int mostBottles = SortSceneComponents::FieldLayouts().back().BottlesCount;
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
    engine::testing::TestEngine engine{0.02};
    PackagedHud hud(width, height);
    engine.Frame();
    float top = 0;
    for (const char* part : {"PauseButton", "SelectionToggle", "LevelNumber"}) top = std::max(top, hud.ScreenRectOf(part).YMax());
    float bottom = static_cast<float>(height);
    for (const char* part : {"UndoButton", "UndoButton/AdMark", "AdditionalBottleButton", "AdditionalBottleButton/AdMark",
                             "HintButtons/ColorHintButton", "HintButtons/ColorHintButton/AdMark"}) {
      bottom = std::min(bottom, hud.ScreenRectOf(part).YMin());
    }
    // The camera looks down at the origin with z up the screen.
    const float pixelsPerUnit = static_cast<float>(height) / (2 * SortSceneComponents::kCameraHalfHeight);
    const auto screenY = [&](float z) { return (SortSceneComponents::kCameraHalfHeight - z) * pixelsPerUnit; };
    for (int built = 1; built <= mostBottles; ++built) {
      const auto layout = GameFieldBoundaries::LayoutFor(SortSceneComponents::FieldLayouts(), built);
      ASSERT_TRUE(layout.has_value()) << built;
      const SortFieldArea area{fieldWidth, layout->Height, -fieldWidth / 2, layout->VerticalPosition};
      for (const int count : {built, built + 1}) {
        BottleLayout bottles;
        const BottleLayoutPlan plan = bottles.Plan(config, area, std::vector<BottleExtent>(static_cast<std::size_t>(count), bottle));
        const float half = bottle.height * plan.heightFactor * plan.widthFactor / 2;
        for (const BottlePlacement& placement : plan.placements) {
          EXPECT_GT(screenY(placement.z + half), top) << count << " bottles in the field of " << built << " on " << height;
          EXPECT_LT(screenY(placement.z - half), bottom) << count << " bottles in the field of " << built << " on " << height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Game
