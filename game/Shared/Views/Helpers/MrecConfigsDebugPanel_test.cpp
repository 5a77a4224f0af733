/*
 * Opens the packaged debug panel through its button and works its controls in code, then reads the
 * configuration objects to see what each change wrote. Fixture and panel share those objects by
 * pointer, so an edit is visible at once on both sides. The panel has to be injected before the
 * first frame, because it fills its controls from the configuration when it starts. The layout
 * test needs no scene and stands outside the fixture.
 */
#include "game/Shared/Views/Helpers/MrecConfigsDebugPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

using Corvath::Ads::MrecRuleType;

// Keeps the switch in a public field, so a test can read what the panel wrote without a getter.
class TestLeaderboardBar final : public ILeaderboardBarConfig {
 public:
  bool ShowLeaderboardBarIfPlayerNotRegistered() const override { return show; }
  void SetShowLeaderboardBarIfPlayerNotRegistered(bool value) override { show = value; }
  bool show = true;
};

// The packaged panel opened by its button under the test canvas.
class MrecConfigsDebugPanelTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  MrecConfigsDebugPanelTest() {
    // Runs after the members below are built, yet before a test opens the panel.
    RegisterTemplateTypes(registry);
    configs->General.ShowMRec = true;
    Corvath::Ads::AdditionalMrecConfigs additional;
    // The rule and the number differ from the record's defaults (the championship bar rule and 0),
    // so a panel that showed mere defaults would fail.
    additional.MrecRuleType = MrecRuleType::MrecWindowNumberBased;
    additional.ShowMrecWithChampionshipBar = true;
    additional.LevelCompleteWindowNumToShowMrec = 2;
    configs->General.AdditionalMrecConfigs = additional;
  }

  // An empty `bound` leaves the panel without a leaderboard configuration, which hides that
  // switch.
  MrecConfigsDebugPanel& Open(std::vector<std::shared_ptr<ILeaderboardBarConfig>> bound) {
    auto& opener = Scene().AddWith<MrecConfigsDebugOpenButton>("Debug", {0, 0, 100, 100});
    opener.Inject(templates);
    MrecConfigsDebugPanel* panel = opener.OpenWindow();
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().Parent(), &Scene().Root()) << "under the nearest canvas";
    panel->Inject(configs, std::move(bound));
    // Lets Start run, so the controls are filled and listening before a test touches them.
    Scene().Engine().Frame();
    return *panel;
  }
  template <class T>
  T& Control(MrecConfigsDebugPanel& panel, const char* path) {
    // The path is relative to the panel's root and must lead to an object that carries a T.
    return *panel.GetTransform().Find(path)->GetGameObject().GetComponent<T>();
  }

  // Members are built in the order declared: the template store takes both the registry and the
  // resource store, so it comes after them.
  engine::ComponentRegistry registry;
  const engine::ResourceStore store{engine::ResourceStore::PackagedRoot()};
  engine::TemplateStore templates{store, registry};
  std::shared_ptr<Corvath::Ads::AdsConfigs> configs = std::make_shared<Corvath::Ads::AdsConfigs>();
  std::shared_ptr<TestLeaderboardBar> leaderboard = std::make_shared<TestLeaderboardBar>();
};

