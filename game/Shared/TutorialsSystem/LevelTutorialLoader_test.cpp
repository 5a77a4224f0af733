/*
 * Checks which tutorial windows open and close as level signals arrive, using real loaders and
 * tutorials inside a test app. The fixture registers the window classes, binds each tutorial under
 * a family interface and gives every family a loader. A test then sets the current level or
 * challenge and calls Fire, which sends one signal, lets the engine run for half a second and
 * returns the names of the open windows. All test tutorials read the same configuration object, so
 * a test can change the switch after the setup.
 */
#include "game/Shared/TutorialsSystem/LevelTutorialLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A test family of level tutorials over the real tutorial base: each opens its own window class.
class FirstView final : public TutorialView {};
class SecondView final : public TutorialView {};
class HintView final : public TutorialView {};
class ExtraHintView final : public TutorialView {};
class ChallengeView final : public TutorialView {};
class TimeAttackView final : public TutorialView {};

class ITestSortTutorial : public virtual ILevelTutorial {};
class ITestHintTutorial : public virtual ILevelTutorial {};
class ITestChallengeTutorial : public virtual ILevelTutorial {};
class ITestTimeAttackTutorial : public virtual ILevelTutorial {};

// Both LevelTutorial and TFamily inherit ILevelTutorial virtually, so the object holds a single
// ILevelTutorial. Without that, the overrides in the tutorial base would not serve the family
// interface through which the container hands the tutorial out.
template <class TView, class TFamily, int Level>
class TestTutorial final : public LevelTutorial<TView, HomePageTutorialConfig>, public TFamily {
 public:
  // The base depends on the template parameters, so Configs() is found only through this->. The
  // result refers into the live configuration and is not a snapshot.
  const HomePageTutorialConfig& Config() const override { return this->Configs().TutorialsConfig.homePageTutorialConfig; }
  // One switch governs every test tutorial, so turning it off silences all families at once.
  bool IsConfigsPassed() const override { return Config().isHomePageTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
  std::int32_t TargetLevel() const override { return Level; }
};

// Supplies just the mode; the choice by level comes from the base. With tutorials for levels 1 and
// 2 bound, sort level 2 opens SecondView alone.
template <class TFamily, TutorialType Type>
class EqualLevelLoader final : public LevelTutorialLoader<TFamily> {
 public:
  TutorialType TargetTutorial() const override { return Type; }
};

// The extra-bottle kind: every level from the target level on.
class FromLevelLoader final : public FromTargetLevelOnTutorialLoader<ITestHintTutorial> {
 public:
  // This loader and SortLoader both answer for Sort, so both take part at each sort level. At
  // level 1 only FirstView opens, since the hints begin at 3; at level 5 only the hints do.
  TutorialType TargetTutorial() const override { return TutorialType::Sort; }
};

using SortLoader = EqualLevelLoader<ITestSortTutorial, TutorialType::Sort>;
using ChallengeLoader = EqualLevelLoader<ITestChallengeTutorial, TutorialType::Challenges>;
using TimeAttackLoader = EqualLevelLoader<ITestTimeAttackTutorial, TutorialType::TimeAttack>;

std::string ViewTemplate(const std::string& name) {
  // The name is used twice: as the object's name, which OpenViews reports, and as the component
  // type, which must match a name given in RegisterViews.
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "stretch": true},
             "components": [{"type": ")" + name + R"("}]})";
}

Corvath::Core::testing::TestApp::ResourceFiles Files() {
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/UiBackground"});
  for (const char* view : {"FirstView", "SecondView", "HintView", "ExtraHintView", "ChallengeView", "TimeAttackView"}) {
    // The key is the resource path with its extension, for example "UI/FirstView.json".
    files.emplace(std::string("UI/") + view + ".json", ViewTemplate(view));
  }
  return files;
}

