#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"
#include "game/SortGame/Hud/BottleSelectionSettingsToggle.h"
#include "game/SortGame/Hud/SortLevelButtonsPlacer.h"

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

}  // namespace
}  // namespace Game