TEST_F(MrecConfigsDebugPanelTest, TheControlsShowTheLiveValuesAndWriteEachChangeBack) {
  MrecConfigsDebugPanel& panel = Open({leaderboard});
  auto& mrec = Control<engine::Toggle>(panel, "Panel/ShowMrec");
  auto& withBar = Control<engine::Toggle>(panel, "Panel/WithChampionshipBar");
  auto& leaderboardBar = Control<engine::Toggle>(panel, "Panel/LeaderboardBar");
  auto& rule = Control<engine::Dropdown>(panel, "Panel/RuleType/Dropdown");
  auto& number = Control<engine::InputField>(panel, "Panel/WindowNumber/Field");
  EXPECT_TRUE(mrec.IsOn());
  EXPECT_TRUE(withBar.IsOn());
  EXPECT_TRUE(leaderboardBar.IsOn());
  // Dropdown index 1 stands for the window number rule; index 0, set below, for the championship
  // bar rule.
  EXPECT_EQ(rule.Value(), 1);
  EXPECT_EQ(Control<engine::Text>(panel, "Panel/RuleType/Dropdown/Caption").GetText(), "Window number");
  EXPECT_EQ(number.GetText(), "2");

  mrec.SetIsOn(false);
  withBar.SetIsOn(false);
  leaderboardBar.SetIsOn(false);
  rule.SetValue(0);
  number.SetText("5");
  const Corvath::Ads::GeneralAdsConfig& general = configs->General;
  EXPECT_FALSE(general.ShowMRec);
  EXPECT_FALSE(general.AdditionalMrecConfigs->ShowMrecWithChampionshipBar);
  EXPECT_FALSE(leaderboard->show);
  EXPECT_EQ(general.AdditionalMrecConfigs->MrecRuleType, MrecRuleType::ChampionshipBarAvailabilityBased);
  EXPECT_EQ(general.AdditionalMrecConfigs->LevelCompleteWindowNumToShowMrec, 5);
  // Empty text, trailing letters, a fraction, plain letters and a number above 2147483647, the
  // largest 32-bit int, each leave the 5 written above.
  for (const char* notWhole : {"", "5x", "1.5", "x", "99999999999"}) {
    panel.SetLevelCompleteWindowNumToShowMrec(notWhole);  // the field's limit would cut the long one
    EXPECT_EQ(general.AdditionalMrecConfigs->LevelCompleteWindowNumToShowMrec, 5) << '"' << notWhole << '"';
  }
  // A minus sign still makes a whole number, and the panel sets no lower bound.
  number.SetText("-1");
  EXPECT_EQ(general.AdditionalMrecConfigs->LevelCompleteWindowNumToShowMrec, -1);

  Control<engine::Button>(panel, "Panel/CloseRow/CloseButton").OnClick().Invoke();
  // The panel is looked up only after a frame, which gives the removal time to happen.
  Scene().Engine().Frame();
  EXPECT_EQ(Scene().Root().Find("MrecConfigsDebugPanel"), nullptr);
}

// A configuration without the medium-rectangle record shows its defaults and gets one at the first edit; the
// leaderboard switch is hidden while no championship configuration is bound.
TEST_F(MrecConfigsDebugPanelTest, AMissingRecordIsMadeAtTheFirstEditAndTheUnboundLeaderboardSwitchIsHidden) {
  // Takes away the record the fixture's constructor put in.
  configs->General.AdditionalMrecConfigs.reset();
  MrecConfigsDebugPanel& panel = Open({});
  EXPECT_FALSE(panel.GetTransform().Find("Panel/LeaderboardBar")->GetGameObject().ActiveSelf());
  EXPECT_EQ(Control<engine::InputField>(panel, "Panel/WindowNumber/Field").GetText(), "0");
  // Showing the values must not go through the accessor that creates the record.
  EXPECT_FALSE(configs->General.AdditionalMrecConfigs.has_value()) << "showing writes nothing";
  Control<engine::InputField>(panel, "Panel/WindowNumber/Field").SetText("3");
  ASSERT_TRUE(configs->General.AdditionalMrecConfigs.has_value());
  EXPECT_EQ(configs->General.AdditionalMrecConfigs->LevelCompleteWindowNumToShowMrec, 3);
  // Only the edited field changes; the rule keeps its default.
  EXPECT_EQ(configs->General.AdditionalMrecConfigs->MrecRuleType, MrecRuleType::ChampionshipBarAvailabilityBased);
}

TEST(MrecConfigsDebugPanelTemplateTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
    // A failed screen does not stop the loop, and its description tells which one it was.
    EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout("UI/MrecConfigsDebugPanel", registry, screen), ::testing::IsEmpty())
        << screen.Describe();
  }
}

}  // namespace
}  // namespace Game
