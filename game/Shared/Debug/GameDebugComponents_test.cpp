/*
 * Tests the debug tools against a real UI scene, real preferences in a temporary folder and
 * doubles for the level provider, the rank system and the save scheduler. A typical test adds a
 * component, injects its services, sets its controls and runs a frame so that its start code fills
 * them; it then edits fields or calls the component's methods and checks texts, stored values and
 * save counts. Controls are wired by hand instead of through templates, so the tests call the
 * operations that buttons would run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/debugpanel/DebugPanel.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Debug/ConfigDebugViews.h"
#include "game/Shared/Debug/LevelDebugTools.h"
#include "game/Shared/Debug/ProgressDebugTools.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game::Debug {
namespace {

using ::testing::ElementsAre;

// A UI scene with its own preferences, a signal bus with the level flow's signals and the shell's doubles.
class GameDebugComponentsTest : public ::testing::Test {
 protected:
  GameDebugComponentsTest() {
    // The loop works because the four instantiations share one member-function-pointer type. They
    // are declared here so that each test can subscribe to and fire them without further setup.
    for (auto declare :
         {&engine::SignalBus::DeclareSignal<BeforeMoveToLevel>, &engine::SignalBus::DeclareSignal<MoveToLevel>,
          &engine::SignalBus::DeclareSignal<DebugMoveToLevel>, &engine::SignalBus::DeclareSignal<RankUpdated>}) {
      (signals_.get()->*declare)();
    }
    // Both systems start enabled in the configuration, so a disabled state seen later must come
    // from the saved debug flags.
    configs_->RankSystemConfig.IsEnabled = true;
    configs_->ScoreSystemConfig.IsEnabled = true;
  }

  engine::InputField& Field(const std::string& name) {
    return scene_.AddWith<engine::InputField>(name, {0, 0, 200, 50});
  }
  engine::Text& Label(const std::string& name) { return scene_.AddWith<engine::Text>(name, {0, 0, 200, 50}); }
  engine::Toggle& Switch(const std::string& name) { return scene_.AddWith<engine::Toggle>(name, {0, 0, 50, 50}); }
  void Frame() { scene_.Engine().Frame(); }
  // Ends an edit of the field with the text, as the player's Enter does.
  static void Type(engine::InputField& field, const std::string& text) {
    // Setting the text alone is not enough: the tools react to the end of an edit, so the event is
    // invoked by hand.
    field.SetText(text);
    field.OnEndEdit().Invoke(field.GetText());
  }
  static bool Stored(std::string_view key) { return engine::Preferences::Current().HasKey(key); }
  // The fallback of -100 is no value the tests expect, so a missing key cannot pass for a stored
  // number.
  static int StoredInt(std::string_view key) { return engine::Preferences::Current().GetInt(key, -100); }

  // Members are built in this order and destroyed in reverse, so the folder and the writer exist
  // before the preferences that use them and outlast them. Likewise the registry and the store
  // come before the templates, and the templates before the window builder.
  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{folder_.Path() / "preferences.json", writer_};
  // Makes this store the one that Preferences::Current() returns, for the components as well as
  // for the two helpers above.
  engine::Preferences::Scope scope_{preferences_};
  engine::testing::UiTestScene scene_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels_ = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  engine::ComponentRegistry registry_;
  const engine::ResourceStore store_{folder_.Path()};
  engine::TemplateStore templates_{store_, registry_};
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_ = std::make_shared<Corvath::Ui::UiBuilder>(templates_);
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saves_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
};

TEST_F(GameDebugComponentsTest, TheLevelChooserStartsAt2AndKeepsOnlyWholeNumbersOfAtLeast1) {
  auto& chooser = scene_.AddWith<ChooseLevelDebug>("Chooser", {0, 0, 960, 200});
  // No window builder is needed: the chooser uses it only in MoveTo, which this test does not
  // call.
  chooser.Inject(signals_, levels_, nullptr);
  engine::InputField& field = Field("Field");
  engine::Text& current = Label("Current");
  chooser.SetControls(&field, &current);
  levels_->levelNumber = 7;
  // The frame runs Start, which reads the preference and fills both controls, so the controls and
  // the provider's number must be set before it.
  Frame();
  EXPECT_EQ(field.GetText(), "2");
  EXPECT_EQ(current.GetText(), "Lvl: <b>7</b>");
  EXPECT_FALSE(Stored("debug_level")) << "the first value is not written until one is typed";

  struct Case {
    const char* typed;
    int level;
  };
  // The order of the cases matters. "12" gives 12 and "-4" is raised to 1; "x" is no number, so
  // its expected 1 is the level left by "-4". The last case is too large for a 32-bit int and must
  // also end at 1.
  for (const Case& typed : {Case{"0", 1}, Case{"12", 12}, Case{"-4", 1}, Case{"x", 1}, Case{"99999999999", 1}}) {
    Type(field, typed.typed);
    EXPECT_EQ(chooser.CurrentLevel(), typed.level) << typed.typed;
    EXPECT_EQ(StoredInt("debug_level"), typed.level) << typed.typed;
    EXPECT_EQ(field.GetText(), std::to_string(typed.level)) << typed.typed;
  }

  // The next chooser starts from the stored number.
  auto& next = scene_.AddWith<ChooseLevelDebug>("Next", {0, 0, 960, 200});
  next.Inject(signals_, levels_, nullptr);
  engine::InputField& nextField = Field("NextField");
  // The label is optional; Start skips it when its reference is empty.
  next.SetControls(&nextField, nullptr);
  Frame();
  EXPECT_EQ(nextField.GetText(), "1");
}

TEST_F(GameDebugComponentsTest, MovingToTheChosenLevelTellsTheLevelFlowInOrderThenRemovesThePanel) {
  std::vector<std::string> order;
  std::vector<engine::Subscription> listening;
  listening.push_back(signals_->Subscribe<BeforeMoveToLevel>(
      [&] { order.push_back("BeforeMoveToLevel at " + std::to_string(levels_->levelNumber)); }));
  listening.push_back(signals_->Subscribe<MoveToLevel>(
      [&](const MoveToLevel& move) { order.push_back("MoveToLevel " + std::to_string(move.Level)); }));
  listening.push_back(signals_->Subscribe<DebugMoveToLevel>([&] { order.push_back("DebugMoveToLevel"); }));
  // The chooser on a page of a panel; the panel's own start is not run.
  engine::RectTransform& panel = scene_.Add("Debug Panel", {0, 0, 1080, 1920});
  panel.GetGameObject().AddComponent<Corvath::DebugPanel::DebugPanel>();
  auto& chooser = scene_.AddWith<ChooseLevelDebug>("Chooser", {0, 0, 960, 200}, &panel);
  chooser.Inject(signals_, levels_, windows_);
  // Start has not run and no field is set, so the level is chosen by calling the handler directly.
  // It still keeps and stores 5.
  chooser.OnEndEdit("5");
  // The weak reference becomes empty when the object is destroyed. No frame runs between MoveTo
  // and the check, so a removal put off to a later frame would fail. The chooser sits under the
  // panel and must not be used after MoveTo.
  const engine::WeakRef<engine::GameObject> panelObject = engine::MakeWeak(&panel.GetGameObject());

  chooser.MoveTo();
  // The 5 in the first entry shows that the provider had already moved when BeforeMoveToLevel was
  // fired.
  EXPECT_THAT(order, ElementsAre("BeforeMoveToLevel at 5", "MoveToLevel 5", "DebugMoveToLevel"));
  EXPECT_FALSE(panelObject) << "removed at once";
}

TEST_F(GameDebugComponentsTest, TheScoreToolStoresItsAmountOnlyWhenItIsAdded) {
  auto rank = std::make_shared<Game::testing::TestRankSystem>();
  // Made as a template makes it: its controls are set before it wakes.
  engine::GameObject& object = scene_.Add("Score", {0, 0, 960, 200}).GetGameObject();
  // An inactive object does not wake a component added to it, which leaves time to set the
  // controls and inject the services before SetActive(true).
  object.SetActive(false);
  auto& score = object.AddComponent<ScorePointsDebug>();
  engine::InputField& field = Field("Points");
  engine::Text& rankText = Label("Rank");
  engine::Text& progress = Label("Progress");
  score.SetControls(&field, &rankText, &progress);
  score.Inject(rank, signals_);
  object.SetActive(true);
  Frame();
  EXPECT_EQ(field.GetText(), "200");
  EXPECT_EQ(rankText.GetText(), "Rank: 1");
  EXPECT_EQ(progress.GetText(), "Progress:0/100");

  // A typed 0 is raised to 1, the smallest amount accepted.
  Type(field, "0");
  EXPECT_EQ(field.GetText(), "1");
  Type(field, "35");
  EXPECT_EQ(score.Points(), 35);
  EXPECT_FALSE(Stored("debug_score_points")) << "typed, not added";

  // Two additions of 35 bring the progress from 0 to 70, while the stored amount remains 35, the
  // size of one addition.
  score.AddScorePoints();
  score.AddScorePoints();
  EXPECT_EQ(rank->progress, 70);
  EXPECT_EQ(StoredInt("debug_score_points"), 35);
  EXPECT_EQ(progress.GetText(), "Progress:70/100");

  // A rank-up elsewhere refreshes the open tool.
  rank->rank = 2;
  // Changing the double's rank updates no text by itself. The label is checked right after the
  // signal without a frame between, so the refresh must happen while the signal is fired.
  signals_->Fire(RankUpdated{});
  EXPECT_EQ(rankText.GetText(), "Rank: 2");
}

TEST_F(GameDebugComponentsTest, TheRankSwitchSetsBothDebugFlagsAndFromThenOnOverridesTheConfiguration) {
  auto saver = std::make_shared<RankSaver>(Corvath::Saves::testing::DetachedServices(saves_), configs_);
  auto& rank = scene_.AddWith<RankSettingsDebug>("Rank", {0, 0, 960, 100});
  engine::Toggle& toggle = Switch("Toggle");
  rank.Inject(configs_, saver);
  rank.SetToggle(&toggle);
  // Stands in for the listener that the template wiring would add, so flipping the toggle runs the
  // component's operation.
  toggle.OnValueChanged().AddListener([&rank](bool) { rank.Toggle(); });
  Frame();
  EXPECT_TRUE(toggle.IsOn()) << "the configuration's switch";
  EXPECT_EQ(saves_->requests, 0) << "showing the switch changes nothing";

  // One flip writes both flags, "use the debug settings" and "enabled", and asks for one save. The
  // configuration still says enabled, yet the rank system now counts as inactive.
  toggle.SetIsOn(false);
  EXPECT_TRUE(saver->CurrentSave().UseDebugRankSystemSettings);
  EXPECT_FALSE(saver->CurrentSave().IsRankSystemEnabledDebug);
  EXPECT_EQ(saves_->requests, 1);
  EXPECT_FALSE(RankSwitches::IsRankSystemActive(saver->CurrentSave(), *configs_));

  auto& reopened = scene_.AddWith<RankSettingsDebug>("Reopened", {0, 0, 960, 100});
  engine::Toggle& shown = Switch("Shown");
  // Turned on beforehand, and without notifying, so that finding it off after the frame proves the
  // component set it from the save.
  shown.SetIsOnWithoutNotify(true);
  reopened.Inject(configs_, saver);
  reopened.SetToggle(&shown);
  Frame();
  EXPECT_FALSE(shown.IsOn()) << "the record's switch, not the configuration's";

  // The score switch writes its own pair only.
  auto& scoreSwitch = scene_.AddWith<ScoreSettingsDebug>("Score", {0, 0, 960, 100});
  engine::Toggle& scoreToggle = Switch("ScoreToggle");
  scoreSwitch.Inject(configs_, saver);
  scoreSwitch.SetToggle(&scoreToggle);
  Frame();
  // No listener is attached to this toggle, so the operation is called directly. The switch stands
  // where the configuration put it, on, and true is what gets recorded, not its opposite.
  scoreSwitch.ToggleScoreSystem();
  EXPECT_TRUE(saver->CurrentSave().UseDebugScoreSystemSettings);
  EXPECT_TRUE(saver->CurrentSave().IsScoreSystemEnabledDebug);
  EXPECT_FALSE(saver->CurrentSave().IsRankSystemEnabledDebug);
}

// A mode's stage record that counts its saves.
class TestStageRecord final : public IStageLengthRecord {
 public:
  explicit TestStageRecord(std::int32_t configured) : configured_(configured) {}
  // Returns the public member by reference, so a test can prepare the goals before the window
  // opens and read what the window wrote.
  StageGoals& Goals() override { return goals; }
  std::int32_t ConfiguredStep() const override { return configured_; }
  void Save() override { ++saves; }

  StageGoals goals;
  int saves = 0;

 private:
  std::int32_t configured_;
};

TEST_F(GameDebugComponentsTest, TheStagesWindowShowsTheConfiguredStepUntilACustomOneIsOnAndKeepsItForNoNumber) {
  auto sort = std::make_shared<TestStageRecord>(7);
  auto mordane = std::make_shared<TestStageRecord>(4);
  mordane->goals.UseCustomStep = true;
  mordane->goals.CustomStep = 3;
  auto& window = scene_.AddWith<StagesSettingsDebug>("Stages", {0, 0, 960, 600});
  engine::InputField& sortInput = Field("SortInput");
  engine::InputField& mordaneInput = Field("MordaneInput");
  engine::Toggle& sortToggle = Switch("SortToggle");
  engine::Toggle& mordaneToggle = Switch("MordaneToggle");
  // Sort has no custom step in use, so its field shows the configured 7; mordane has one, so its
  // field shows 3 and not the configured 4.
  window.Inject(std::make_shared<StageLengthRecords>(StageLengthRecords{.Sort = sort, .Mordane = mordane}));
  // The order is sort input, mordane input, sort toggle, mordane toggle. Swapping two of the same
  // type would still compile.
  window.SetControls({&sortInput, &mordaneInput, &sortToggle, &mordaneToggle});
  Frame();
  EXPECT_FALSE(sortToggle.IsOn());
  EXPECT_EQ(sortInput.GetText(), "7") << "the configured step";
  EXPECT_TRUE(mordaneToggle.IsOn());
  EXPECT_EQ(mordaneInput.GetText(), "3");

  sortToggle.SetIsOn(true);
  sortInput.SetText("x");
  // Flipping the switch and typing save nothing; the count of 1 below comes from this call alone.
  window.UpdateSort();
  EXPECT_TRUE(sort->goals.UseCustomStep) << "the switch applies";
  EXPECT_EQ(sort->goals.CustomStep, 0) << "no number: the step stays";
  EXPECT_EQ(sort->saves, 1) << "and the record is saved";

  // Zero is a number, so unlike "x" it is accepted and raised to the minimum of 1.
  sortInput.SetText("0");
  window.UpdateSort();
  EXPECT_EQ(sort->goals.CustomStep, 1);
  // The switch and the step are stored independently: 9 is kept although the custom step is turned
  // off.
  mordaneToggle.SetIsOn(false);
  mordaneInput.SetText("9");
  window.UpdateMordane();
  EXPECT_FALSE(mordane->goals.UseCustomStep);
  EXPECT_EQ(mordane->goals.CustomStep, 9);
  EXPECT_EQ(mordane->saves, 1);
  EXPECT_EQ(sort->saves, 2);
}

TEST_F(GameDebugComponentsTest, TheLevelConfigurationShowsOneLinePerPropertyAsJson) {
  LevelConfig config{
      .LevelId = "Sort_5", .AreaId = "SortArea", .GatheredFigureId = "", .CharactersAmount = 3, .IsTutorial = false};
  // The lines follow the order of the record's members. Values are written as JSON, so strings
  // keep their quotes and an empty one still shows as a pair of quotes.
  EXPECT_THAT(LevelConfigLines(config),
              ElementsAre(R"(LevelId: <b>"Sort_5"</b>)", R"(AreaId: <b>"SortArea"</b>)",
                          R"(GatheredFigureId: <b>""</b>)", "CharactersAmount: <b>3</b>", "IsTutorial: <b>false</b>"));

  auto& element = scene_.AddWith<LevelConfigElement>("Line", {0, 0, 960, 10});
  element.lineHeight = 40;
  // Two line breaks make three lines, and 3 * 40 = 120. The object's own height of 10 plays no
  // part.
  element.Setup("a\nb\nc");
  EXPECT_FLOAT_EQ(element.CalculatedHeight(), 120);
}

TEST_F(GameDebugComponentsTest, TheAdConfigurationIsShownAsTheCompactJsonOfTheWholeRecord) {
  auto configs = std::make_shared<Corvath::Ads::AdsConfigs>();
  configs->General.NoAdsIapProductId = "no_ads";
  // A default-constructed value is enough to make the optional member present, so its enum can be
  // checked as text below.
  configs->General.AdditionalMrecConfigs = Corvath::Ads::AdditionalMrecConfigs{};
  auto& view = scene_.AddWith<InterstitialConfigDebug>("Ads", {0, 0, 960, 400});
  engine::Text& text = Label("Text");
  view.Inject(configs);
  view.SetText(&text);
  Frame();
  // The ordered variant keeps members as they appear in the text, whereas plain nlohmann::json
  // would sort them by name and hide a wrong order. Dumping without an indent gives the compact
  // form to compare with.
  const auto shown = nlohmann::ordered_json::parse(text.GetText());
  EXPECT_EQ(text.GetText(), shown.dump()) << "compact";
  std::vector<std::string> members;
  for (const auto& [name, value] : shown.items()) members.push_back(name);
  EXPECT_THAT(members, ElementsAre("General", "InterstitialsCappingConfig", "AdMediatorsProviderConfig",
                                   "AppLovinMaxSettings", "LevelPlaySettings"));
  EXPECT_EQ(shown["General"]["NoAdsIapProductId"], "no_ads");
  EXPECT_FALSE(shown["General"].contains("NoAdsIapProductIdIos")) << "an absent member is left out";
  EXPECT_EQ(shown["General"]["AdditionalMrecConfigs"]["MrecRuleType"], "ChampionshipBarAvailabilityBased");
  EXPECT_EQ(shown["AdMediatorsProviderConfig"]["SelectionType"], "ByLevelNumber");
}

}  // namespace
}  // namespace Game::Debug