class LevelTutorialLoaderTest : public ::testing::Test {
 protected:
  LevelTutorialLoaderTest() : app_(Files()) {
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
    // The view classes have to be known to the registry before a template that names them is
    // instantiated.
    RegisterViews();
    engine::DiContainer& container = app_.Container();
    signals_ = container.Resolve<engine::SignalBus>();
    // These signals are declared by hand, ahead of the loaders' Initialize and of the first Fire.
    signals_->DeclareSignal<LevelStarted>();
    signals_->DeclareSignal<LevelRestarted>();
    signals_->DeclareSignal<LevelCompleting>();
    signals_->DeclareSignal<LevelFailing>();
    levels_ = parts_.Make(Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
    levels_->PrepareInitial();
    configs_->TutorialsConfig.homePageTutorialConfig.isHomePageTutorialEnabled = true;
    // The container shares this object with the fixture, so a later change through configs_
    // reaches the tutorials.
    container.Bind<MordaneConfigs>().FromInstance(configs_);
    container.Bind<ILevelProvider>().FromInstance(levels_);
    container.Bind<IChallengesLevelProvider, ITimeAttackLevelProvider>().FromInstance(parts_.challenges);
    // Several tutorials may be bound under one family interface; here the target levels 1 and 2
    // tell them apart.
    container.Bind<ITestSortTutorial>().To<TestTutorial<FirstView, ITestSortTutorial, 1>>().AsSingle();
    container.Bind<ITestSortTutorial>().To<TestTutorial<SecondView, ITestSortTutorial, 2>>().AsSingle();
    // Both hints aim at level 3 on purpose: they open together, which lets the table check that
    // windows follow the binding order.
    container.Bind<ITestHintTutorial>().To<TestTutorial<HintView, ITestHintTutorial, 3>>().AsSingle();
    container.Bind<ITestHintTutorial>().To<TestTutorial<ExtraHintView, ITestHintTutorial, 3>>().AsSingle();
    container.Bind<ITestChallengeTutorial>().To<TestTutorial<ChallengeView, ITestChallengeTutorial, 1>>().AsSingle();
    container.Bind<ITestTimeAttackTutorial>().To<TestTutorial<TimeAttackView, ITestTimeAttackTutorial, 1>>().AsSingle();
    container.BindInterfacesAndSelfTo<SortLoader, engine::IInitializable>().AsSingle();
    container.BindInterfacesAndSelfTo<FromLevelLoader, engine::IInitializable>().AsSingle();
    container.BindInterfacesAndSelfTo<ChallengeLoader, engine::IInitializable>().AsSingle();
    container.BindInterfacesAndSelfTo<TimeAttackLoader, engine::IInitializable>().AsSingle();
    // The loaders are bound after the app has started, so their Initialize is called here.
    for (const auto& loader : container.ResolveAll<engine::IInitializable>()) loader->Initialize();
    // Tutorial::Activate opens its window under the Local root, so that root must exist before the
    // first signal is fired.
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    builder_ = container.Resolve<Corvath::Ui::UiBuilder>();
  }

  void RegisterViews() {
    auto& registry = app_.Services().Components;
    Corvath::Ui::UiTemplateTypes::RegisterWindow<FirstView>(registry, "FirstView");
    Corvath::Ui::UiTemplateTypes::RegisterWindow<SecondView>(registry, "SecondView");
    Corvath::Ui::UiTemplateTypes::RegisterWindow<HintView>(registry, "HintView");
    Corvath::Ui::UiTemplateTypes::RegisterWindow<ExtraHintView>(registry, "ExtraHintView");
    Corvath::Ui::UiTemplateTypes::RegisterWindow<ChallengeView>(registry, "ChallengeView");
    Corvath::Ui::UiTemplateTypes::RegisterWindow<TimeAttackView>(registry, "TimeAttackView");
  }

  // The mode switch goes out on the bus of the level parts, whereas the level signals in Fire use
  // the bus from the app's container.
  void PlaySort(int level) {
    parts_.signals->Fire<Flow::SwitchToSort>();
    levels_->MoveTo(level);
  }
  // Opening and closing may need some frames, so half a second of engine time passes before the
  // windows are listed. The result therefore shows the settled state, including windows left from
  // earlier signals.
  template <class TSignal>
  std::vector<std::string> Fire() {
    signals_->Fire<TSignal>();
    app_.Engine().Seconds(0.5);
    return OpenViews();
  }
  // The classes of the open windows, in opening order.
  std::vector<std::string> OpenViews() {
    std::vector<std::string> names;
    for (Corvath::Ui::Window* window : builder_->CurrentWindows()) names.push_back(window->GetGameObject().Name());
    return names;
  }

  // Declared first so that it is destroyed last, after the members below have released what they
  // took from its container.
  Corvath::Core::testing::TestApp app_;
  testing::LevelProviderParts parts_;
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

// One row of the table: the state of play before the level starts and the windows expected
// afterwards. Without a challenge the sort level decides; with one, the challenge's number or
// timeAttackLevel does.
struct LevelCase {
  const char* name;
  int sortLevel;
  std::optional<ChallengeLevelInfo> challenge;
  int timeAttackLevel;
  std::vector<std::string> opened;
};

class LevelTutorialLoaderTable : public LevelTutorialLoaderTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTutorialLoaderTable, ALevelStartOpensTheTutorialsOfItsFamilyAndLevel) {
  const LevelCase& test = GetParam();
  PlaySort(test.sortLevel);
  parts_.challenges->timeAttackLevel = test.timeAttackLevel;
  // Started after PlaySort, so the challenge is what is being played when the level starts. In
  // SortPlayedAsChallenge, sort level 5 alone would open both hints, yet only ChallengeView is
  // expected.
  if (test.challenge) parts_.challenges->Start(*test.challenge);
  EXPECT_EQ(Fire<LevelStarted>(), test.opened);
  // Ending the level must leave no window open; rows that expect no window also check that none
  // turns up late.
  EXPECT_THAT(Fire<LevelCompleting>(), IsEmpty());
}

// The rows with an empty list guard against matching the wrong number. SecondChallenge replays
// sort level 1, but challenge 2 has no tutorial, so FirstView must stay shut. TimeAttackLevel2
// carries the number 1 in its challenge info, but timeAttackLevel is 2, so TimeAttackView must
// stay shut as well.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTutorialLoaderTable,
    ::testing::Values(LevelCase{"SortLevel1", 1, std::nullopt, 1, {"FirstView"}},
                      LevelCase{"SortLevel2", 2, std::nullopt, 1, {"SecondView"}},
                      // From level 3 on the from-level family: both of level 3, in binding order.
                      LevelCase{"SortLevel3", 3, std::nullopt, 1, {"HintView", "ExtraHintView"}},
                      LevelCase{"SortLevel5", 5, std::nullopt, 1, {"HintView", "ExtraHintView"}},
                      // The challenge's own number counts, not the sort level it replays.
                      LevelCase{"SortPlayedAsChallenge", 5, ChallengeLevelInfo{1, 5, false}, 1, {"ChallengeView"}},
                      LevelCase{"SecondChallenge", 1, ChallengeLevelInfo{2, 1, false}, 1, {}},
                      LevelCase{"TimeAttackLevel1", 7, ChallengeLevelInfo{1, 7, true}, 1, {"TimeAttackView"}},
                      LevelCase{"TimeAttackLevel2", 1, ChallengeLevelInfo{1, 1, true}, 2, {}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTutorialLoaderTest, EachRestartClosesTheLevelsWindowsAndOpensNewOnes) {
  PlaySort(1);
  Fire<LevelStarted>();
  Corvath::Ui::Window* first = builder_->FindWindow<FirstView>();
  ASSERT_NE(first, nullptr);
  // A single name shows that the old window went away. CreateView opens nothing while a window of
  // its class is open, so a restart has to close the old one before it can open another.
  EXPECT_THAT(Fire<LevelRestarted>(), ElementsAre("FirstView"));
  Corvath::Ui::Window* second = builder_->FindWindow<FirstView>();
  EXPECT_NE(second, first);
  EXPECT_THAT(Fire<LevelRestarted>(), ElementsAre("FirstView"));
  EXPECT_NE(builder_->FindWindow<FirstView>(), second);
  EXPECT_THAT(Fire<LevelFailing>(), IsEmpty());
}

TEST_F(LevelTutorialLoaderTest, ASwitchedOffTutorialIsListedActiveButOpensNothing) {
  // The fixture turned the switch on; turning it off now still works because the tutorial reads it
  // at each activation.
  configs_->TutorialsConfig.homePageTutorialConfig.isHomePageTutorialEnabled = false;
  PlaySort(1);
  EXPECT_THAT(Fire<LevelStarted>(), IsEmpty());
  auto loader = app_.Container().Resolve<SortLoader>();
  // A loader lists a tutorial by its level alone; the switch is checked later, inside Activate.
  // Hence the list has one entry although no window opened.
  ASSERT_EQ(loader->ActiveTutorials().size(), 1u);
  EXPECT_EQ(loader->ActiveTutorials()[0]->TargetLevel(), 1);
  EXPECT_THAT(Fire<LevelCompleting>(), IsEmpty());
  // Completing the level empties the list too, even though there was no window to close.
  EXPECT_THAT(loader->ActiveTutorials(), IsEmpty());
}

}  // namespace
}  // namespace Game
